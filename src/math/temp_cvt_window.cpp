#include "math/temp_cvt_window.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <cmath>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/refusal.h"
#include "common/window_parts.h"

namespace kvt {

namespace {
constexpr int kFieldWidth = 240;
}  // namespace

TEMP_CVT::TEMP_CVT() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Temperature Conversion"));
    createControls();
    layOut();
    wireFields();
}

void TEMP_CVT::createControls() {
    Label1 = NewCaption(this, "Label1");
    Label2 = NewCaption(this, "Label2");
    degr = NewCaption(this, "degr");
    Label3 = NewCaption(this, "Label3");
    Label1->setText(QStringLiteral("Fahrenheit"));
    Label2->setText(QStringLiteral("Celsius"));
    degr->setText(QStringLiteral("Rankine"));
    Label3->setText(QStringLiteral("Kelvin"));

    auto box = [this](const char* name, TempScale scale) {
        return NewBox(this, name, kHelpId, kFieldWidth, QString::fromLatin1(BarOf(scale).initialText));
    };
    auto bar = [this](const char* name, TempScale scale) {
        const TempBar& b = BarOf(scale);
        QScrollBar* s = NewScrollBar(this, name, kHelpId);
        s->setRange(b.minimum, b.maximum);
        s->setValue(b.initial);
        s->setPageStep(b.largeChange);
        s->setSingleStep(b.smallChange);
        return s;
    };
    F = box("F", TempScale::Fahrenheit);
    C = box("C", TempScale::Celsius);
    R = box("R", TempScale::Rankine);
    K = box("K", TempScale::Kelvin);
    FSlider = bar("FSlider", TempScale::Fahrenheit);
    CSlider = bar("CSlider", TempScale::Celsius);
    rslider = bar("rslider", TempScale::Rankine);
    kslider = bar("kslider", TempScale::Kelvin);
    for (QScrollBar* b : {FSlider, CSlider, rslider, kslider}) {
        b->setFixedWidth(kFieldWidth);
        // The value follows the thumb only when it is released; while it is dragged, the scroll
        // handler gets the thumb's place.
        b->setTracking(false);
    }
}

void TEMP_CVT::layOut() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 24, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    const std::pair<QLabel*, TempScale> rows[] = {{Label1, TempScale::Fahrenheit},
                                                  {Label2, TempScale::Celsius},
                                                  {degr, TempScale::Rankine},
                                                  {Label3, TempScale::Kelvin}};
    for (int i = 0; i < 4; ++i) {
        AddCaptionRow(grid, 2 * i, rows[i].first, boxOf(rows[i].second));
        // Each bar at the top of its row, with room below it before the next scale's box.
        QScrollBar* bar = barOf(rows[i].second);
        grid->addWidget(bar, 2 * i + 1, 1, Qt::AlignTop);
        if (i < 3) grid->setRowMinimumHeight(2 * i + 1, bar->sizeHint().height() + 16);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void TEMP_CVT::wireFields() {
    // Enter runs the box's handler and is swallowed; no Tab follows.
    boxes = {{F, &TempTexts::f}, {C, &TempTexts::c}, {R, &TempTexts::r}, {K, &TempTexts::k}};
    EnterFields(this, FieldKind::Plain, AfterEnter::NoTab,
                {{F, &TEMP_CVT::F_KeyPress},
                 {C, &TEMP_CVT::C_KeyPress},
                 {R, &TEMP_CVT::R_KeyPress},
                 {K, &TEMP_CVT::K_KeyPress}});

    connect(FSlider, &QScrollBar::valueChanged, this, &TEMP_CVT::FSlider_Change);
    connect(FSlider, &QScrollBar::sliderMoved, this, &TEMP_CVT::FSlider_Scroll);
    connect(CSlider, &QScrollBar::valueChanged, this, &TEMP_CVT::CSlider_CHANGE);
    connect(CSlider, &QScrollBar::sliderMoved, this, &TEMP_CVT::CSlider_SCROLL);
    connect(rslider, &QScrollBar::valueChanged, this, &TEMP_CVT::rslider_Change);
    connect(rslider, &QScrollBar::sliderMoved, this, &TEMP_CVT::rslider_Scroll);
    connect(kslider, &QScrollBar::valueChanged, this, &TEMP_CVT::kslider_Change);
    connect(kslider, &QScrollBar::sliderMoved, this, &TEMP_CVT::kslider_Scroll);

    SetTabOrder({F, C, FSlider, CSlider, R, rslider, K, kslider});
}

QLineEdit* TEMP_CVT::boxOf(TempScale scale) const {
    switch (scale) {
        case TempScale::Fahrenheit:
            return F;
        case TempScale::Celsius:
            return C;
        case TempScale::Rankine:
            return R;
        case TempScale::Kelvin:
            break;
    }
    return K;
}

QScrollBar* TEMP_CVT::barOf(TempScale scale) const {
    switch (scale) {
        case TempScale::Fahrenheit:
            return FSlider;
        case TempScale::Celsius:
            return CSlider;
        case TempScale::Rankine:
            return rslider;
        case TempScale::Kelvin:
            break;
    }
    return kslider;
}

void TEMP_CVT::enter(TempScale scale) {
    ActionWriter::Scope scope(action_);
    const std::optional<double> t = TypedTemperature(scale, boxOf(scale)->text());
    if (!t) {
        // No number, or below absolute zero: refused with the window's beep, nothing converted.
        RefuseWithBeep(boxOf(scale));
        return;
    }
    // The chain converts the text as typed; every bar then stands at its scale's whole degree.
    boxes.write(action_.writer(), RunChain(scale, boxes.read()));
    followBars(scale, *t, std::nullopt);
}

void TEMP_CVT::barMoved(TempScale scale, int value) {
    ActionWriter::Scope scope(action_);
    boxes.write(action_.writer(), BarMoved(scale, value, boxes.read()));
    followBars(scale, value, scale);
}

void TEMP_CVT::followBars(TempScale from, double t, std::optional<TempScale> moved) {
    for (TempScale scale :
         {TempScale::Fahrenheit, TempScale::Celsius, TempScale::Rankine, TempScale::Kelvin}) {
        if (scale == moved) continue;  // the bar the user moves stands where the user puts it
        std::optional<double> shown = ReadNumberStrict(boxOf(scale)->text());
        if (!shown || !std::isfinite(*shown)) shown = ConvertTemperature(t, from, scale);
        // Quietly: a bar's change handler would convert its whole degree over the temperature shown.
        const QSignalBlocker quiet(barOf(scale));
        barOf(scale)->setValue(BarValueFor(scale, *shown));
    }
}

void TEMP_CVT::C_KeyPress() { enter(TempScale::Celsius); }
void TEMP_CVT::F_KeyPress() { enter(TempScale::Fahrenheit); }
void TEMP_CVT::K_KeyPress() { enter(TempScale::Kelvin); }
void TEMP_CVT::R_KeyPress() { enter(TempScale::Rankine); }

void TEMP_CVT::CSlider_CHANGE(int value) { barMoved(TempScale::Celsius, value); }
void TEMP_CVT::CSlider_SCROLL(int value) { barMoved(TempScale::Celsius, value); }
void TEMP_CVT::FSlider_Change(int value) { barMoved(TempScale::Fahrenheit, value); }
void TEMP_CVT::FSlider_Scroll(int value) { barMoved(TempScale::Fahrenheit, value); }
void TEMP_CVT::rslider_Change(int value) { barMoved(TempScale::Rankine, value); }
void TEMP_CVT::rslider_Scroll(int value) { barMoved(TempScale::Rankine, value); }
void TEMP_CVT::kslider_Change(int value) { barMoved(TempScale::Kelvin, value); }
void TEMP_CVT::kslider_Scroll(int value) { barMoved(TempScale::Kelvin, value); }

}  // namespace kvt
