#pragma once
// The print request every Print button runs: the window's picture and size go to the print
// layout window, which lays the picture out on a page and prints it.
#include <QImage>

class QWidget;

namespace kvt {

// Records the window's outer size in twips as print_width and print_height, takes the window's
// picture (the image Print Screen would give, also left on the clipboard), and shows Page_Setup.
// An already open Page_Setup is only brought to the front: its preview keeps the previous picture
// until it next lays out, while Print always uses this request. A window without a picture or
// with no size gives a warning and leaves the previous request as it was.
void PrintWindow(QWidget* window);

// The picture of the latest print request, kept for the rest of the run.
QImage& PrintRequestPicture();

}  // namespace kvt
