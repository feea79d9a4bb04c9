#include "materials/sched40_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

namespace {

constexpr int kBoxWidth = 90;

QFrame* NewRule(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

Sched40::Sched40() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Schedule 40 Steel Pipe Data"));
    createControls();
    layOut();
    wireFields();
}

void Sched40::createControls() {
    lbl_size = NewLabel(this, "lbl_size", QStringLiteral("Nominal Pipe Size"));
    Combo1 = NewCombo(this, "Combo1", kHelpId, true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMaxVisibleItems(23);
    Combo1->setMinimumContentsLength(7);
    TypingClearsSelection(Combo1);

    const auto box = [this](const char* name) {
        QLineEdit* b = NewBox(this, name, kHelpId, kBoxWidth);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    pid = box("pid");
    pod = box("pod");
    pwall = box("pwall");
    txt_area = box("txt_area");
    pwt = box("pwt");
    pthd = box("pthd");
    peng = box("peng");
    pi = box("pi");
    ps = box("ps");
    pr = box("pr");
    txt_annular_area = box("txt_annular_area");
    pflange = box("pflange");
    pbc = box("pbc");
    pbolt = box("pbolt");
    pnumber = box("pnumber");
    gpm = box("gpm");
    gpm->setText(QStringLiteral("1"));
    fpm = box("fpm");

    Line1 = NewRule(this, "Line1");
    Line2 = NewRule(this, "Line2");
    Command1 = NewButton(this, "Command1", QStringLiteral("Print"), kHelpId, &Sched40::Command1_Click);
    Command2 = NewButton(this, "Command2", QStringLiteral("Exit"), kHelpId, &Sched40::Command2_Click);
}

void Sched40::layOut() {
    const auto column = [this](std::initializer_list<std::pair<const char*, QWidget*>> rows, int first) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(6);
        int r = first;
        for (const auto& [caption, box] : rows) {
            QLabel* l = NewCaption(this, "");
            l->setText(QString::fromUtf8(caption));
            l->setObjectName(QStringLiteral("lbl_") + box->objectName());
            captions_.push_back(l);
            AddCaptionRow(grid, r++, l, box);
        }
        grid->setRowStretch(r, 1);
        return grid;
    };
    QGridLayout* left = column({{"Inside Dia. (inches)", pid},
                                {"Outside Dia. (inches)", pod},
                                {"Wall Thickness(inches)", pwall},
                                {"Inside Area (sq.in.)", txt_area},
                                {"Weight (lbs./ft.)", pwt},
                                {"Threads per inch", pthd},
                                {"Thread Engagement", peng}},
                               1);
    lbl_size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_size->setBuddy(Combo1);
    left->addWidget(lbl_size, 0, 0);
    left->addWidget(Combo1, 0, 1);
    QGridLayout* right = column({{"Moment of Inertia", pi},
                                 {"Section Modulus", ps},
                                 {"Radius of Gyration", pr},
                                 {"Annular Area (sq.in)", txt_annular_area},
                                 {"Flange O.D.", pflange},
                                 {"Bolt Circle Diameter", pbc},
                                 {"Bolt Size", pbolt},
                                 {"Number of Bolts", pnumber}},
                                0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(28);
    columns->addLayout(left);
    columns->addLayout(right);

    QGridLayout* flowLeft = column({{"Gallons per Minute:", gpm}}, 0);
    QGridLayout* flowRight = column({{"Feet per Second:", fpm}}, 0);
    auto* flow = new QHBoxLayout;
    flow->setSpacing(28);
    flow->addLayout(flowLeft);
    flow->addLayout(flowRight);

    auto* controls = new QVBoxLayout;
    controls->setSpacing(12);
    controls->addLayout(columns);
    controls->addWidget(Line1);
    controls->addLayout(flow);
    controls->addWidget(Line2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2}) {
        b->setMinimumWidth(80);
        buttons->addWidget(b);
    }
    LayOutAboveButtons(this, controls, buttons, QMargins(16, 16, 16, 16), 12);
}

void Sched40::wireFields() {
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // Enter in the flow box writes the velocity and keeps the focus. No box selects its text on
    // arrival; Enter in a value box does nothing.
    FieldFilter::install(
        gpm, FieldKind::Plain, [this] { gpm_KeyPress(); }, AfterEnter::NoTab);
    FieldFilter::install(
        fpm, FieldKind::Plain, [this] { fpm_KeyPress(); }, AfterEnter::NoTab);
    for (QLineEdit* b : {pid, pod, pwall, txt_area, pwt, pthd, peng, pi, ps, pr, txt_annular_area, pflange,
                         pbc, pbolt, pnumber})
        FieldFilter::install(b, FieldKind::Plain, {}, AfterEnter::NoTab);
    SetTabOrder({Combo1,           pid,     pod, pwall, txt_area, pwt, pthd, peng,     pi,      ps, pr,
                 txt_annular_area, pflange, pbc, pbolt, pnumber,  gpm, fpm,  Command1, Command2});
}

void Sched40::Form_Load() {
    const Sched40Table table = ReadSched40(DataFilePath(kSched40File));
    rows = table.rows;
    pipe_row = 0;
    if (!rows.empty()) {
        {
            const QSignalBlocker block(Combo1);
            for (const Sched40Row& r : rows) Combo1->addItem(r.size);
            Combo1->setCurrentIndex(0);
        }
        Combo1_Click();
        ShowPipe();
    }
    const QString warning = Sched40Message(table);
    if (!warning.isEmpty()) Warn(this, warning);
}

void Sched40::Combo1_Click() {
    const int index = Combo1->currentIndex();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    pipe_row = index;
    ShowPipe();
}

void Sched40::ShowPipe() {
    if (pipe_row < 0 || pipe_row >= static_cast<int>(rows.size())) return;
    const Sched40Texts t = kvt::ShowPipe(rows[pipe_row], gpm->text());
    // The velocity box is emptied, not left with the velocity of another flow or size; a pick
    // does not beep for a flow box the user has not finished with.
    ResultWriter out;
    out.writeTexts({{pid, t.pid},
                    {pod, t.pod},
                    {txt_area, t.area},
                    {txt_annular_area, t.annular},
                    {pwall, t.rest[0]},
                    {pwt, t.rest[1]},
                    {pi, t.rest[2]},
                    {ps, t.rest[3]},
                    {pr, t.rest[4]},
                    {pthd, t.rest[5]},
                    {peng, t.rest[6]},
                    {pflange, t.rest[7]},
                    {pbc, t.rest[8]},
                    {pbolt, t.rest[9]},
                    {pnumber, t.rest[10]},
                    {fpm, t.fpm}},
                   false);
}

void Sched40::gpm_KeyPress() {
    if (pipe_row < 0 || pipe_row >= static_cast<int>(rows.size())) return;
    const QString v = PipeVelocityText(rows[pipe_row], gpm->text(), QStringLiteral("##.##"));
    ResultWriter out;
    out.writeTexts({{fpm, v}}, v.isEmpty());
}

void Sched40::fpm_KeyPress() {}

void Sched40::Command1_Click() { PrintSelf(); }

void Sched40::Command2_Click() { unloadSelf(); }

}  // namespace kvt
