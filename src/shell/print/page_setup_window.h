#pragma once
// "Page Setup": lays the latest print request's picture out on the printer page at a scale and
// margins the user sets, previews the page at one eighth of its size, and prints the picture.
#include <QStringList>

#include "common/tool_window.h"
#include "shell/print/page_layout_calc.h"
#include "shell/print/page_setup_sketch.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace kvt {

class UpDown;

// What Page_Setup keeps for the whole run: the folder the last PDF file went to.
struct PdfState {
    QString lastFolder;
};

class Page_Setup : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "Page_Setup";

    Page_Setup();

    void Form_Load() override;

    // The lines of text the window has written on its own surface (printer-dialog errors).
    const QStringList& surfaceLines() const { return surfaceLines_; }
    // The margins in force, in twips.
    qint16 leftMargin() const { return left_margin; }
    qint16 topMargin() const { return top_margin; }

    PagePreview* Picture1;  // the page preview
    QLabel* Label1;         // "Print Scale"
    QLineEdit* txt_percent;
    QLabel* Label2;  // "%"
    QLabel* Label3;  // "Top Margin"
    QLineEdit* txt_top_margin;
    UpDown* UpDown_top_margin;
    QLabel* Label4;  // "Left Margin"
    QLineEdit* txt_left_margin;
    UpDown* UpDown_left_margin;
    QCheckBox* chk_full_width;
    QCheckBox* chk_center;
    QPushButton* btn_set_printer;
    QPushButton* btn_print;
    QPushButton* Command2;  // "Cancel"
    // Below the preview: says that the picture was shrunk to fit the page, and to what scale.
    QLabel* lbl_fitted;

  private:
    void createControls();
    void layOut();
    void wireFields();

    void txt_percent_KeyPress();
    void txt_top_margin_KeyPress();
    void txt_left_margin_KeyPress();
    void UpDown_top_margin_UpClick();
    void UpDown_top_margin_DownClick();
    void UpDown_left_margin_UpClick();
    void UpDown_left_margin_DownClick();
    void chk_center_Click();
    void chk_full_width_Click();
    void btn_set_printer_Click();
    void btn_print_Click();
    void Command2_Click();

    // Lays out the request and repaints the preview.
    void Setup_calc();
    // The printer dialog, then a new layout.
    void Printer_setup();
    // Shows "Fitted to the page (NN %)" below the preview, or hides it for an empty text.
    void ShowFitted(const QString& text);

    // The layout without the preview: reads the scale, lays out, keeps the values in the shared layout
    // state and shows the full-width percentage. A request without a picture is a fault.
    PageLayoutResult Layout(PageTwips page);
    // The warning for a layout that could not be made; false when there was none.
    bool WarnLayoutFault(LayoutFault fault);
    // Takes a margin box's text as its margin; a value that 16 bits of twips cannot hold is
    // refused with a warning, and the box goes back to the text of the margin in force.
    void TakeMargin(QLineEdit* box, qint16& margin, QString& acceptedText);
    void StepMargin(QLineEdit* box, qint16& margin, QString& acceptedText, bool up);
    // Prints the request's picture on one page, to the printer or, where there is none, to a PDF
    // file; false when nothing was printed.
    bool PrintPicture(const PageLayout& layout);
    // Asks for a new PDF file and writes the page into it; a file it replaces stays whole until
    // the new page is.
    bool PrintToPdf(const PageLayout& layout);
    // Paints the picture at its printed place on a page of the given dots per inch.
    void PaintPage(QPainter& p, int dpiX, int dpiY, const PageLayout& layout);
    // Writes a line of text on the window's surface, below the previous one.
    void WriteSurfaceLine(const QString& text);

    qint16 left_margin = 0;
    qint16 top_margin = 0;
    QString leftMarginText_;
    QString topMarginText_;
    QStringList surfaceLines_;
    QWidget* surface_;
};

}  // namespace kvt
