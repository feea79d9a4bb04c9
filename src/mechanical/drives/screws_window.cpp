#include "mechanical/drives/screws_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/fields.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"

namespace kvt {

screws::screws() : KitWindow(kName, kHelpId) {
    setWindowTitle(QStringLiteral("Machine Screw Threads"));
    createControls();
    layOut();
    wireFields();
}

void screws::createControls() {
    Label1 = NewLabel(this, "Label1");
    Combo1 = NewCombo(this, "Combo1", kHelpId);
    Combo1->setMinimumWidth(110);
    Combo1->setMaxVisibleItems(kMaxThreadRows);
    Frame1 = NewOptionGroup(this, "Frame1", QStringLiteral("Thread Type"));
    Coarse = NewOption(Frame1, "Coarse", QStringLiteral("Coarse"), kHelpId);
    Fine = NewOption(Frame1, "Fine", QStringLiteral("Fine"), kHelpId);
    Coarse->setChecked(true);

    // The table's texts, to read and copy; nothing typed into them would mean anything.
    mdia = NewResultBox(this, "mdia", kHelpId, 150);
    tpi = NewResultBox(this, "tpi", kHelpId, 150);
    drill = NewResultBox(this, "drill", kHelpId, 150);
    flats = NewResultBox(this, "flats", kHelpId, 150);
    points = NewResultBox(this, "points", kHelpId, 150);
    Label6 = NewCaption(this, "Label6");
    Label2 = NewCaption(this, "Label2");
    Label3 = NewCaption(this, "Label3");
    Label4 = NewCaption(this, "Label4");
    Label5 = NewCaption(this, "Label5");
}

void screws::layOut() {
    // Left: the size list under its caption, and the series; right: the size's figures.
    QVBoxLayout* left = Column(6, {Label1, Combo1, Gap(12), Frame1, Stretch()});
    QGridLayout* grid = CaptionColumn(
        {{Label6, mdia}, {Label2, tpi}, {Label3, drill}, {Label4, flats}, {Label5, points}}, 10, 10);
    LayOutWindow(this, Row(28, {left, grid}), QMargins(16, 16, 16, 16));
}

void screws::wireFields() {
    boxes = {{mdia, &ShownThread::mdia},
             {tpi, &ShownThread::tpi},
             {drill, &ShownThread::drill},
             {flats, &ShownThread::flats},
             {points, &ShownThread::points}};
    OnUserPick(Combo1, this, &screws::Combo1_Click);
    OptionHandlers(this, {{Coarse, &screws::Coarse_Click}, {Fine, &screws::Fine_Click}});
    SetTabOrder({Combo1, Coarse, Fine, mdia, tpi, drill, flats, points});
}

bool screws::ownPopupActive() const {
    for (QWidget* w : {QApplication::activePopupWidget(), QApplication::activeWindow()})
        for (QWidget* p = w; p; p = p->parentWidget())
            if (p == this) return w != this;
    return false;
}

bool screws::event(QEvent* e) {
    // The list's drop-down may take the activation while it is up, and give it back as it closes:
    // that return is not the user coming back to the window, and must not replace the size just
    // picked by the first one.
    if (e->type() == QEvent::WindowDeactivate) popup_took_activation_ = ownPopupActive();
    if (e->type() == QEvent::WindowActivate && popup_took_activation_) {
        popup_took_activation_ = false;
        return QWidget::event(e);
    }
    return KitWindow::event(e);
}

void screws::Form_Activate() {
    Coarse->setFocus(Qt::OtherFocusReason);

    SetCaptions(si(), {{Label1, "Screw Size (in)", "Screw Size (mm)"},
                       {Label2, "Threads / inch", "Pitch (mm)"},
                       {Label6, "Major Dia (in)", "Major Dia (mm)"},
                       {Label3, "Tap Drill Size (in)", "Tap Drill Size (mm)"},
                       {Label4, "Hex Nut Flat-to-Flat (in)", "Hex Nut Flat-to-Flat (mm)"},
                       {Label5, "Hex Nut Point-to-Point (in)", "Hex Nut Point-to-Point (mm)"}});

    const QString name = ThreadFileName(si());
    GENERAL().table_file = name;
    DataFileReport report(name);
    const std::optional<std::vector<ThreadRow>> table = ReadThreadTable(DataFilePath(name), &report);
    rows_ = table.value_or(std::vector<ThreadRow>());

    Combo1->clear();
    for (const ThreadRow& row : rows_) Combo1->addItem(row.size);
    Combo1->setCurrentIndex(rows_.empty() ? -1 : 0);
    current_row_ = 1;
    showRow();

    // The table is read at every activation, but told once per load: the message box takes the
    // activation, and gives it back as it closes.
    if (!warned_) warned_ = TellDataFile(this, report, QStringLiteral("no thread size can be shown"));
}

void screws::Combo1_Click() {
    current_row_ = Combo1->currentIndex() + 1;
    showRow();
}

void screws::showRow() { boxes.write(ShowThreadRow(rows_, current_row_, Fine->isChecked()), false); }

}  // namespace kvt
