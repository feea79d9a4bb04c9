#include "math/areas_window.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fields.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "math/areas_plot.h"
#include "shell/general.h"

namespace kvt {

namespace {

// The rows of captions and boxes below the picture stand 360 twips apart.
constexpr int kRowTwips = 360;
// How often a long radius search paints the trial chord it has come to, in milliseconds, and how
// many of its trials it writes into the chord box each.
constexpr int kTrialPaintMs = 40;
constexpr long kEveryTrialCount = 20000;

// Every caption a figure gives its boxes; the caption column is as wide as the widest.
const char* const kWidestCaptions[] = {"Number of sides", "Circumference", "Fillet Radius r",
                                       "Angle a (deg)"};

}  // namespace

Areas::Areas() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Areas  of  Plane  Figures"));
    createControls();
    layOut();
    wireFields();
}

void Areas::createControls() {
    PIC = new FigurePicture(this);
    PIC->setObjectName(QStringLiteral("PIC"));
    SetHelpContextId(PIC, kHelpId);
    // The picture follows the last box in the tab order, as a picture box does.
    PIC->setFocusPolicy(Qt::TabFocus);

    for (int i = 0; i < kFigureBoxes; ++i) {
        L[i] = NewCaption(this, ArrayName("L", i).constData());
        T[i] = NewBox(this, ArrayName("T", i).constData(), kHelpId);
        // A figure's hidden rows keep their room, so the window keeps its size and the rows their
        // places whichever figure is chosen.
        for (QWidget* w : {static_cast<QWidget*>(L[i]), static_cast<QWidget*>(T[i])}) KeepPlaceWhenHidden(w);
    }

    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("SELECT FIGURE"));
    SetHelpContextId(Frame1, kHelpId);
    const auto& figures = FigureTable();
    for (int n = 0; n < kFigureCount; ++n)
        Option[n] = NewOption(Frame1, figures[n].option, QString::fromLatin1(figures[n].caption), kHelpId);
    Option[0]->setChecked(true);

    Command2 = NewButton(this, "Command2", QStringLiteral("Copy  Area  to  Clipboard"), kHelpId,
                         &Areas::Command2_Click);
    Command1 = NewButton(this, "Command1", QStringLiteral("Clear"), kHelpId, &Areas::Command1_Click);
    btn_print = NewButton(this, "btn_print", QStringLiteral("Print"), kHelpId, &Areas::btn_print_Click);
    btn_exit = NewButton(this, "btn_exit", QStringLiteral("Exit"), kHelpId, &Areas::btn_exit_Click);
}

void Areas::layOut() {
    // Left: the picture, and below it the nine rows of caption and box, as wide as the picture.
    const QFontMetrics fm(font());
    int captionWidth = 0;
    for (const char* c : kWidestCaptions)
        captionWidth = std::max(captionWidth, fm.horizontalAdvance(QString::fromLatin1(c)));
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(8);
    rows->setVerticalSpacing(0);
    rows->setColumnMinimumWidth(0, captionWidth + 4);
    for (int i = 0; i < kFigureBoxes; ++i) {
        AddCaptionRow(rows, i, L[i], T[i]);
        rows->setRowMinimumHeight(i, std::max(Px(kRowTwips), T[i]->sizeHint().height() + 2));
    }
    T[0]->setFixedWidth(PIC->width() - captionWidth - 4 - rows->horizontalSpacing());
    for (QLineEdit* box : T) box->setFixedWidth(T[0]->width());

    // Right: the fifteen options one above the other.
    auto* options = qobject_cast<QBoxLayout*>(Frame1->layout());
    options->setSpacing(2);
    options->addStretch();

    // Bottom: Copy, Clear, Print, Exit.
    LayOutAboveButtons(this, Row(14, {Column(10, {PIC, rows, Stretch()}), Frame1}),
                       ButtonRow({Command2, Command1, btn_print, btn_exit}, 80), QMargins(12, 12, 12, 12),
                       12);
}

void Areas::wireFields() {
    for (int i = 0; i < kFigureBoxes; ++i)
        NumericField(
            T[i], [this, i] { T_KeyPress(i); }, AfterEnter::NoTab);
    for (QRadioButton* o : Option) {
        TabToSelectedOption(o);
        OnSelected(o, this, &Areas::Option_Click);
    }
    SetTabOrder({T[0],       T[1],      T[2],      T[3],      T[4],       T[5],       T[6],       T[7],
                 T[8],       PIC,       Option[0], Option[1], Option[2],  Option[3],  Option[4],  Option[5],
                 Option[6],  Option[7], Option[8], Option[9], Option[10], Option[11], Option[12], Option[13],
                 Option[14], Command2,  Command1,  btn_print, btn_exit});
}

void Areas::Form_Load() {
    figure_key.clear();
    last_box = 0;
    // Option1 is selected from the start: the square, drawn, its boxes empty, the focus in T(0).
    SelectFigure();
    ClearFigure();
}

const FigureEntry* Areas::selectedFigure() const {
    for (int n = 0; n < kFigureCount; ++n)
        if (Option[n]->isChecked()) return &FigureTable()[n];
    return nullptr;
}

void Areas::apply(const FigureInput& in, const FigureOutput& out) {
    for (int i = 0; i < kFigureBoxes; ++i) {
        const bool used = i < out.used;
        if (used) L[i]->setText(out.captions[i]);
        L[i]->setVisible(used);
        T[i]->setVisible(used);
    }
    ResultWriter writer;
    const auto shown = ShownTexts(in, out);
    for (int i = 0; i < kFigureBoxes; ++i) writer.writeText(T[i], shown[i]);
    if (out.failed) writer.fail();
}

void Areas::RecalcFigure() {
    const FigureEntry* figure = selectedFigure();
    if (!figure) return;
    FigureInput in;
    for (int i = 0; i < kFigureBoxes; ++i) in.texts[i] = T[i]->text();
    in.last_box = last_box;
    // The segment's radius search writes each trial chord into the chord box as it goes; the box
    // is painted again every few hundredths of a second, so a long search shows its progress. A
    // search past its first 20000 trials (a chord very near its arc's length, with trials by the
    // hundred thousand) writes only the trials it paints from then on: writing a box costs far
    // more than a trial, and would make such a search take seconds.
    long trials = 0;
    QElapsedTimer sincePaint;
    sincePaint.start();
    in.trialChord = [this, &trials, &sincePaint](const QString& chord) {
        const bool paint = sincePaint.elapsed() >= kTrialPaintMs;
        if (paint || ++trials <= kEveryTrialCount) T[3]->setText(chord);
        if (paint) {
            T[3]->repaint();
            sincePaint.restart();
        }
    };
    FigureOutput out;
    {
        // The segment's radius search can step for a while; no event runs meanwhile.
        BusyPointer busy;
        out = SolveFigure(figure->procedure, in);
    }
    apply(in, out);
}

void Areas::SelectFigure() {
    ClearFigure();
    if (const FigureEntry* figure = selectedFigure()) {
        figure_key = QString::fromLatin1(figure->key);
        RecalcFigure();
    }
    DrawFigure();
}

void Areas::ClearFigure() {
    for (QLineEdit* box : T) box->clear();
    T[0]->setFocus(Qt::OtherFocusReason);
}

void Areas::DrawFigure() {
    std::optional<QByteArray> bytes;
    ReadFault fault = ReadFault::None;
    {
        // No events run while the drawing is read and placed: an option clicked meanwhile waits.
        BusyPointer busy;
        bytes = ReadFileBytes(DataFilePath(kPlotFileName), &fault);
        PIC->setItems(
            bytes ? PlotFigure(*bytes, figure_key, FigurePicture::kWidthTwips, FigurePicture::kHeightTwips)
                        .items
                  : std::vector<PlotItem>());
    }
    // The drawings file is checked at the first drawing, as the window opens, and a damaged or
    // missing one told once in the window's life; the figures work without it.
    if (!plotFileChecked_) {
        plotFileChecked_ = true;
        DataFileReport report(kPlotFileName);
        if (bytes)
            report = CheckPlotFile(*bytes);
        else
            report.setUnreadable(fault);
        TellDataFile(this, report, QStringLiteral("the figures can be solved, but not drawn"));
    }
}

std::optional<EntryRefusal> Areas::refusal() const {
    std::array<QString, kFigureBoxes> texts, captions;
    int used = 0;
    for (int i = 0; i < kFigureBoxes; ++i) {
        texts[i] = T[i]->text();
        captions[i] = L[i]->text();
        if (!T[i]->isHidden()) used = i + 1;
    }
    const std::optional<Refusal<int>> r = FigureRefusal(texts, captions, used);
    if (!r) return std::nullopt;
    return EntryRefusal{T[static_cast<size_t>(r->box)], r->message};
}

void Areas::T_KeyPress(int index) {
    // A negative figure is refused; one in another box shows its accepted text again and the
    // Enter goes on with the boxes as they now show, the focus left in the refused box.
    const int refusals = RefusalCount(this);
    if (!SettleRefusals([this] { return refusal(); }, T[static_cast<size_t>(index)])) return;
    last_box = index;
    RecalcFigure();
    if (RefusalCount(this) != refusals) return;
    if (index == kFigureBoxes - 1) return;
    if (!T[index + 1]->isHidden()) {
        platform().postKey(Qt::Key_Tab);
    } else {
        T[0]->setFocus(Qt::OtherFocusReason);
    }
}

void Areas::Command1_Click() { ClearFigure(); }

void Areas::Command2_Click() {
    for (int i = 0; i < kFigureBoxes; ++i) {
        if (L[i]->text() == QLatin1String("Area")) {
            platform().setClipboardText(T[i]->text());
            return;
        }
    }
}

void Areas::btn_print_Click() { PrintSelf(); }

void Areas::btn_exit_Click() { unloadSelf(); }

}  // namespace kvt
