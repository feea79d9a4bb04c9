/*
 * Carries out the platform interface with Qt widgets: callers reach it through platform(), which
 * hands out an installed replacement or else one shared Qt object. Message boxes translate an
 * additive style number into Qt buttons and the pressed button back into an answer number, while
 * both file dialogs run through one helper that rewrites the filter string. State that outlives a
 * call is small: the installed platform, the help handler, the printer built on first use and the
 * flag that lets quitting happen once. Timers come as separate objects that can either fire from
 * the event loop or be polled by busy code.
 */
#include "common/platform.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include "common/window_parts.h"

namespace kvt {

namespace {
// Not owned: whoever installs a platform keeps it alive until another one, or nullptr, is
// installed.
Platform* g_installed = nullptr;
std::function<void(int)> g_helpHandler;

// Pairs a QTimer, which needs the event loop to fire, with an elapsed clock that due() can read
// while the loop is blocked. Both start together in start().
class QtTimer : public PlatformTimer {
  public:
    QtTimer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void start() override {
        timer_.start();
        since_.start();
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    // Inactive is tested first because the clock has no valid start before start() has run. With
    // an interval of 500 started at 0, a poll at 300 gives false and one at 650 gives true and
    // restarts the clock, so the next true comes from 1150 on. A late poll counts once, however
    // many intervals went by, and the QTimer's own schedule is left alone.
    bool due() override {
        if (!timer_.isActive() || since_.elapsed() < timer_.interval()) return false;
        since_.restart();
        return true;
    }

  private:
    QTimer timer_;
    QElapsedTimer since_;
};

// "Data files (*.dta)|*.dta|All Files (*.*)|*.*" -> Qt's "Data files (*.dta);;All Files (*)"
QStringList QtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in pairs, so a trailing label without patterns is dropped and an empty
    // filter gives an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        QString label = parts[i];
        const int paren = label.indexOf(u'(');
        // The label's own bracketed patterns are cut off, since the translated ones are appended
        // below: "Pictures (*.bmp;*.jpg)" with "*.bmp;*.jpg" becomes "Pictures (*.bmp *.jpg)".
        if (paren >= 0) label = label.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return out;
}

// The size a file dialog opens at.
constexpr QSize kFileDialogSize(800, 500);

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& req, bool save) {
    QFileDialog dlg(parent, req.title, req.startFolder);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !req.confirmOverwrite);
    const QStringList filters = QtFilters(req.filter);
    dlg.setNameFilters(filters);
    // With two filters, index 2 selects filters[1]; 0 or 3 selects nothing and leaves the dialog's
    // own choice.
    if (req.filterIndex >= 1 && req.filterIndex <= filters.size())
        dlg.selectNameFilter(filters[req.filterIndex - 1]);
    if (!req.defaultSuffix.isEmpty()) dlg.setDefaultSuffix(req.defaultSuffix);
    if (!req.offeredName.isEmpty()) dlg.selectFile(req.offeredName);
    // Room for the file list's name, size, type and date columns, within the screen.
    QSize size = kFileDialogSize;
    // On a screen with 1024 by 480 available the dialog opens at 800 by 480; with no screen at all
    // it keeps the full size.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dlg.resize(size);
    // The detail list's size, type and date columns as wide as their texts each time a folder has
    // been read, the names taking the rest of the width.
    auto* view = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dlg.findChild<QFileSystemModel*>();
    // A dialog without both children keeps its own column layout. The view is the connection's
    // context, so the resizing ends with the view it captures.
    if (view && model) {
        view->header()->setStretchLastSection(false);
        view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
            for (int c = 1; c < view->header()->count(); ++c) view->resizeColumnToContents(c);
        });
    }
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first();
}
}  // namespace

// The Qt object is built on the first call even when a replacement is installed, and lives until
// the program ends.
Platform& platform() {
    static QtPlatform qt;
    return g_installed ? *g_installed : qt;
}

void setPlatform(Platform* p) { g_installed = p; }

void SetHelpHandler(std::function<void(int)> handler) { g_helpHandler = std::move(handler); }

void Warn(QWidget* parent, const QString& text) {
    platform().messageBox(parent, text, Msg::OkOnly + Msg::Exclamation, kProductTitle);
}

// Constructor and destructor are defined here, where QPrinter is a complete type; the header only
// declares it, and the unique_ptr member needs the full type to delete it.
QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

// The style splits by masks: 52 is YesNo (4) plus Exclamation (48), so 52 & 0x70 gives 48 for the
// icon and 52 & 0x0F gives 4 for the buttons. Unknown icon bits show no icon, and unknown button
// bits show a lone OK.
int QtPlatform::messageBox(QWidget* parent, const QString& text, int style, const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    box.setText(text);
    switch (style & 0x70) {
        case Msg::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case Msg::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case Msg::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case Msg::Information:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    struct B {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<B> buttons;
    switch (style & 0x0F) {
        case Msg::OkCancel:
            buttons = {{QMessageBox::Ok, Msg::Ok}, {QMessageBox::Cancel, Msg::Cancel}};
            break;
        case Msg::AbortRetryIgnore:
            buttons = {{QMessageBox::Abort, Msg::Abort},
                       {QMessageBox::Retry, Msg::Retry},
                       {QMessageBox::Ignore, Msg::Ignore}};
            break;
        case Msg::YesNoCancel:
            buttons = {
                {QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}, {QMessageBox::Cancel, Msg::Cancel}};
            break;
        case Msg::YesNo:
            buttons = {{QMessageBox::Yes, Msg::Yes}, {QMessageBox::No, Msg::No}};
            break;
        case Msg::RetryCancel:
            buttons = {{QMessageBox::Retry, Msg::Retry}, {QMessageBox::Cancel, Msg::Cancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, Msg::Ok}};
            break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons) all |= b.button;
    box.setStandardButtons(all);
    // The first button listed for a style is the one Enter presses, so the order in the table
    // above matters. It is set after the standard buttons because it has to be one the box already
    // holds.
    box.setDefaultButton(buttons.front().button);
    // The box sizes itself to its text; a short message would cut its title short. A strut under
    // the rest of the box keeps it wide enough for the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(
            new QSpacerItem(CaptionBarWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
    const int pressed = box.exec();
    for (const B& b : buttons)
        if (pressed == b.button) return b.answer;
    // Reached when the result matches no listed button; the answer is then Cancel even for a style
    // such as YesNo that shows no such button.
    return (style & 0x0F) == Msg::OkOnly ? Msg::Ok : Msg::Cancel;
}

std::optional<QString> QtPlatform::openFileName(QWidget* parent, const FileDialogRequest& req) {
    return RunFileDialog(parent, req, false);
}

std::optional<QString> QtPlatform::saveFileName(QWidget* parent, const FileDialogRequest& req) {
    return RunFileDialog(parent, req, true);
}

// Created on first use and then kept, so what the printer dialog sets still holds for later
// callers.
QPrinter& QtPlatform::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

DialogResult QtPlatform::printerDialog(QWidget* parent, const QString& title) {
    QPrintDialog dlg(&printer(), parent);
    if (!title.isEmpty()) dlg.setWindowTitle(title);
    // The dialog writes its choices into the shared printer, so validity is checked only after it
    // was accepted.
    if (dlg.exec() != QDialog::Accepted) return DialogResult::Cancelled;
    return printer().isValid() ? DialogResult::Accepted : DialogResult::Failed;
}

bool QtPlatform::hasPrinters() { return !QPrinterInfo::availablePrinters().isEmpty(); }

void QtPlatform::setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
QString QtPlatform::clipboardText() { return QGuiApplication::clipboard()->text(); }
void QtPlatform::setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }
QImage QtPlatform::clipboardImage() { return QGuiApplication::clipboard()->image(); }
void QtPlatform::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtPlatform::beep() { QApplication::beep(); }

bool QtPlatform::startCalculator() {
#ifdef Q_OS_WIN
    const QStringList candidates = {QStringLiteral("calc.exe")};
#else
    const QStringList candidates = {"gnome-calculator", "kcalc",       "galculator", "qalculate-gtk",
                                    "mate-calc",        "speedcrunch", "xcalc"};
#endif
    // Tried in order of preference; a program that is not found, or is found but does not start,
    // passes the turn to the next.
    for (const QString& c : candidates) {
        const QString exe = QStandardPaths::findExecutable(c);
        if (!exe.isEmpty() && QProcess::startDetached(exe, {})) return true;
    }
    return false;
}

void QtPlatform::openHelp(int contextId) {
    if (g_helpHandler) g_helpHandler(contextId);
}

// The widget draws itself into the image, so windows lying over it and the desktop's frame do not
// appear. A null window gives a null image.
QImage QtPlatform::grabWindow(QWidget* window) {
    if (!window) return {};
    return window->grab().toImage();
}

void QtPlatform::postKey(int qtKey) {
    // The key goes to whichever widget has the focus when the event loop gets to it, so that a
    // Tab queued by a handler moves on from where the focus is after the handler has returned.
    QTimer::singleShot(0, qApp, [qtKey] {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        // The event carries no text, so it suits keys that act, like Tab or Return; a letter sent
        // this way would type nothing into a line edit.
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    });
}

std::unique_ptr<PlatformTimer> QtPlatform::createTimer() { return std::make_unique<QtTimer>(); }

void QtPlatform::quit() {
    // A window that ends the program as it closes asks again while every window closes.
    if (quitting_) return;
    // Set before the windows close, since their close handlers can call back into this method, and
    // never cleared. The exit follows whether or not each window agreed to close.
    quitting_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The target attribute permits this one instruction in a build that does not otherwise assume AVX.
// It must stay behind the run-time check below, because a processor without AVX would stop on an
// illegal instruction.
__attribute__((target("avx"))) static void ZeroUpperVectorHalves() { __builtin_ia32_vzeroupper(); }
void SettleProcessorAfterStartUp() {
    if (__builtin_cpu_supports("avx")) ZeroUpperVectorHalves();
}
#else
void SettleProcessorAfterStartUp() {}
#endif

}  // namespace kvt
