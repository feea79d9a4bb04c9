#include "shell/print/page_setup_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "common/unit_factors.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/print/page_setup_sketch.h"
#include "shell/print/print_request.h"
#include "shell/print/updown.h"

namespace kvt {

namespace {

// The line a printer dialog that failed leaves on the window.
const QString kPrinterSetupFailed = QStringLiteral("The printer could not be set up.");

// The printer page in twips, measured from the printer's drawing origin: its printable area.
PageTwips PrinterPage() {
    const QRectF inches = platform().printer().pageRect(QPrinter::Inch);
    return {static_cast<qint32>(std::lround(inches.width() * kTwipsPerInch)),
            static_cast<qint32>(std::lround(inches.height() * kTwipsPerInch))};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page_Setup

Page_Setup::Page_Setup() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Page Setup"));
    createControls();
    layOut();
    wireFields();
}

void Page_Setup::createControls() {
    // Light grey whatever the desktop's colours, with dark text on it.
    PaintFace(this, QColor(0xE0, 0xE0, 0xE0));
    SetColours(this, {{QPalette::WindowText, Qt::black}});

    Picture1 = new PagePreview(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1 = NewLabel(this, "Label1", QStringLiteral("Print Scale"));
    txt_percent = NewBox(this, "txt_percent", 0, 0, QStringLiteral("100"));
    Label2 = NewLabel(this, "Label2", QStringLiteral("%"));
    Label3 = NewLabel(this, "Label3", QStringLiteral("Top Margin"));
    txt_top_margin = NewBox(this, "txt_top_margin", 0, 0, QStringLiteral("0"));
    UpDown_top_margin = NewUpDown(this, "UpDown_top_margin");
    Label4 = NewLabel(this, "Label4", QStringLiteral("Left Margin"));
    txt_left_margin = NewBox(this, "txt_left_margin", 0, 0, QStringLiteral("0"));
    UpDown_left_margin = NewUpDown(this, "UpDown_left_margin");
    chk_full_width = NewCheck(this, "chk_full_width", QStringLiteral("Use Full Page Width"), 0);
    chk_center = NewCheck(this, "chk_center", QStringLiteral("Center on Page"), 0);
    btn_set_printer = NewButton(this, "btn_set_printer", QStringLiteral("Printer Setup"), 0,
                                &Page_Setup::btn_set_printer_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), 0, &Page_Setup::btn_print_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Cancel"), 0, &Page_Setup::Command2_Click);

    lbl_fitted = NewLabel(this, "lbl_fitted");
    lbl_fitted->setWordWrap(true);
    lbl_fitted->hide();

    surface_ = new SurfaceText(&surfaceLines_, this);
}

void Page_Setup::layOut() {
    FixedTwipSize(this, 5520, 3000);
    // The preview's size follows the page (Setup_calc).
    PlaceInTwips({{Picture1, 120, 120},
                  {Label1, 3480, 408, 972, 252},
                  {txt_percent, 4560, 360, 612, 288},
                  {Label2, 5244, 432, 252, 252},
                  {Label3, 3480, 900, 972, 252},
                  {txt_top_margin, 4560, 840, 612, 288},
                  {UpDown_top_margin, 5160, 840, 192, 288},
                  {Label4, 3480, 1260, 972, 252},
                  {txt_left_margin, 4560, 1200, 612, 288},
                  {UpDown_left_margin, 5160, 1200, 192, 288},
                  {chk_full_width, 3600, 1680, 1812, 372},
                  {chk_center, 3600, 2040, 1812, 372},
                  {btn_set_printer, 2520, 2520, 1212, 372},
                  {btn_print, 3840, 2520, 732, 372},
                  {Command2, 4680, 2520, 732, 372}});
    // The fonts here may need more room than the design's did.
    FitCaptions({{Label1, Label1->sizeHint().width()},
                 {Label3, Label3->sizeHint().width()},
                 {Label4, Label4->sizeHint().width()}});
    FitCaptions(
        {{chk_full_width, chk_full_width->sizeHint().width()}, {chk_center, chk_center->sizeHint().width()}});
    FitButtonRow({btn_set_printer, btn_print, Command2});
    // The surface lies over the whole window.
    PlaceInTwips({{surface_, 0, 0, Twips(width()), Twips(height())}});
    surface_->raise();
}

void Page_Setup::wireFields() {
    // Enter takes the box's value and lays out; the key goes no further and the focus stays.
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{txt_percent, &Page_Setup::txt_percent_KeyPress},
                 {txt_top_margin, &Page_Setup::txt_top_margin_KeyPress},
                 {txt_left_margin, &Page_Setup::txt_left_margin_KeyPress}});

    connect(UpDown_top_margin, &UpDown::upClicked, this, &Page_Setup::UpDown_top_margin_UpClick);
    connect(UpDown_top_margin, &UpDown::downClicked, this, &Page_Setup::UpDown_top_margin_DownClick);
    connect(UpDown_left_margin, &UpDown::upClicked, this, &Page_Setup::UpDown_left_margin_UpClick);
    connect(UpDown_left_margin, &UpDown::downClicked, this, &Page_Setup::UpDown_left_margin_DownClick);
    // A change of either box, by the user or from code, runs its click behaviour.
    connect(chk_center, &QCheckBox::toggled, this, &Page_Setup::chk_center_Click);
    connect(chk_full_width, &QCheckBox::toggled, this, &Page_Setup::chk_full_width_Click);

    SetTabOrder({txt_percent, txt_top_margin, txt_left_margin, chk_full_width, chk_center, btn_set_printer,
                 btn_print, Command2});
}

void Page_Setup::Form_Load() {
    // Centred on the part of the screen that windows may take.
    CentreOnScreen(this, ScreenArea::Available);
    show();
    left_margin = 0;
    top_margin = 0;
    leftMarginText_ = txt_left_margin->text();
    topMarginText_ = txt_top_margin->text();
    Setup_calc();
}

PageLayoutResult Page_Setup::Layout(PageTwips page) {
    PageLayoutInput in;
    in.percent = ReadNumber(txt_percent->text());
    in.print_width = GENERAL().print_width;
    in.print_height = GENERAL().print_height;
    in.left_margin = left_margin;
    in.top_margin = top_margin;
    in.full_width = chk_full_width->isChecked();
    in.center = chk_center->isChecked();
    in.page = page;
    PageLayoutResult r = LayPageOut(in);
    if (r.fault == LayoutFault::None && PrintRequestPicture().isNull()) r.fault = LayoutFault::NoPicture;
    if (r.fault != LayoutFault::None) return r;

    const PageLayout& l = r.layout;
    GENERAL().print_layout = l;
    if (l.full_width_percent) txt_percent->setText(NumberText(*l.full_width_percent));
    return r;
}

bool Page_Setup::WarnLayoutFault(LayoutFault fault) {
    switch (fault) {
        case LayoutFault::NoPicture:
            Warn(this, QStringLiteral("There is no window picture to lay out. Use the Print button of the "
                                      "window you want to print."));
            return true;
        case LayoutFault::ScaleTooLarge:
            Warn(this, QStringLiteral("The print scale is too large to lay the picture out."));
            return true;
        case LayoutFault::NoRoom:
            Warn(this, QStringLiteral("The margins leave no room for the picture on the page."));
            return true;
        case LayoutFault::None:
            break;
    }
    return false;
}

void Page_Setup::Setup_calc() {
    PageLayoutResult r;
    {
        BusyPointer busy;  // the hourglass for the length of the layout
        const PageTwips page = PrinterPage();
        Picture1->setPage(page);
        r = Layout(page);
        if (r.fault == LayoutFault::None) {
            // The picture at the place and size it prints, shrink included.
            const PrintedRect p = PrintedRectangle(r.layout);
            Picture1->setPicture(PrintRequestPicture(), QRectF(p.left, p.top, p.width, p.height));
            ShowFitted(FittedText(r.layout));
        } else {
            Picture1->clearPicture();
            ShowFitted(QString());
        }
    }
    WarnLayoutFault(r.fault);
}

void Page_Setup::ShowFitted(const QString& text) {
    lbl_fitted->setText(text);
    lbl_fitted->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    // Just below the preview, whose height follows the page: on one line reaching as far as the
    // column of boxes where that line ends above the buttons, else wrapped in the room left of
    // the buttons, never below the window's edge.
    const int left = Picture1->x();
    const int top = Picture1->geometry().bottom() + 1 + Px(45);
    int column = Label1->x();
    for (const QWidget* c : std::initializer_list<const QWidget*>{Label3, Label4, chk_full_width, chk_center})
        column = std::min(column, c->x());
    int width = column - Px(120) - left;
    int height = lbl_fitted->heightForWidth(width);
    if (top + height > btn_print->y()) {
        width = std::max(btn_set_printer->x() - Px(120) - left, Px(1200));
        height = lbl_fitted->heightForWidth(width);
    }
    PlaceInTwips({{lbl_fitted, Twips(left), Twips(std::min(top, this->height() - height - Px(60))),
                   Twips(width), Twips(height)}});
    lbl_fitted->raise();
    surface_->raise();
}

void Page_Setup::Printer_setup() {
    // Cancelling the dialog is the user's choice, not an error: the page stays as it was.
    // A dialog that failed says so on the window's surface, as the window reports its errors.
    if (platform().printerDialog(this, QStringLiteral("Printer Setup")) == DialogResult::Failed)
        WriteSurfaceLine(kPrinterSetupFailed);
    // The page may have changed size or turned, and the preview with it.
    Setup_calc();
}

void Page_Setup::WriteSurfaceLine(const QString& text) {
    surfaceLines_.append(text);
    surface_->update();
}

void Page_Setup::TakeMargin(QLineEdit* box, qint16& margin, QString& acceptedText) {
    const std::optional<qint16> twips = MarginTwips(ReadNumber(box->text()));
    if (!twips) {
        Warn(this, QStringLiteral("A margin must lie between -22.75 and 22.75 inches."));
        box->setText(acceptedText);
        return;
    }
    margin = *twips;
    acceptedText = box->text();
}

void Page_Setup::StepMargin(QLineEdit* box, qint16& margin, QString& acceptedText, bool up) {
    const double inches = ReadNumber(box->text());
    box->setText(NumberText(up ? MarginStepUp(inches) : MarginStepDown(inches)));
    TakeMargin(box, margin, acceptedText);
    Setup_calc();
}

void Page_Setup::txt_percent_KeyPress() { Setup_calc(); }

void Page_Setup::txt_top_margin_KeyPress() {
    TakeMargin(txt_top_margin, top_margin, topMarginText_);
    Setup_calc();
}

void Page_Setup::txt_left_margin_KeyPress() {
    TakeMargin(txt_left_margin, left_margin, leftMarginText_);
    Setup_calc();
}

void Page_Setup::UpDown_top_margin_UpClick() { StepMargin(txt_top_margin, top_margin, topMarginText_, true); }
void Page_Setup::UpDown_top_margin_DownClick() {
    StepMargin(txt_top_margin, top_margin, topMarginText_, false);
}
void Page_Setup::UpDown_left_margin_UpClick() {
    StepMargin(txt_left_margin, left_margin, leftMarginText_, true);
}
void Page_Setup::UpDown_left_margin_DownClick() {
    StepMargin(txt_left_margin, left_margin, leftMarginText_, false);
}

void Page_Setup::chk_center_Click() { Setup_calc(); }

void Page_Setup::chk_full_width_Click() {
    // Checked, the layout puts the full-width percentage in its place; cleared, the scale is 100.
    txt_percent->setText(QStringLiteral("100"));
    Setup_calc();
}

void Page_Setup::btn_set_printer_Click() { Printer_setup(); }

void Page_Setup::btn_print_Click() {
    // The layout again, for the request in force now; the preview stays as it is.
    const PageLayoutResult r = Layout(PrinterPage());
    if (WarnLayoutFault(r.fault)) return;
    if (!PrintPicture(r.layout)) return;
    unloadSelf();
}

void Page_Setup::Command2_Click() { unloadSelf(); }

bool Page_Setup::PrintPicture(const PageLayout& layout) {
    // Without a printer each print goes to a PDF file of its own, asked for every time.
    if (!platform().hasPrinters()) return PrintToPdf(layout);
    QPrinter& printer = platform().printer();
    QPainter p;
    if (!p.begin(&printer)) {
        Warn(this, QStringLiteral("The page could not be sent to the printer."));
        return false;
    }
    PaintPage(p, printer.logicalDpiX(), printer.logicalDpiY(), layout);
    p.end();
    return true;
}

bool Page_Setup::PrintToPdf(const PageLayout& layout) {
    PdfState& state = WindowRegistry::instance().state<PdfState>(QString::fromLatin1(kName));
    QString folder = state.lastFolder;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();

    FileDialogRequest req;
    req.title = QStringLiteral("Print to PDF File");
    req.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    req.startFolder = folder;
    // A new name each time, so that accepting the offer never replaces an earlier print.
    req.offeredName = OfferedPdfName(PrintRequestTitle(), [&folder](const QString& name) {
        return QFileInfo::exists(QDir(folder).filePath(name));
    });
    // An existing file is replaced only once the dialog has asked, the suffix added first.
    req.confirmOverwrite = true;
    req.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> path = platform().saveFileName(this, req);
    if (!path || path->isEmpty()) return false;
    state.lastFolder = QFileInfo(*path).absolutePath();

    // Written to a temporary file that replaces the chosen one only when the page is whole.
    QSaveFile file(*path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QPdfWriter pdf(&file);
        // The page the preview lays out on: the printer's paper, orientation and margins.
        pdf.setPageLayout(platform().printer().pageLayout());
        pdf.setResolution(platform().printer().resolution());
        pdf.setTitle(PrintRequestTitle());
        pdf.setCreator(kProductTitle);
        QPainter p;
        written = p.begin(&pdf);
        if (written) {
            PaintPage(p, pdf.logicalDpiX(), pdf.logicalDpiY(), layout);
            p.end();
            written = file.commit();
        }
    }
    if (!written) {
        file.cancelWriting();
        Warn(this, QStringLiteral("The PDF file could not be written:\n") + QDir::toNativeSeparators(*path));
        return false;
    }
    return true;
}

void Page_Setup::PaintPage(QPainter& p, int dpiX, int dpiY, const PageLayout& layout) {
    const PrintedRect r = PrintedRectangle(layout);
    // Page twips from the page's drawing origin.
    p.scale(dpiX / kTwipsPerInch, dpiY / kTwipsPerInch);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawStretched(p, QRectF(r.left, r.top, r.width, r.height), PrintRequestPicture());
}

}  // namespace kvt
