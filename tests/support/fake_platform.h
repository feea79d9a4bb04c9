#pragma once
// The scripted platform every window test installs: it answers dialogs from scripts, records
// what was shown, and lets tests step timers. Keys are posted for real, so focus roads work.
#include <QImage>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "common/platform.h"

class QPrinter;
class QTemporaryDir;

namespace kvt::test {

struct ShownMessage {
    QString text;
    int style = 0;
    QString title;
};

class FakeTimer;

class FakePlatform : public QtPlatform {
  public:
    FakePlatform();
    ~FakePlatform() override;

    // Message boxes the test expects, in the order they appear, each with the button that answers
    // it (kFirstButton: the box's first button, OK or Yes). A box that appears when none is left
    // to expect fails the running test at once, naming its text, and is answered with its first
    // button so that the test can go on.
    static constexpr int kFirstButton = 0;
    std::deque<int> messageAnswers;
    void expectMessage(int answer = kFirstButton) { messageAnswers.push_back(answer); }
    void expectMessages(int count, int answer = kFirstButton) {
        messageAnswers.insert(messageAnswers.end(), count, answer);
    }
    // For runs that press every button to see what happens (the sweep): a box nobody expected is
    // answered with its first button instead of failing the test.
    bool answerUnexpectedMessages = false;

    // File dialogs: answers are taken in order; with none left a dialog is cancelled.
    std::deque<std::optional<QString>> fileAnswers;
    bool printerDialogAnswer = true;  // false: the user cancels the printer dialog
    bool printerDialogFails = false;  // the printer dialog fails whatever the answer
    bool printersInstalled = false;
    bool calculatorAvailable = true;

    // Records.
    std::vector<ShownMessage> messages;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<int> helpTopics;
    int beeps = 0;
    int calculatorStarts = 0;
    int printerDialogs = 0;
    QStringList printerDialogTitles;
    int quits = 0;
    QString clipText;
    QImage clipImage;

    // Steps every active timer by `ms` milliseconds of simulated time, firing those that fall due. A
    // timer of interval 0 (work queued until the handler in progress has returned) fires at every
    // step: advance(0) runs that work alone.
    void advance(int ms);
    int activeTimers() const;

    // The last message's text, or empty.
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    int messageBox(QWidget* parent, const QString& text, int style, const QString& title) override;
    std::optional<QString> openFileName(QWidget* parent, const FileDialogRequest& req) override;
    std::optional<QString> saveFileName(QWidget* parent, const FileDialogRequest& req) override;
    QPrinter& printer() override;
    DialogResult printerDialog(QWidget* parent, const QString& title) override;
    bool hasPrinters() override { return printersInstalled; }
    void setClipboardText(const QString& text) override {
        clipText = text;
        clipImage = QImage();
    }
    QString clipboardText() override { return clipText; }
    void setClipboardImage(const QImage& image) override {
        clipImage = image;
        clipText.clear();
    }
    QImage clipboardImage() override { return clipImage; }
    void clearClipboard() override {
        clipText.clear();
        clipImage = QImage();
    }
    void beep() override { ++beeps; }
    bool startCalculator() override;
    void openHelp(int contextId) override { helpTopics.push_back(contextId); }
    std::unique_ptr<PlatformTimer> createTimer() override;
    // Counts; with closeWindowsOnQuit every window closes as in the program, though no event
    // loop ends.
    void quit() override;
    bool closeWindowsOnQuit = false;

    // Where the fake printer writes its PDF.
    QString pdfPath() const;

  private:
    std::optional<QString> NextFileAnswer();
    friend class FakeTimer;
    std::vector<FakeTimer*> timers_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace kvt::test
