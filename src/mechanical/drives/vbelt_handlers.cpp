// The V-belt window's handlers: its buttons, the padlocks and pickers, the lists and options, the
// pair selection, the layout variants and the belt rating.
#include <QApplication>
#include <QListWidget>
#include <QScopeGuard>
#include <cmath>

#include "common/fields.h"
#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/refusal.h"
#include "common/window_parts.h"
#include "mechanical/drives/vbelt_padlock.h"
#include "mechanical/drives/vbelt_window.h"
#include "shell/general.h"
#include "shell/table_request.h"

namespace kvt {

namespace {

// How often the pair search paints the window while it runs, in milliseconds.
constexpr int kSearchPaintMs = 40;

}  // namespace

SheaveKeys V_BELT::keys() const { return {belt_section, driver_type, driver_bore, driven_bore}; }

void V_BELT::showSpeedRange(bool on) {
    for (size_t k = 1; k <= 7; ++k) Line[k]->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{LBL_MIN_RPM, LBL_MAX_RPM, TXT_MIN_RPM, txt_max_rpm})
        w->setVisible(on);
}

void V_BELT::setBoxColour(QLineEdit* box, BoxColour colour) {
    QColor c;
    switch (colour) {
        case BoxColour::Keep:
            return;
        case BoxColour::Window:
            c = QApplication::palette().color(QPalette::Base);
            break;
        case BoxColour::Yellow:
            c = QColor(255, 255, 0);
            break;
        case BoxColour::Red:
            c = QColor(255, 0, 0);
            break;
        case BoxColour::White:
            c = QColor(255, 255, 255);
            break;
    }
    SetColours(box, {{QPalette::Base, c}});
}

double V_BELT::keptOd(Side side) const {
    const int k = side == Side::Driver ? kept.driverRow : kept.drivenRow;
    return sheave_table.has(k) ? sheave_table.row(k).od : 0;
}

bool V_BELT::speedRefused(const QLineEdit* entered) {
    // Once stopped, the rest of the action stays quiet; once settled, the speeds stand. A load
    // settles them in the selection that ends it.
    if (speed_refused_) return true;
    if (loading_input_set) return false;
    const bool settled = SettleRefusals(
        [this]() -> std::optional<EntryRefusal> {
            const std::optional<Refusal<Side>> r =
                SpeedRefusal(TXT_DRIVER_RPM->text(), TXT_DRIVEN_RPM->text());
            if (!r) return std::nullopt;
            return EntryRefusal{r->box == Side::Driver ? TXT_DRIVER_RPM : TXT_DRIVEN_RPM, r->message};
        },
        entered);
    speed_refused_ = !settled;
    return !settled;
}

void V_BELT::TXT_DRIVER_RPM_KeyPress() {
    Action scope(*this);
    if (speedRefused(TXT_DRIVER_RPM)) return;
    btn_select_sheaves_click();
}

void V_BELT::TXT_DRIVEN_RPM_KeyPress() {
    Action scope(*this);
    if (speedRefused(TXT_DRIVEN_RPM)) return;
    btn_select_sheaves_click();
}

// ---- Buttons --------------------------------------------------------------------------------

void V_BELT::Command1_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driver_row = 0;
    driven_row = 0;
    ShowLockIcons();
    repaint();
    btn_select_sheaves_click();
}

void V_BELT::Command2_Click() { SendHelpKey(); }

void V_BELT::Command4_Click() {
    RequestTable(kTableViewer, QStringLiteral("NEMAFRAM.DAT"), kNemaFramesHelpId);
}

void V_BELT::Command5_Click() {
    Action scope(*this);
    loadInputSet();
}

void V_BELT::Command6_Click() { saveInputSet(); }

void V_BELT::BTN_PRINT_FORM_Click() {
    repaint();
    PrintSelf();
}

void V_BELT::BTN_QUIT_Click() { unloadSelf(); }

// ---- Locks and pickers ----------------------------------------------------------------------

void V_BELT::ShowLockIcons() {
    pic_driver_locked->setVisible(driver_row != 0);
    pic_driver_unlocked->setVisible(driver_row == 0);
    pic_driven_locked->setVisible(driven_row != 0);
    pic_driven_unlocked->setVisible(driven_row == 0);
    repaint();
}

void V_BELT::FillPitchDiameters() {
    Action scope(*this);
    if (loading_input_set) return;
    txt_loading->setText(QStringLiteral("LOADING DATA"));
    txt_loading->show();
    repaint();
    driver_row = 0;
    driven_row = 0;
    const PitchDiameterLists items = PitchDiameterItems(sheave_table, keys());
    FillUnselected(CMB_DRIVER_PD, items.driver, QString());
    FillUnselected(CMB_DRIVEN_PD, items.driven, QString());
    // Selecting the last entry runs its picker, as a click would.
    if (CMB_DRIVER_PD->count() > 0) {
        PickEntry(CMB_DRIVER_PD, CMB_DRIVER_PD->count() - 1);
        cmb_driver_pd_click();
    }
    if (CMB_DRIVEN_PD->count() > 0) {
        PickEntry(CMB_DRIVEN_PD, CMB_DRIVEN_PD->count() - 1);
        cmb_driven_pd_click();
    }
    txt_loading->hide();
}

void V_BELT::cmb_driver_pd_click() {
    Action scope(*this);
    if (speedRefused()) return;
    driver_row =
        PickRow(sheave_table, Side::Driver, keys(), ReadNumber(CMB_DRIVER_PD->currentText()), driver_row);
    list_clicked = false;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::cmb_driven_pd_click() {
    Action scope(*this);
    if (speedRefused()) return;
    driven_row =
        PickRow(sheave_table, Side::Driven, keys(), ReadNumber(CMB_DRIVEN_PD->currentText()), driven_row);
    list_clicked = false;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::pic_driver_unlocked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    cmb_driver_pd_click();
    ShowLockIcons();
}

void V_BELT::pic_driven_unlocked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    cmb_driven_pd_click();
    ShowLockIcons();
}

void V_BELT::pic_driver_locked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driver_row = 0;
    ShowLockIcons();
    btn_select_sheaves_click();
}

void V_BELT::pic_driven_locked_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    list_clicked = false;
    driven_row = 0;
    if (!pic_driver_locked->isHidden()) cmb_driver_pd_click();
    ShowLockIcons();
    btn_select_sheaves_click();
}

// ---- Lists and options ----------------------------------------------------------------------

void V_BELT::CMB_DRIVER_SHAFT_Click() { btn_select_sheaves_click(); }

void V_BELT::CMB_DRIVEN_SHAFT_Click() { btn_select_sheaves_click(); }

void V_BELT::CMB_SECTION_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    belt_section = CMB_SECTION->currentText();
    FillPitchDiameters();
    btn_select_sheaves_click();
    Command1_Click();
    CMB_SECTION->setFocus(Qt::OtherFocusReason);
}

void V_BELT::OPT_DRIVER_FIXED_CLICK() {
    Action scope(*this);
    if (speedRefused()) return;
    driver_type = kFixed;
    driver_row = 0;
    showSpeedRange(false);
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVER_VARIABLE_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    driver_type = kVariable;
    driver_row = 0;
    showSpeedRange(true);
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVEN_FIXED_CLICK() {
    Action scope(*this);
    if (speedRefused()) return;
    driven_type = kFixed;
    driven_row = 0;
    FillPitchDiameters();
    btn_select_sheaves_click();
}

void V_BELT::OPT_DRIVEN_VARIABLE_Click() { OPT_DRIVEN_FIXED->setChecked(true); }

void V_BELT::List1_Click() { list_clicked = true; }

void V_BELT::List1_MouseUp() {
    Action scope(*this);
    if (speedRefused()) return;
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const ClickedPair p = ReadCombinationLine(selected.isEmpty() ? QString() : selected.first()->text());
    driver_row = PickRow(sheave_table, Side::Driver, keys(), p.driverPd, driver_row);
    driven_row = PickRow(sheave_table, Side::Driven, keys(), p.drivenPd, driven_row);
    CMB_DRIVER_PD->setEditText(NumberText(p.driverPd));
    CMB_DRIVEN_PD->setEditText(NumberText(p.drivenPd));
    btn_select_sheaves_click();
}

// ---- The pair selection ---------------------------------------------------------------------

void V_BELT::btn_select_sheaves_click() {
    Action scope(*this);
    if (loading_input_set || selecting_) return;
    if (speedRefused()) return;
    selecting_ = true;
    const auto done = qScopeGuard([this] { selecting_ = false; });
    ShowLockIcons();
    if (!list_clicked) List1->clear();
    txt_loading->setText(QStringLiteral("CHECKING COMBINATIONS"));
    txt_loading->show();
    repaint();
    BusyPointer busy;

    const SearchInputs in = readSearchInputs();
    const SearchOutcome out = searchPairs(in);
    kept = out.kept;
    List1->addItems(out.appended);
    if (!out.bothLocked) markKeptPair();

    writePairResults(PairResults(sheave_table, kept, out.found, in.driverRpm, driver_bore, driven_bore));
    writeLayout(LayoutForSelection(CMB_MOTOR_FRAME_SIZE->currentText(), CMB_DRIVEN_SHAFT->currentText(),
                                   CMB_SECTION->currentText(), kept.taken(), keptOd(Side::Driver),
                                   keptOd(Side::Driven)),
                true);
    BTN_CALCULATE_CLICK();
    txt_loading->hide();
}

SearchInputs V_BELT::readSearchInputs() {
    driver_type = OPT_DRIVER_FIXED->isChecked() ? kFixed : kVariable;
    driver_bore = CMB_DRIVER_SHAFT->currentText();
    driven_bore = CMB_DRIVEN_SHAFT->currentText();
    driven_type = OPT_DRIVEN_FIXED->isChecked() ? kFixed : kVariable;
    SearchInputs in;
    in.driverRpm = ReadNumber(TXT_DRIVER_RPM->text());
    in.targetRpm = ReadNumber(TXT_DRIVEN_RPM->text());
    belt_section = CMB_SECTION->currentText();
    in.keys = keys();
    in.driverRow = driver_row;
    in.drivenRow = driven_row;
    in.listClicked = list_clicked;
    return in;
}

SearchOutcome V_BELT::searchPairs(const SearchInputs& in) {
    // While the search runs the closest speed so far shows in its box, and the window is painted
    // again every few hundredths of a second (painted, not handed events: nothing the user does
    // runs before the search ends).
    const std::unique_ptr<PlatformTimer> paintTimer = platform().createTimer();
    paintTimer->setInterval(kSearchPaintMs);
    paintTimer->start();
    SearchWatch watch;
    watch.best = [this](double rpm) {
        if (std::isfinite(rpm)) TXT_BEST_MATCH_RPM->setText(NumberText(rpm));
    };
    watch.tried = [this, &paintTimer] {
        if (paintTimer->due()) repaint();
    };
    const SearchOutcome out = SearchPairs(sheave_table, in, kept, watch);
    paintTimer->stop();
    return out;
}

void V_BELT::markKeptPair() {
    QStringList lines;
    for (int k = 0; k < List1->count(); ++k) lines << List1->item(k)->text();
    const QString bestLine = kept.taken() ? CombinationLine(kept.rpm, sheave_table.row(kept.driverRow).pdMean,
                                                            sheave_table.row(kept.drivenRow).pdMean)
                                          : QString();
    // The window's own marking is no click of the user's: the next search lists afresh.
    const LineMarking m = MarkChosenLine(lines, bestLine);
    const QSignalBlocker block(List1);
    if (m.scrolledTo >= 0) List1->scrollToItem(List1->item(m.scrolledTo));
    if (m.selected >= 0) {
        List1->setCurrentRow(m.selected);
        List1->scrollToItem(List1->item(m.selected));
    } else {
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }
}

void V_BELT::writePairResults(const PairTexts& r) {
    ResultWriter& w = action_.writer();
    w.writeTexts({{TXT_BEST_MATCH_RPM, r.bestMatchRpm},
                  {TXT_SPEED_RATIO, r.speedRatio},
                  {txt_max_rpm, r.maxRpm},
                  {TXT_MIN_RPM, r.minRpm},
                  {TXT_DRIVER_PART_NUMBER, r.driverPartNumber},
                  {TXT_DRIVER_OD, r.driverOd},
                  {TXT_DRIVER_BUSHING_PN, r.driverBushingPn},
                  {TXT_DRIVER_BUSHING, r.driverBushing},
                  {TXT_DRIVER_KEYWAY, r.driverKeyway},
                  {TXT_DRIVEN_PART_NUMBER, r.drivenPartNumber},
                  {TXT_DRIVEN_OD, r.drivenOd},
                  {TXT_DRIVEN_BUSHING_PN, r.drivenBushingPn},
                  {TXT_DRIVEN_BUSHING, r.drivenBushing},
                  {TXT_DRIVEN_KEYWAY, r.drivenKeyway}},
                 r.failed);
    CMB_DRIVER_PD->setEditText(r.driverPd);
    CMB_DRIVEN_PD->setEditText(r.drivenPd);
}

void V_BELT::writeLayout(const LayoutTexts& t, bool withBeltNumber) {
    ResultWriter& w = action_.writer();
    w.writeTexts({{TXT_CENTER_DIST, t.centre}, {txt_belt_length, t.length}, {TXT_CLEARANCE, t.clearance}},
                 t.failed);
    setBoxColour(TXT_CLEARANCE, t.clearanceColour);
    if (t.beep) platform().beep();
    if (withBeltNumber)
        w.writeTexts({{TXT_BELT_NUMBER, t.beltNumber}, {TXT_BELT_PART_NUMBER, t.beltPartNumber}}, false);
}

// ---- The layout variants --------------------------------------------------------------------

void V_BELT::CMB_MOTOR_FRAME_SIZE_Click() {
    Action scope(*this);
    if (speedRefused()) return;
    TXT_CENTER_DIST->clear();
    txt_belt_length->clear();
    TXT_CLEARANCE->clear();
    int group = FrameGroup(CMB_MOTOR_FRAME_SIZE->currentText());
    if (group == 0) {
        CMB_MOTOR_FRAME_SIZE->setEditText(QStringLiteral("56"));
        group = 2;
    } else {
        PickEntry(CMB_DRIVER_SHAFT, FrameDriverShaftPosition(CMB_MOTOR_FRAME_SIZE->currentText()));
        CMB_DRIVER_SHAFT_Click();
    }
    if (const auto entry = CentreDistanceEntry(group, CMB_DRIVEN_SHAFT->currentText()))
        TXT_CENTER_DIST->setText(NumberText(*entry));
    const LayoutTexts t =
        LayoutForFrame(TXT_CENTER_DIST->text(), kept.taken(), keptOd(Side::Driver), keptOd(Side::Driven));
    if (t.refused)
        Refuse(TXT_CENTER_DIST, *t.refused);
    else if (ReadNumber(t.centre) > 0)
        writeLayout(t, false);
}

void V_BELT::TXT_CENTER_DIST_KeyPress() {
    Action scope(*this);
    if (speedRefused()) return;
    const LayoutTexts t = LayoutForTypedCentre(TXT_CENTER_DIST->text(), kept.taken(), keptOd(Side::Driver),
                                               keptOd(Side::Driven));
    if (t.refused)
        Refuse(TXT_CENTER_DIST, *t.refused);
    else if (ReadNumber(t.centre) > 0)
        writeLayout(t, false);
}

// ---- The rating -----------------------------------------------------------------------------

void V_BELT::BTN_CALCULATE_CLICK() {
    Action scope(*this);
    if (loading_input_set) return;
    // The constants are read afresh at every rating.
    std::optional<std::vector<BeltRecord>> records;
    if (const std::optional<QByteArray> bytes = ReadFileBytes(DataFilePath(kBeltDataFile)))
        records = ReadBeltData(*bytes);
    const RatingTexts in{CMB_DRIVER_PD->currentText(), CMB_DRIVEN_PD->currentText(), TXT_DRIVER_RPM->text(),
                         TXT_DRIVEN_RPM->text(),       txt_max_rpm->text(),          TXT_CENTER_DIST->text()};
    const RatingOutcome r = RateBelt(in, CMB_SECTION->currentText(), records ? &*records : nullptr);
    switch (r.action) {
        case RatingOutcome::Action::Keep:
            return;
        case RatingOutcome::Action::Unrated:
            TXT_HP_CORR->clear();
            setBoxColour(TXT_HP_CORR, BoxColour::Red);
            return;
        case RatingOutcome::Action::Write: {
            ResultWriter& w = action_.writer();
            w.writeTexts({{TXT_HP_CORR, r.text}}, r.failed);
            setBoxColour(TXT_HP_CORR, r.colour);
            if (r.beep) platform().beep();
            return;
        }
    }
}

}  // namespace kvt
