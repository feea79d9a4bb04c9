#pragma once
// The arithmetic of the print layout window: where and how large a window's picture lands on the
// printer page, in twips (1/1440 inch), and the margin values the window keeps. No widgets here:
// the window reads its boxes, calls these functions and writes the results back.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace kvt {

// The printed picture is this fraction of the previewed size, anchored at the same top-left corner.
inline constexpr double kPrintShrink = 0.94;
// The preview shows the page at one eighth of its size in twips.
inline constexpr double kPreviewScale = 0.125;
// Margins move by a tenth of an inch per spinner click.
inline constexpr double kMarginStep = 0.1;

// The printer page as the layout sees it: its drawable width and height in twips.
struct PageTwips {
    qint32 width = 0;
    qint32 height = 0;
};

// Everything one layout reads.
struct PageLayoutInput {
    double percent = 100;    // the leading number of the scale box
    qint32 print_width = 0;  // the requesting window's outer size in twips
    qint32 print_height = 0;
    qint16 left_margin = 0;  // twips
    qint16 top_margin = 0;
    bool full_width = false;
    bool center = false;
    PageTwips page;
};

// The laid-out picture, in single precision as the layout keeps it.
struct PageLayout {
    float print_percent = 0;
    float image_width = 0;
    float image_height = 0;
    float print_out_width = 0;
    float print_out_height = 0;
    float print_left = 0;
    float print_top = 0;
    // With full width: the whole-number percentage the scale box shows instead of what was typed.
    std::optional<qint64> full_width_percent;
    // The scale the picture is laid out at, in percent of the window's size (before the print
    // shrink): the scale asked for, the full-width scale, or the smaller one it was fitted at.
    double used_percent = 0;
    // Set when the scale asked for would have printed part of the picture off the page, so the
    // picture was shrunk, in its own proportions, until it fits.
    bool fitted = false;
};

enum class LayoutFault {
    None,
    NoPicture,      // the request's width or height is not positive: nothing to scale
    ScaleTooLarge,  // the scale is no number a single-precision value can hold
    NoRoom,         // the margins put the picture's corner at or past the page's far edge
};

struct PageLayoutResult {
    LayoutFault fault = LayoutFault::None;
    PageLayout layout;  // meaningful only without a fault
};

// Lays the picture out: the scaled size, full width (as wide as the page, height in proportion),
// then the place: centred on the page, or at the margins (left edge of the page with full width).
// A picture whose printed rectangle would reach past the page's edges at that scale is shrunk,
// proportions kept, until it ends at the page's edge: centred, it stays centred; at the margins,
// its corner stays at the margins. A picture that fits is laid out at exactly the scale asked for.
// A margin left off the page (typed negative) stays the user's choice: nothing is fitted to it.
PageLayoutResult LayPageOut(const PageLayoutInput& in);

// What the preview says of a fitted layout: "Fitted to the page (65 %)", the scale cut down to a
// whole percent (to hundredths below 1 %); empty when the picture prints at the scale asked for.
QString FittedText(const PageLayout& layout);

// The rectangle the printer paints, in page twips: the laid-out size shrunk to 94 %, at the
// laid-out top-left corner.
struct PrintedRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
PrintedRect PrintedRectangle(const PageLayout& layout);

// A margin in inches as the window keeps it: whole twips in 16 bits, halves to even. No value
// when inches x 1440 does not fit (beyond about 22.75 inches either way) or is not a number.
std::optional<qint16> MarginTwips(double inches);

// The spinners: up adds a tenth of an inch; down takes a tenth off, never below 0.
double MarginStepUp(double inches);
double MarginStepDown(double inches);

// The name a print to a PDF file offers: the printed window's caption and the first number from
// 1 up that names no file yet ("Power and Torque 2.pdf"). Characters no file name may hold are
// left out and runs of blanks closed up; a caption with nothing left gives "Page".
// `taken` says whether a name is already a file's in the folder the dialog opens in.
QString OfferedPdfName(const QString& caption, const std::function<bool(const QString&)>& taken);

}  // namespace kvt
