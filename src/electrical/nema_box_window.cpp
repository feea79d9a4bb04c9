#include "electrical/nema_box_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/fields.h"
#include "common/window_parts.h"

namespace kvt {

const NemaRow kNemaRows[8] = {
    {{"NEMA Type 1", "(Indoor General Purpose)"},
     {"Protection from accidental contact of personnel", "with enclosed equipment, and from falling dirt."}},
    {{"NEMA Type 2", "(Indoor Dripproof)"}, {"Protection from falling moisture and dirt."}},
    {{"NEMA Type 3", "(Outdoor, Rainproof, Sleet & Ice Resistant)"},
     {"Protection against windblown dust and water."}},
    {{"NEMA Type 4", "(Indoor/outdoor, Watertight & Dusttight)"},
     {"Protection against splashing, falling or hose-", "directed water. (Not for submersion)."}},
    {{"NEMA Type 7", "Class I, GRP A,B,C,D (Indoor Hazardous)"},
     {"For locations where combustible gasses or", "vapors are present."}},
    {{"NEMA Type 9", "Class II, GRP E,F,G (Indoor Hazardous)"},
     {"For locations where combustible dusts are", "present."}},
    {{"NEMA Type 12", "(Indoor Industrial, Dusttight & Driptight)"},
     {"Protection against flying dust, lint and light", "splashing or dripping non-corrosive liquids."}},
    {{"NEMA Type 13", "(Indoor Operator Stations & Pilot Devices)"},
     {"Features of NEMA 12 plus protection against", "spraying water, oil or coolant."}},
};

Nema_box::Nema_box() : EnclosureCard(kName, kHelpId) {
    setWindowTitle(QStringLiteral("NEMA  Electrical  Enclosure  Types"));
    createControls();
    layOut();
    wireFields();
}

void Nema_box::createControls() {
    addHeading("Type");
    addHeading("Description");
    for (const NemaRow& row : kNemaRows) {
        addCell(row.type);
        addCell(row.description);
    }
    Command1 = NewButton(this, "Command1", QStringLiteral("Exit"), kHelpId, &Nema_box::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &Nema_box::Command2_Click);
}

void Nema_box::layOut() {
    PlaceInTwips({{Label1[0], 240, 120, 3600, 252},
                  {Label1[1], 3830, 120, 3600, 252},
                  {Command1, 7860, 4020, 1215, 375},
                  {Command2, 3000, 4920, 1215, 372}});
    // Row r: its type and its description, 540 twips below the row above.
    for (int r = 0; r < 8; ++r) {
        const int top = 420 + 540 * r;
        PlaceInTwips({{Label1[2 + 2 * r], 240, top, 3600, 550}, {Label1[3 + 2 * r], 3830, top, 3600, 552}});
    }
    FixedTwipSize(this, 7680, 5412);
}

void Nema_box::wireFields() {
    SetTabOrder({Command1, Command2});
    Command1->setFocus(Qt::OtherFocusReason);
}

void Nema_box::Command1_Click() { unloadSelf(); }

void Nema_box::Command2_Click() { PrintSelf(); }

}  // namespace kvt
