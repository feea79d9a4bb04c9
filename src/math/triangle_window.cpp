#include "math/triangle_window.h"

#include <QFontMetrics>
#include <algorithm>

#include "common/fields.h"
#include "common/window_parts.h"
#include "math/triangle_sketch.h"

namespace kvt {

const QColor TRIANGLE::kInputColour(128, 255, 255);
const QColor TRIANGLE::kOtherColour(255, 255, 255);

namespace {

constexpr int kMargin = 12;
constexpr int kBoxWidth = 90;
// Where the drawing stands in the window.
constexpr QPoint kSketchAt(0, 84);

// The place, in pixels, of a box `height` high centred on point `p` of the drawing.
QRect CentredOn(QPointF p, int height) {
    const QPointF c = QPointF(kSketchAt) + p;
    return {int(c.x() - kBoxWidth / 2.0), int(c.y() - height / 2.0), kBoxWidth, height};
}

// Where a box's label of size `label` stands: before the box, after it, or centred below it.
QPoint LeftOf(QSize label, const QRect& box) {
    return {box.x() - label.width() - 6, box.y() + (box.height() - label.height()) / 2};
}
QPoint RightOf(QSize label, const QRect& box) {
    return {box.right() + 7, box.y() + (box.height() - label.height()) / 2};
}
QPoint Below(QSize label, const QRect& box) {
    return {box.x() + (box.width() - label.width()) / 2, box.bottom() + 3};
}

// A place worked out in pixels, as a row of the twip table: a control `size` large at `at` (a
// width or height of 0 keeps the control's own).
TwipPlace AtPixels(QWidget* control, QPoint at, QSize size = {0, 0}) {
    return {control, Twips(at.x()), Twips(at.y()), Twips(size.width()), Twips(size.height())};
}
TwipPlace AtPixels(QWidget* control, const QRect& place) {
    return AtPixels(control, place.topLeft(), place.size());
}

}  // namespace

TRIANGLE::TRIANGLE() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("TRIANGLE  SOLUTIONS"));
    createControls();
    layOut();
    wireFields();
}

void TRIANGLE::createControls() {
    PaintFace(this, kFaceGrey);

    // The drawing first, so the boxes and labels stand on it.
    sketch_ = new TriangleSketch(this);
    sketch_->setObjectName(QStringLiteral("Picture1"));
    SetHelpContextId(sketch_, kHelpId);

    Label1 = NewLabel(this, "Label1", QStringLiteral(" SELECT KNOWN ENTITIES:"));
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    TypingClearsSelection(Combo1);

    B = NewBox(this, "B", kHelpId, kBoxWidth);
    C = NewBox(this, "C", kHelpId, kBoxWidth);
    A = NewBox(this, "A", kHelpId, kBoxWidth);
    GAMMA = NewBox(this, "GAMMA", kHelpId, kBoxWidth);
    BETA = NewBox(this, "BETA", kHelpId, kBoxWidth);
    ALPHA = NewBox(this, "ALPHA", kHelpId, kBoxWidth);
    // The highlight of the current case's boxes shows in every desktop style.
    for (QLineEdit* b : {B, C, A, GAMMA, BETA, ALPHA}) b->setStyle(PaletteStyle());

    lblB = NewLabel(this, "lblB", QStringLiteral("B"));
    lblC = NewLabel(this, "lblC", QStringLiteral("C"));
    lblA = NewLabel(this, "lblA", QStringLiteral("A"));
    lblGamma = NewLabel(this, "lblGamma", QStringLiteral("gamma"));
    lblBeta = NewLabel(this, "lblBeta", QStringLiteral("beta"));
    lblAlpha = NewLabel(this, "lblAlpha", QStringLiteral("alpha"));
    for (QLabel* l : {Label1, lblB, lblC, lblA, lblGamma, lblBeta, lblAlpha}) {
        SetHelpContextId(l, kHelpId);
        SetColours(l, {{QPalette::Window, kFaceGrey}});
    }

    Command1 = NewButton(this, "Command1", QStringLiteral("Clear"), kHelpId, &TRIANGLE::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &TRIANGLE::Command2_Click);
    Command3 = NewButton(this, "Command3", QStringLiteral("Print"), kHelpId, &TRIANGLE::Command3_Click);
}

// The boxes stand at points of the drawing and the buttons below it, so their places are worked out
// in pixels from the drawing's corners and sides.
void TRIANGLE::layOut() {
    const QFontMetrics fm(font());
    int widest = 0;
    for (const char* item : kTriangleCaseTexts)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromLatin1(item)));
    const QPoint comboAt(kMargin, kMargin + Label1->sizeHint().height() + 3);

    // The sides' boxes beyond their dimension lines, the angles' boxes beside their corners.
    const int h = B->sizeHint().height();
    using Side = TriangleSketch::Side;
    const QRect b = CentredOn(TriangleSketch::Beside(Side::B, 62), h);
    const QRect c = CentredOn(TriangleSketch::Beside(Side::C, 62), h);
    const QRect a = CentredOn(TriangleSketch::Beside(Side::A, 50), h);
    const QPointF gc = TriangleSketch::kGammaCorner;
    const QRect gamma = CentredOn({gc.x() - 24 - kBoxWidth / 2.0, gc.y() + 6}, h);
    const QPointF bc = TriangleSketch::kBetaCorner;
    const QRect beta = CentredOn({bc.x() + 24 + kBoxWidth / 2.0, bc.y() + 6}, h);
    const QPointF ac = TriangleSketch::kAlphaCorner;
    const QRect alpha = CentredOn({ac.x() + 20, ac.y() - 36 - h / 2.0}, h);

    // The buttons along the bottom right, Print rightmost.
    const int buttonTop = kSketchAt.y() + sketch_->height() + 8;
    const int buttonWidth = std::max(90, Command1->sizeHint().width());
    const auto buttonAt = [&](int fromRight) {
        return QPoint(sketch_->width() - kMargin - (fromRight + 1) * buttonWidth - fromRight * 10, buttonTop);
    };

    PlaceInTwips({{Label1, Twips(kMargin), Twips(kMargin)},
                  AtPixels(Combo1, comboAt, {widest + 48, 0}),
                  AtPixels(sketch_, {kSketchAt, sketch_->size()}),
                  AtPixels(B, b),
                  AtPixels(lblB, LeftOf(lblB->sizeHint(), b)),
                  AtPixels(C, c),
                  AtPixels(lblC, RightOf(lblC->sizeHint(), c)),
                  AtPixels(A, a),
                  AtPixels(lblA, LeftOf(lblA->sizeHint(), a)),
                  AtPixels(GAMMA, gamma),
                  AtPixels(lblGamma, Below(lblGamma->sizeHint(), gamma)),
                  AtPixels(BETA, beta),
                  AtPixels(lblBeta, Below(lblBeta->sizeHint(), beta)),
                  AtPixels(ALPHA, alpha),
                  AtPixels(lblAlpha, LeftOf(lblAlpha->sizeHint(), alpha)),
                  AtPixels(Command3, buttonAt(0), {buttonWidth, 0}),
                  AtPixels(Command2, buttonAt(1), {buttonWidth, 0}),
                  AtPixels(Command1, buttonAt(2), {buttonWidth, 0})});
    FixedTwipSize(this, Twips(sketch_->width()), Twips(buttonTop + Command1->sizeHint().height() + kMargin));
}

void TRIANGLE::wireFields() {
    boxes = {{A, &TriangleTexts::a},         {B, &TriangleTexts::b},       {C, &TriangleTexts::c},
             {ALPHA, &TriangleTexts::alpha}, {BETA, &TriangleTexts::beta}, {GAMMA, &TriangleTexts::gamma}};
    EnterFields(this, FieldKind::Numeric, AfterEnter::NoTab,
                {{B, &TRIANGLE::SolveTriangle},
                 {C, &TRIANGLE::SolveTriangle},
                 {A, &TRIANGLE::SolveTriangle},
                 {GAMMA, &TRIANGLE::SolveTriangle},
                 {BETA, &TRIANGLE::SolveTriangle},
                 {ALPHA, &TRIANGLE::SolveTriangle}});
    OnPicked(Combo1, this, &TRIANGLE::Combo1_Click);
    SetTabOrder({B, C, A, GAMMA, BETA, ALPHA, Combo1, Command1, Command2, Command3});
}

void TRIANGLE::Form_Load() {
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->clear();
        for (const char* item : kTriangleCaseTexts) Combo1->addItem(QString::fromLatin1(item));
    }
    solve_case = kThreeSides;
    ClearTriangle();
    B->setFocus(Qt::OtherFocusReason);
}

void TRIANGLE::Combo1_Click() {
    for (const auto& bound : boxes.bound()) SetColours(bound.box, {{QPalette::Base, kOtherColour}});
    // The list's text, exactly as an entry reads; the boxes keep their texts.
    const QString text = Combo1->currentText();
    for (int n = 1; n <= kTriangleCases; ++n) {
        if (text != QLatin1String(kTriangleCaseTexts[static_cast<size_t>(n - 1)])) continue;
        for (auto part : CaseBoxes(n).inputs) SetColours(boxes.of(part), {{QPalette::Base, kInputColour}});
        solve_case = n;
        break;
    }
}

void TRIANGLE::SolveTriangle() {
    const TriangleRun run = kvt::SolveTriangle(solve_case, boxes.read());
    // The case's three result boxes; emptied, with one beep, where the parts make no triangle.
    if (run.solved) boxes.write(run.texts, run.failed);
}

void TRIANGLE::ClearTriangle() {
    for (QLineEdit* b : {A, B, C, ALPHA, BETA, GAMMA}) b->clear();
    {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(0);
        Combo1->setEditText(QString::fromLatin1(kTriangleCaseTexts[0]));
    }
    Combo1_Click();
}

void TRIANGLE::Command1_Click() { ClearTriangle(); }

void TRIANGLE::Command2_Click() { unloadSelf(); }

void TRIANGLE::Command3_Click() { PrintSelf(); }

}  // namespace kvt
