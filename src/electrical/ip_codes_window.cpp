#include "electrical/ip_codes_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/window_parts.h"

namespace kvt {

namespace {
const char kSolids[] = "(Protection against solid objects.)";
const char kLiquids[] = "(Protection against liquids.)";
}  // namespace

const IpRow kIpRows[10] = {
    {{"1st  Number  =  0", kSolids}, {"No protection."}},
    {{"1st  Number  =  1", kSolids},
     {"Protection against solid objects up to 50 mm", "(e.g. accidental touch by hands)."}},
    {{"1st  Number  =  5", kSolids},
     {"Protection against dust - limited ingress", "permitted (no harmful deposits)."}},
    {{"1st  Number  =  6", kSolids}, {"Complete protection from dust."}},
    {{"2nd  Number  =  0", kLiquids}, {"No protection."}},
    {{"2nd  Number  =  1", kLiquids},
     {"Protection against vertically falling drops of", "water (e.g. condensation)."}},
    {{"2nd  Number  =  2", kLiquids},
     {"Protection against direct water sprays - up to", "15 degrees from vertical."}},
    {{"2nd  Number  =  4", kLiquids},
     {"Protection against direct water sprays from all", "directions - limited  ingress permitted."}},
    {{"2nd  Number  =  6", kLiquids},
     {"Protection against strong jets of water (limited", "ingress permitted (e.g. use on ship decks)."}},
    {{"2nd  Number  =  7", kLiquids},
     {"Protection against complete immersion", "between 150 mm and 1000 mm."}},
};

IP_Codes::IP_Codes() : EnclosureCard(kName, 0) {
    setWindowTitle(QStringLiteral("IEC  Electrical  Enclosure  Classifications"));
    createControls();
    layOut();
    wireFields();
}

void IP_Codes::createControls() {
    addHeading("Rating  Code  ( IP  Number )");
    addHeading("Description");
    for (const IpRow& row : kIpRows) {
        addCell(row.code);
        addCell(row.description);
    }
    Command2 = NewButton(this, "Command2", QStringLiteral("Print"), kHelpId, &IP_Codes::Command2_Click);
}

void IP_Codes::layOut() {
    PlaceInTwips({{Label1[0], 240, 120, 3396, 252},
                  {Label1[1], 3600, 120, 3396, 252},
                  {Command2, 3000, 4700, 1215, 375}});
    // Row r: its code and its description, 420 twips below the row above (the first 2 twips
    // shorter).
    for (int r = 0; r < 10; ++r) {
        const int top = 420 + 420 * r;
        const int height = r == 0 ? 430 : 432;
        PlaceInTwips(
            {{Label1[2 + 2 * r], 240, top, 3396, height}, {Label1[3 + 2 * r], 3600, top, 3396, height}});
    }
    FixedTwipSize(this, 7212, 5148);
}

void IP_Codes::wireFields() { Command2->setFocus(Qt::OtherFocusReason); }

void IP_Codes::Command2_Click() { PrintSelf(); }

}  // namespace kvt
