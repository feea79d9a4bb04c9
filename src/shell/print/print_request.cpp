#include "shell/print/print_request.h"

#include <QWidget>

#include "common/platform.h"
#include "common/registry.h"
#include "common/tool_window.h"
#include "shell/general.h"

namespace kvt {

namespace {
struct PrintRequestState {
    QImage picture;
};
}  // namespace

QImage& PrintRequestPicture() {
    return WindowRegistry::instance().state<PrintRequestState>(QStringLiteral("print_request")).picture;
}

void PrintWindow(QWidget* window) {
    if (!window) return;
    const QRect outer = window->frameGeometry();
    const int width = Twips(outer.width());
    const int height = Twips(outer.height());

    // The window's own image stands in for the Print Screen key, and like it lands on the
    // clipboard, replacing whatever was there.
    platform().clearClipboard();
    const QImage picture = platform().grabWindow(window);
    if (picture.isNull() || width <= 0 || height <= 0) {
        Warn(window, QStringLiteral("There is no picture of this window to print."));
        return;
    }
    platform().setClipboardImage(picture);

    GENERAL().print_width = width;
    GENERAL().print_height = height;
    PrintRequestPicture() = picture;
    ShowWindow(QStringLiteral("Page_Setup"));
}

}  // namespace kvt
