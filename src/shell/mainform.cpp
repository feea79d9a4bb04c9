#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "common/paths.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/help_file.h"
#include "shell/help_window.h"
#include "shell/splash_window.h"
#include "shell/startup_calc.h"
#include "shell/table_request.h"

namespace kvt {

namespace {

bool g_startupWindow = true;

const QString kSplash = QString::fromLatin1(Splash::kName);

// The strip's width: room for the caption bar and the menu bar only.
constexpr int kStripWidthTwips = 7800;

// 48 steps after the first caption: the animation takes a little under half a second.
constexpr int kCaptionStepMs = 9;

}  // namespace

void MAINFORM::setStartupWindowEnabled(bool on) { g_startupWindow = on; }

MAINFORM::MAINFORM(const std::vector<MenuItemDef>& menuTree)
    : ToolWindow(QString::fromLatin1(kName)), menuTree_(menuTree) {
    setHelpContextId(kContentsTopic);
    setWindowTitle(kMainCaption);
    // The strip stays up for the whole run: closing it from its title bar ends the program
    // (closeEvent), and the close never destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    createControls();
    layOut();
    wireFields();
}

void MAINFORM::createControls() {
    menu_bar_ = NewMenuStrip(this, "menu_bar");
    buildMenus();
    caption_timer_ = platform().createTimer();
}

void MAINFORM::layOut() {
    // The menu bar is the whole strip.
    QVBoxLayout* strip = Column(0, {});
    strip->setMenuBar(menu_bar_);
    setLayout(Inset(strip, QMargins()));
}

void MAINFORM::wireFields() {
    caption_timer_->setInterval(kCaptionStepMs);
    caption_timer_->setCallback([this] {
        if (caption_gap_ > 2) --caption_gap_;
        setWindowTitle(AnimationCaption(caption_gap_));
        if (caption_gap_ <= 2) caption_timer_->stop();
    });
}

MAINFORM::~MAINFORM() = default;

// ---------------------------------------------------------------------------------------------
// Menus

void MAINFORM::buildMenus() {
    for (const MenuItemDef& top : menuTree_) {
        QMenu* menu = menu_bar_->addMenu(top.caption);
        menu->setObjectName(top.name);
        menu->menuAction()->setObjectName(top.name);
        items_.insert(top.name, menu->menuAction());
        defs_.insert(menu->menuAction(), &top);
        addItems(menu, top.children);
    }
    items_.value(QStringLiteral("SI_Metric"))->setCheckable(true);
    items_.value(QStringLiteral("Imperial"))->setCheckable(true);
}

void MAINFORM::addItems(QMenu* menu, const std::vector<MenuItemDef>& defs) {
    menu->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshEnabled(menu); });
    for (const MenuItemDef& def : defs) {
        QAction* action = nullptr;
        if (def.kind == MenuKind::Submenu) {
            QMenu* sub = menu->addMenu(def.caption);
            sub->setObjectName(def.name);
            action = sub->menuAction();
            addItems(sub, def.children);
        } else {
            action = menu->addAction(def.caption);
            const MenuItemDef* s = &def;
            connect(action, &QAction::triggered, this, [this, s] { choose(*s); });
        }
        action->setObjectName(def.name);
        action->setProperty("helpContextId", def.helpId);
        if (def.hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
        items_.insert(def.name, action);
        defs_.insert(action, &def);
    }
    refreshEnabled(menu);
}

bool MAINFORM::itemAvailable(const MenuItemDef& def) const {
    if (def.hidden) return false;
    const WindowRegistry& reg = WindowRegistry::instance();
    if (def.name == QLatin1String("Keys"))
        return reg.knows(GENERAL().units_si ? FindTableItem(def.name)->viewer : def.target);
    if (def.kind == MenuKind::Show) return !reg.shownBy(def.name).isEmpty();
    if (def.kind == MenuKind::Submenu || def.target.isEmpty()) return true;
    return reg.knows(def.target);
}

void MAINFORM::refreshEnabled(QMenu* menu) {
    // An item lights up once the window it needs is part of the program; hidden items never do.
    for (QAction* action : menu->actions()) {
        if (const MenuItemDef* def = defs_.value(action)) action->setEnabled(itemAvailable(*def));
    }
}

void MAINFORM::choose(const MenuItemDef& def) {
    if (!itemAvailable(def)) return;
    switch (def.kind) {
        case MenuKind::Show:
            ShowWindow(WindowRegistry::instance().shownBy(def.name));
            return;
        case MenuKind::Table:
            requestTable(def.name);
            return;
        case MenuKind::Shape:
            requestShape(def);
            return;
        case MenuKind::Submenu:
            return;
        case MenuKind::Action:
            break;
    }
    static const QHash<QString, void (MAINFORM::*)()> handlers = {
        {QStringLiteral("SI_Metric"), &MAINFORM::SI_Metric_Click},
        {QStringLiteral("Imperial"), &MAINFORM::Imperial_Click},
        {QStringLiteral("mnu_set_printer"), &MAINFORM::mnu_set_printer_Click},
        {QStringLiteral("Exit"), &MAINFORM::Exit_Click},
        {QStringLiteral("calc"), &MAINFORM::calc_Click},
        {QStringLiteral("Keys"), &MAINFORM::Keys_Click},
        {QStringLiteral("PeriodicChart"), &MAINFORM::PeriodicChart_Click},
        {QStringLiteral("Index"), &MAINFORM::Index_Click},
        {QStringLiteral("About"), &MAINFORM::About_Click},
    };
    if (auto h = handlers.value(def.name)) (this->*h)();
}

void MAINFORM::requestTable(const QString& itemName) {
    if (const TableItem* row = FindTableItem(itemName))
        RequestTable(row->viewer, TableFileFor(*row, GENERAL().units_si), row->helpId);
}

void MAINFORM::requestShape(const MenuItemDef& def) {
    const ShapeItem* row = FindShapeItem(def.name);
    if (!row) return;
    WindowRegistry& reg = WindowRegistry::instance();
    if (reg.isLoading(def.target)) return;
    reg.unload(def.target);
    General& g = GENERAL();
    g.shape_section = row->section;
    g.shape_title = row->title;
    if (!row->material.isEmpty()) g.shape_material = row->material;
    reg.show(def.target);
}

QString MAINFORM::targetOf(const QString& itemName) const {
    const MenuItemDef* def = defs_.value(items_.value(itemName));
    return def ? def->target : QString();
}

bool MAINFORM::eventFilter(QObject* obj, QEvent* e) {
    // F1 on a highlighted menu item opens that item's topic, or the main window's.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(obj)) {
            int id = 0;
            if (QAction* a = menu->activeAction()) id = a->property("helpContextId").toInt();
            if (id == 0) id = helpContextId();
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            platform().openHelp(id);
            return true;
        }
    }
    return ToolWindow::eventFilter(obj, e);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void MAINFORM::Form_Load() {
    General& g = GENERAL();
    hide();
    setWindowTitle(kMainCaption);
    PutInTopLeftCorner(this);

    if (g.app_folder.isEmpty()) g.app_folder = QCoreApplication::applicationDirPath();
    g.app_folder = AppFolderFrom(g.app_folder);

    // Configuration file and data folder; every problem falls back to a usable folder and is
    // told once, so start-up never stops here.
    const StartupConfig cfg = ReadStartupConfig(g.app_folder);
    g.data_path = cfg.data_path;
    for (const QString& warning : cfg.warnings) Warn(nullptr, warning);

    InstallHelpHandler(g.app_folder + PathSeparator() + kHelpFileName);

    WindowRegistry& reg = WindowRegistry::instance();
    if (g_startupWindow && reg.knows(kSplash)) {
        reg.showModal(kSplash);
        reg.unload(kSplash);
    }

    // A missing or short unit file means U.S. units; start-up never writes it.
    setUnits(ReadUnitsSi(g.data_path));

    g.table_help_id = kContentsTopic;

    // The strip: kStripWidthTwips wide, and never narrower than its eight menus.
    const int width = std::max(Px(kStripWidthTwips), menu_bar_->sizeHint().width());
    SizeInTwips(this, Twips(width), Twips(menu_bar_->sizeHint().height()));
    show();
}

void MAINFORM::Form_Activate() {
    GENERAL().table_help_id = kContentsTopic;
    AnimateCaption();
}

void MAINFORM::AnimateCaption() {
    // Paced by the platform timer rather than a busy count, so the speed does not depend on the
    // processor and the caption bar is redrawn at each step.
    caption_gap_ = 50;
    setWindowTitle(AnimationCaption(caption_gap_));
    caption_timer_->start();
}

// ---------------------------------------------------------------------------------------------
// Unit system

void MAINFORM::setUnits(bool unitsSi) {
    GENERAL().units_si = unitsSi;
    items_.value(QStringLiteral("SI_Metric"))->setChecked(unitsSi);
    items_.value(QStringLiteral("Imperial"))->setChecked(!unitsSi);
    items_.value(kAlumChannels)->setVisible(!unitsSi);
    items_.value(kAlumAssocBeams)->setVisible(!unitsSi);
    items_.value(kAlumStandardBeams)->setVisible(unitsSi);
}

void MAINFORM::SI_Metric_Click() {
    setUnits(true);
    if (!WriteUnitsFile(GENERAL().data_path, true)) Warn(this, UnitsNotSavedMessage(GENERAL().data_path));
}

void MAINFORM::Imperial_Click() {
    setUnits(false);
    if (!WriteUnitsFile(GENERAL().data_path, false)) Warn(this, UnitsNotSavedMessage(GENERAL().data_path));
}

void MAINFORM::Exit_Click() {
    // Every window closes, this one included; its close must not end the program a second time.
    ending_ = true;
    platform().quit();
}

void MAINFORM::closeEvent(QCloseEvent* e) {
    // Without the strip there is no menu to go on with: closing it ends the program as File >
    // Exit does, every window closed with it.
    if (!ending_) Exit_Click();
    ToolWindow::closeEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Actions

void MAINFORM::mnu_set_printer_Click() {
    // A cancel is the user's choice and says nothing; a printer that could not be set up leaves a
    // line on the strip's own surface, no message box.
    if (platform().printerDialog(this, QStringLiteral("Select Printer")) != DialogResult::Failed) return;
    printed_ << QStringLiteral("An error occurred");
    update();
}

void MAINFORM::paintEvent(QPaintEvent* e) {
    ToolWindow::paintEvent(e);
    if (printed_.isEmpty()) return;
    QPainter p(this);
    const int lineHeight = fontMetrics().height();
    int y = menu_bar_->height() + fontMetrics().ascent();
    for (const QString& line : printed_) {
        p.drawText(0, y, line);
        y += lineHeight;
    }
}

void MAINFORM::calc_Click() {
    if (!platform().startCalculator()) Warn(this, QStringLiteral("No calculator program could be started."));
}

void MAINFORM::Keys_Click() {
    if (GENERAL().units_si)
        requestTable(QStringLiteral("Keys"));
    else
        ShowWindow(targetOf(QStringLiteral("Keys")));
}

void MAINFORM::PeriodicChart_Click() {
    setCursor(Qt::WaitCursor);
    ShowWindow(targetOf(QStringLiteral("PeriodicChart")));
    unsetCursor();
}

void MAINFORM::Index_Click() {
    General& g = GENERAL();
    g.table_help_id = kContentsTopic;
    setHelpContextId(g.table_help_id);
    // Opened directly: a key sent to the strip could land nowhere, since the strip holds no
    // control that takes the focus.
    platform().openHelp(helpContextId());
}

void MAINFORM::About_Click() {
    WindowRegistry& reg = WindowRegistry::instance();
    if (!reg.knows(kSplash)) return;
    GENERAL().about_mode = true;
    hide();
    reg.showModal(kSplash);
    show();
    raise();
    activateWindow();
}

}  // namespace kvt
