#include "math/decfract_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/window_parts.h"
#include "math/decfract_faces.h"

namespace kvt {

DecFract::DecFract() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("DECIMAL  <-------->  FRACTION  <-------->  METRIC"));
    createControls();
    layOut();
    wireFields();
}

void DecFract::createControls() {
    up = QPixmap::fromImage(StepFace(true, false));
    dn = QPixmap::fromImage(StepFace(false, false));
    up_pressed = QPixmap::fromImage(StepFace(true, true));
    dn_pressed = QPixmap::fromImage(StepFace(false, true));

    Label1 = NewLabel(this, "Label1", QStringLiteral("Decimal"));
    Label2 = NewLabel(this, "Label2", QStringLiteral("Fraction"));
    Label3 = NewLabel(this, "Label3", QStringLiteral("Metric"));
    for (QLabel* l : {Label1, Label2, Label3}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    dec = NewBox(this, "dec", kHelpId, 250, QStringLiteral("0"));
    FRACTION = NewBox(this, "FRACTION", kHelpId, 250, QStringLiteral("0"));
    METRIC = NewBox(this, "METRIC", kHelpId, 250, QStringLiteral("0"));

    Spin1up = NewLabel(this, "Spin1up");
    Spin1dn = NewLabel(this, "Spin1dn");
    Spin2up = NewLabel(this, "Spin2up");
    Spin2dn = NewLabel(this, "Spin2dn");
    Spin3up = NewLabel(this, "Spin3up");
    Spin3dn = NewLabel(this, "Spin3dn");
    for (QLabel* s : {Spin1up, Spin1dn, Spin2up, Spin2dn, Spin3up, Spin3dn})
        FixedTwipSize(s, Twips(kStepFaceWidth), Twips(kStepFaceHeight));

    Label6 = NewLabel(this, "Label6", QStringLiteral("Inches"));
    Label5 = NewLabel(this, "Label5", QStringLiteral("Inches"));
    Label4 = NewLabel(this, "Label4", QStringLiteral("Millimeters"));
}

void DecFract::layOut() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 20, 16);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(14);
    const struct {
        QLabel* caption;
        QLineEdit* box;
        QLabel* up;
        QLabel* down;
        QLabel* unit;
    } rows[] = {{Label1, dec, Spin1up, Spin1dn, Label6},
                {Label2, FRACTION, Spin2up, Spin2dn, Label5},
                {Label3, METRIC, Spin3up, Spin3dn, Label4}};
    for (int r = 0; r < 3; ++r) {
        // The pair of step buttons stands against the right edge of the box, up above down, and
        // the box is as high as the pair.
        rows[r].box->setFixedHeight(2 * kStepFaceHeight);
        auto* pair = new QVBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(rows[r].up);
        pair->addWidget(rows[r].down);
        AddCaptionRow(grid, r, rows[r].caption, rows[r].box);
        grid->addLayout(pair, r, 2);
        grid->addWidget(rows[r].unit, r, 3);
    }
    grid->setColumnMinimumWidth(0, 80);
    grid->setColumnMinimumWidth(3, 100);
    // The gaps between the captions, the boxes and the unit captions.
    for (QLabel* l : {Label1, Label2, Label3}) l->setContentsMargins(0, 0, 10, 0);
    for (QLabel* l : {Label6, Label5, Label4}) l->setContentsMargins(10, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void DecFract::wireFields() {
    boxes = {
        {dec, &DecFractTexts::dec}, {FRACTION, &DecFractTexts::fraction}, {METRIC, &DecFractTexts::metric}};
    CharacterKeyField(dec, [this](bool enter) { return DEC_KeyPress(enter); });
    // FRACTION and METRIC act on Enter only.
    CharacterKeyField(FRACTION, [this](bool enter) { return enter && FRACTION_KeyPress(); });
    CharacterKeyField(METRIC, [this](bool enter) { return enter && METRIC_KeyPress(); });

    const struct {
        QLabel* button;
        void (DecFract::*click)();
        void (DecFract::*mouseDown)();
    } spins[] = {{Spin1up, &DecFract::Spin1Up_Click, &DecFract::Spin1up_MouseDown},
                 {Spin1dn, &DecFract::Spin1dn_Click, &DecFract::Spin1dn_MouseDown},
                 {Spin2up, &DecFract::Spin2up_Click, &DecFract::Spin2up_MouseDown},
                 {Spin2dn, &DecFract::Spin2dn_Click, &DecFract::Spin2dn_MouseDown},
                 {Spin3up, &DecFract::Spin3up_Click, &DecFract::Spin3up_MouseDown},
                 {Spin3dn, &DecFract::Spin3dn_Click, &DecFract::Spin3dn_MouseDown}};
    for (const auto& s : spins) {
        const auto click = s.click;
        const auto mouseDown = s.mouseDown;
        OnClick(s.button, [this, click] { (this->*click)(); });
        OnMouseDown(s.button, [this, mouseDown](Qt::MouseButton) { (this->*mouseDown)(); });
    }

    SetTabOrder({dec, FRACTION, METRIC});
}

void DecFract::Form_Load() {
    for (QLabel* s : {Spin1up, Spin2up, Spin3up}) s->setPixmap(up);
    for (QLabel* s : {Spin1dn, Spin2dn, Spin3dn}) s->setPixmap(dn);
}

bool DecFract::DEC_KeyPress(bool enter) {
    const DecFractResult r = kvt::DEC_KeyPress(boxes.read(), enter);
    boxes.write(r);
    return r.swallow;
}

bool DecFract::FRACTION_KeyPress() {
    const DecFractResult r = FRACTION_Enter(boxes.read());
    boxes.write(r);
    return r.swallow;
}

bool DecFract::METRIC_KeyPress() {
    const DecFractResult r = METRIC_Enter(boxes.read());
    boxes.write(r);
    return r.swallow;
}

void DecFract::step(QLabel* button, const QPixmap& raised,
                    DecFractResult (*stepper)(const DecFractTexts&, int), int direction) {
    button->setPixmap(raised);
    boxes.write(stepper(boxes.read(), direction));
}

void DecFract::Spin1Up_Click() { step(Spin1up, up, &Spin1Step, +1); }
void DecFract::Spin1dn_Click() { step(Spin1dn, dn, &Spin1Step, -1); }
void DecFract::Spin2up_Click() { step(Spin2up, up, &Spin2Step, +1); }
void DecFract::Spin2dn_Click() { step(Spin2dn, dn, &Spin2Step, -1); }
void DecFract::Spin3up_Click() { step(Spin3up, up, &Spin3Step, +1); }
void DecFract::Spin3dn_Click() { step(Spin3dn, dn, &Spin3Step, -1); }

void DecFract::Spin1up_MouseDown() { Spin1up->setPixmap(up_pressed); }
void DecFract::Spin1dn_MouseDown() { Spin1dn->setPixmap(dn_pressed); }
void DecFract::Spin2up_MouseDown() { Spin2up->setPixmap(up_pressed); }
void DecFract::Spin2dn_MouseDown() { Spin2dn->setPixmap(dn_pressed); }
void DecFract::Spin3up_MouseDown() { Spin3up->setPixmap(up_pressed); }
void DecFract::Spin3dn_MouseDown() { Spin3dn->setPixmap(dn_pressed); }

}  // namespace kvt
