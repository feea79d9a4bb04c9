#pragma once
// Everything modal or outside the program goes through this one interface: message boxes, file
// and printer dialogs, the printer, the clipboard, the beep, the desktop calculator, help topics,
// synthesised keys, window images, timers and ending the program. The program installs the Qt
// implementation; tests install a scripted fake that answers every dialog and records it.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QPrinter;
class QWidget;

namespace kvt {

// Message box styles and answers as the program's windows give them: buttons + icon.
namespace Msg {
// Buttons
constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
// Icons
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// Answers
constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace Msg

// The title every message box takes when its caller gives none.
inline const QString kAppTitle = QStringLiteral("Kestrand Volmar Tessix - v1.9");
// The title of warnings, questions and file errors.
inline const QString kProductTitle = QStringLiteral("Kestrand Volmar Tessix");

struct FileDialogRequest {
    QString title;
    QString filter;       // "Data files (*.dta)|*.dta|All Files (*.*)|*.*" (pairs separated by '|')
    int filterIndex = 1;  // 1-based
    QString startFolder;  // real path
    QString offeredName;  // file name offered in the name box
    bool confirmOverwrite = false;
    // Added to a name typed without one before the dialog checks for an existing file, so that
    // its overwrite question is asked about the file that will be written ("pdf", no dot).
    QString defaultSuffix;
};

// How a dialog that applies its own choices ended.
enum class DialogResult { Accepted, Cancelled, Failed };

// A timer that the platform drives, so that tests can step it without waiting.
class PlatformTimer {
  public:
    virtual ~PlatformTimer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setCallback(std::function<void()> cb) { callback_ = std::move(cb); }
    // For work that runs to its end without returning to the event loop, where no timer can fire
    // (a long search that repaints its window now and then): whether the interval has passed since
    // the timer started or was last found due; a due timer starts its interval again. The callback
    // does not run for it.
    virtual bool due() = 0;

  protected:
    void fire() {
        if (callback_) callback_();
    }

  private:
    std::function<void()> callback_;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // style = Msg::Buttons + Msg::Icon; an empty title shows kAppTitle. Returns a Msg::Answer.
    virtual int messageBox(QWidget* parent, const QString& text, int style, const QString& title) = 0;

    // A chosen real path, or nullopt on cancel.
    virtual std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& req) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& req) = 0;

    // The one printer of the whole run, the one File > Set Printer and Page Setup choose.
    virtual QPrinter& printer() = 0;
    // Shows the printer dialog on printer() under `title`. Failed: the dialog could not be shown
    // or left no usable printer.
    virtual DialogResult printerDialog(QWidget* parent, const QString& title) = 0;
    // True when a printer queue exists; otherwise printing goes to a PDF file.
    virtual bool hasPrinters() = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    virtual QImage clipboardImage() = 0;
    virtual void clearClipboard() = 0;

    virtual void beep() = 0;
    // Starts the desktop calculator without waiting; false when none could be started.
    virtual bool startCalculator() = 0;
    // Opens the help file at a topic (context id).
    virtual void openHelp(int contextId) = 0;

    // The image Print Screen would give of one window: the window's own grab.
    virtual QImage grabWindow(QWidget* window) = 0;

    // Posts a key (Qt::Key_Tab, Qt::Key_Return, Qt::Key_F1) to the widget that has the focus when
    // the key is delivered, after the current handler returns.
    virtual void postKey(int qtKey) = 0;

    virtual std::unique_ptr<PlatformTimer> createTimer() = 0;

    // Ends the program at once: every window closes, without questions.
    virtual void quit() = 0;
};

// Called once, as soon as the application object exists. On x86 processors the windowing
// library's start-up can leave the upper halves of the vector registers marked in use, and from
// then on every floating-point library call (cos, pow, log) of every calculation runs many times
// slower; this marks them clear again. Elsewhere it does nothing.
void SettleProcessorAfterStartUp();

// The platform in force. Until one is installed, the Qt implementation is used.
Platform& platform();
// Installs a platform (tests install their fake); nullptr restores the Qt implementation.
void setPlatform(Platform* p);

// Shortcuts for the common message kinds.
// A warning or file error: OK with an exclamation icon, titled "Kestrand Volmar Tessix".
void Warn(QWidget* parent, const QString& text);

}  // namespace kvt

namespace kvt {
// The Qt platform opens help topics through this handler, which the shell's help window installs.
void SetHelpHandler(std::function<void(int)> handler);
// The Qt platform's own implementation (the fake for tests derives from it for keys and timers).
class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;
    int messageBox(QWidget* parent, const QString& text, int style, const QString& title) override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& req) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& req) override;
    QPrinter& printer() override;
    DialogResult printerDialog(QWidget* parent, const QString& title) override;
    bool hasPrinters() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void setClipboardImage(const QImage& image) override;
    QImage clipboardImage() override;
    void clearClipboard() override;
    void beep() override;
    bool startCalculator() override;
    void openHelp(int contextId) override;
    QImage grabWindow(QWidget* window) override;
    void postKey(int qtKey) override;
    std::unique_ptr<PlatformTimer> createTimer() override;
    void quit() override;

  private:
    std::unique_ptr<QPrinter> printer_;
    bool quitting_ = false;
};
}  // namespace kvt
