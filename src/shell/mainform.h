#pragma once
// The main window: a strip at the top-left of the screen holding the menu bar from which every
// tool window, reference table and shape browser is reached. Loading it brings the program up:
// configuration file, data folder, help file, start-up window and unit system.
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/platform.h"
#include "common/tool_window.h"
#include "shell/menu_items.h"

class QAction;
class QMenu;
class QMenuBar;

namespace kvt {

class MAINFORM : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "MAINFORM";

    // `menuTree`, the menus the strip shows (src/app/menu_tree.h), outlives the window.
    explicit MAINFORM(const std::vector<MenuItemDef>& menuTree);
    ~MAINFORM() override;

    void Form_Load() override;
    void Form_Activate() override;

    // The caption animation: the words close up from 50 blanks apart to 2, in about half a second.
    void AnimateCaption();

    // File menu.
    void SI_Metric_Click();
    void Imperial_Click();
    void mnu_set_printer_Click();
    void Exit_Click();
    // Math, Mechanical, Materials and Help actions. Keys (in U.S. units) and the periodic chart show
    // the window their item names as its target.
    void calc_Click();
    void Keys_Click();
    void PeriodicChart_Click();
    void Index_Click();
    void About_Click();

    QMenuBar* menuStrip() const { return menu_bar_; }
    // A menu item by its name (the QAction of a submenu for submenu entries), or nullptr.
    QAction* item(const QString& name) const { return items_.value(name); }
    // Text lines printed onto the window's own surface (the Set Printer failure line).
    const QStringList& printedLines() const { return printed_; }

    // Start-up step 6 shows the start-up window when one is registered; benchmarks of start-up
    // without it turn it off. On by default.
    static void setStartupWindowEnabled(bool on);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    void buildMenus();
    void addItems(QMenu* menu, const std::vector<MenuItemDef>& defs);
    void choose(const MenuItemDef& def);
    void requestTable(const QString& item);
    void requestShape(const MenuItemDef& def);
    // The window an item of the tree names as its target (the tree takes it from that window's
    // header); empty for an item the tree lacks.
    QString targetOf(const QString& item) const;
    void setUnits(bool unitsSi);
    void refreshEnabled(QMenu* menu);
    bool itemAvailable(const MenuItemDef& def) const;

    const std::vector<MenuItemDef>& menuTree_;
    QMenuBar* menu_bar_ = nullptr;
    QHash<QString, QAction*> items_;
    QHash<QAction*, const MenuItemDef*> defs_;
    std::unique_ptr<PlatformTimer> caption_timer_;
    int caption_gap_ = 2;
    QStringList printed_;
    bool ending_ = false;  // File > Exit or the close box is ending the program
};

}  // namespace kvt
