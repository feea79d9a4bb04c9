#include "electrical/inductor_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

inductor::inductor() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Single  Layer  Air  Coil  Inductance"));
    createControls();
    layOut();
    wireFields();
}

void inductor::createControls() {
    PaintFace(this, kFaceGrey);
    Label1 = NewCaption(this, "Label1");
    txt_coil_length = NewBox(this, "txt_coil_length", kHelpId);
    Label2 = NewCaption(this, "Label2");
    txt_coil_dia = NewBox(this, "txt_coil_dia", kHelpId);
    Label3 = NewCaption(this, "Label3", QStringLiteral("Number of Turns"));
    txt_turns = NewBox(this, "txt_turns", kHelpId);

    // The list's items line up under its heading: gauge, then diameter.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label10 = NewLabel(this, "Label10");
    Label10->setFont(fixed);
    Label10->setIndent(Px(60));
    Label4 = NewCaption(this, "Label4", QStringLiteral("Max Wire Size"));
    cmb_gauge = NewCombo(this, "cmb_gauge", kHelpId);
    cmb_gauge->setFont(fixed);
    cmb_gauge->setMaxVisibleItems(12);

    Label5 = NewCaption(this, "Label5");
    txt_wire_dia = NewResultBox(this, "txt_wire_dia", kHelpId);
    Label9 = NewCaption(this, "Label9");
    txt_ohms_per_foot = NewResultBox(this, "txt_ohms_per_foot", kHelpId);
    Label6 = NewCaption(this, "Label6");
    txt_wire_length = NewResultBox(this, "txt_wire_length", kHelpId);
    Label8 = NewCaption(this, "Label8", QStringLiteral("Coil Resistance (ohms)"));
    txt_resistance = NewResultBox(this, "txt_resistance", kHelpId);
    Label7 = NewCaption(this, "Label7", QStringLiteral("Inductance (uH)"));
    txt_inductance = NewBox(this, "txt_inductance", kHelpId);
    // Light cyan for what the user types or picks, white for results.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txt_coil_length, txt_coil_dia, txt_turns, cmb_gauge, txt_inductance})
        SetColours(w, {{QPalette::Base, kEntryColour}, {QPalette::Button, kEntryColour}});
    for (QWidget* w : {txt_wire_dia, txt_ohms_per_foot, txt_wire_length, txt_resistance})
        SetColours(w, {{QPalette::Base, Qt::white}, {QPalette::Button, Qt::white}});

    btn_calc = NewButton(this, "btn_calc", QStringLiteral("calc"), kHelpId, &inductor::btn_calc_click);
    btn_calc->hide();
}

void inductor::layOut() {
    // Captions end where their boxes begin.
    PlaceInTwips({{Label1, 120, 240, 2160, 255},
                  {txt_coil_length, 2340, 180, 1815, 315},
                  {Label2, 120, 660, 2160, 255},
                  {txt_coil_dia, 2340, 600, 1815, 315},
                  {Label3, 780, 1080, 1500, 255},
                  {txt_turns, 2340, 1020, 1815, 315},
                  {Label10, 2340, 1500, 1815, 240},
                  {Label4, 780, 1800, 1500, 255},
                  {cmb_gauge, 2340, 1740, 1815, 330},
                  {Label5, 120, 2220, 2160, 255},
                  {txt_wire_dia, 2340, 2160, 1815, 315},
                  {Label9, 180, 2640, 2100, 255},
                  {txt_ohms_per_foot, 2340, 2580, 1815, 315},
                  {Label6, 120, 3060, 2160, 255},
                  {txt_wire_length, 2340, 3000, 1815, 315},
                  {Label8, 120, 3480, 2160, 255},
                  {txt_resistance, 2340, 3420, 1815, 315},
                  {Label7, 120, 3900, 2160, 255},
                  {txt_inductance, 2340, 3840, 1815, 315}});
    // The design's size, wider where the caption bar would cut the title short.
    FixedSizeShowingTitle(this, Px(4368), Px(4332));
}

void inductor::wireFields() {
    boxes = {{txt_coil_length, &InductorTexts::coil_length},
             {txt_coil_dia, &InductorTexts::coil_dia},
             {txt_turns, &InductorTexts::turns},
             {txt_inductance, &InductorTexts::inductance},
             {txt_wire_dia, &InductorTexts::wire_dia},
             {txt_ohms_per_foot, &InductorTexts::ohms_per_foot},
             {txt_wire_length, &InductorTexts::wire_length},
             {txt_resistance, &InductorTexts::resistance}};
    NumericField(txt_coil_length, [this] { txt_coil_length_KeyPress(); });
    NumericField(txt_coil_dia, [this] { txt_coil_dia_KeyPress(); });
    NumericField(txt_turns, [this] { txt_turns_KeyPress(); });
    // Enter in the inductance sends the focus back to the coil length itself, with no Tab.
    NumericField(
        txt_inductance, [this] { txt_inductance_KeyPress(); }, AfterEnter::NoTab);
    for (QLineEdit* b : {txt_wire_dia, txt_ohms_per_foot, txt_wire_length, txt_resistance}) SkipField(b);
    // The user's pick; the window's own selections run the gauge handling in the calculation.
    connect(cmb_gauge, &QComboBox::activated, this, [this](int) { cmb_gauge_Click(); });

    SetTabOrder({txt_coil_length, txt_coil_dia, txt_turns, txt_inductance, btn_calc, txt_wire_length,
                 txt_wire_dia, cmb_gauge, txt_resistance, txt_ohms_per_foot});
}

void inductor::Form_Load() {
    SetCaptions(si(), {{Label1, "Coil Length (in)", "Coil Length (mm)"},
                       {Label2, "Coil Diameter (in)", "Coil Diameter (mm)"},
                       {Label10, "AWG     Dia (in)", "AWG     Dia (mm)"},
                       {Label5, "Wire Diameter (in)", "Wire Diameter (mm)"},
                       {Label9, "Resistance (ohms/ft)", "Resistance (ohms/m)"},
                       {Label6, "Wire Length (ft)", "Wire Length (m)"}});
    for (int g = kFirstGauge; g <= kLastGauge; ++g) cmb_gauge->addItem(GaugeItemText(g, si()));
    apply({LoadedInductor(si())});
    txt_coil_length->setFocus(Qt::OtherFocusReason);
}

InductorState inductor::state() const {
    InductorState s;
    s.texts = boxes.read();
    s.gauge = cmb_gauge->currentIndex();
    s.last_entry = last_entry;
    return s;
}

void inductor::apply(const InductorStep& step) {
    // The coil's length and diameter are the user's: a step never writes them.
    using T = InductorTexts;
    boxes.write(
        step.state.texts, step.failed,
        {&T::turns, &T::inductance, &T::wire_dia, &T::ohms_per_foot, &T::wire_length, &T::resistance});
    if (cmb_gauge->currentIndex() != step.state.gauge) cmb_gauge->setCurrentIndex(step.state.gauge);
    last_entry = step.state.last_entry;
    if (step.no_fit) Warn(this, kNoGaugeFits);
}

void inductor::txt_coil_length_KeyPress() {
    if (ReadNumber(txt_coil_length->text()) > 0) btn_calc_click();
}

void inductor::txt_coil_dia_KeyPress() {
    if (ReadNumber(txt_coil_dia->text()) > 0) btn_calc_click();
}

void inductor::btn_calc_click() { apply(CalculateCoil(state(), si())); }

void inductor::txt_turns_KeyPress() { apply(TurnsEntry(state(), si())); }

void inductor::txt_inductance_KeyPress() {
    apply(InductanceEntry(state(), si()));
    txt_coil_length->setFocus(Qt::OtherFocusReason);
}

void inductor::cmb_gauge_Click() { apply(GaugeHandling(state(), cmb_gauge->currentIndex(), si())); }

}  // namespace kvt
