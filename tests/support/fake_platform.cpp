#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

namespace kvt::test {

class FakeTimer : public PlatformTimer {
  public:
    explicit FakeTimer(FakePlatform* owner) : owner_(owner) { owner_->timers_.push_back(this); }
    ~FakeTimer() override {
        auto& v = owner_->timers_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    void setInterval(int ms) override { interval_ = ms; }
    int interval() const override { return interval_; }
    void start() override {
        active_ = true;
        elapsed_ = 0;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }
    bool due() override {
        const bool d = active_ && due_;
        due_ = false;
        return d;
    }
    // Returns true when it fired. A timer of interval 0 (work queued until the handler in progress
    // has returned) fires at every step.
    bool step(int ms) {
        if (!active_ || interval_ < 0) return false;
        elapsed_ += ms;
        if (elapsed_ < interval_) return false;
        elapsed_ = 0;
        due_ = true;
        fire();
        return true;
    }

  private:
    FakePlatform* owner_;
    int interval_ = 0;
    int elapsed_ = 0;
    bool active_ = false;
    bool due_ = false;
};

FakePlatform::FakePlatform() : dir_(std::make_unique<QTemporaryDir>()) {}
FakePlatform::~FakePlatform() = default;

void FakePlatform::advance(int ms) {
    // Step in slices no longer than the shortest interval, so each timer fires as often as it would;
    // advance(0) runs the work queued on timers of interval 0 alone.
    do {
        int slice = ms;
        for (FakeTimer* t : timers_)
            if (t->isActive() && t->interval() > 0) slice = std::min(slice, t->interval());
        const std::vector<FakeTimer*> now = timers_;
        for (FakeTimer* t : now) {
            if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->step(slice);
        }
        ms -= slice;
    } while (ms > 0);
}

int FakePlatform::activeTimers() const {
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](FakeTimer* t) { return t->isActive(); }));
}

int FakePlatform::messageBox(QWidget*, const QString& text, int style, const QString& title) {
    messages.push_back({text, style, title});
    if (!messageAnswers.empty()) {
        const int a = messageAnswers.front();
        messageAnswers.pop_front();
        if (a != kFirstButton) return a;
    } else if (!answerUnexpectedMessages) {
        ADD_FAILURE() << "A message box the test did not expect: \"" << text.toStdString() << "\" (title \""
                      << title.toStdString() << "\", style " << style << ")";
    }
    switch (style & 0x0F) {
        case Msg::OkCancel:
            return Msg::Ok;
        case Msg::AbortRetryIgnore:
            return Msg::Abort;
        case Msg::YesNoCancel:
        case Msg::YesNo:
            return Msg::Yes;
        case Msg::RetryCancel:
            return Msg::Retry;
        default:
            return Msg::Ok;
    }
}

std::optional<QString> FakePlatform::NextFileAnswer() {
    if (fileAnswers.empty()) return std::nullopt;
    const bool chosen = fileAnswers.front().has_value();
    const QString path = fileAnswers.front().value_or(QString());
    fileAnswers.pop_front();
    if (!chosen) return std::nullopt;
    return path;
}

std::optional<QString> FakePlatform::openFileName(QWidget*, const FileDialogRequest& req) {
    openRequests.push_back(req);
    return NextFileAnswer();
}

std::optional<QString> FakePlatform::saveFileName(QWidget*, const FileDialogRequest& req) {
    saveRequests.push_back(req);
    std::optional<QString> path = NextFileAnswer();
    // As the real dialog does: a name typed without a suffix gets the request's own.
    if (path && !req.defaultSuffix.isEmpty() && QFileInfo(*path).suffix().isEmpty())
        *path += u'.' + req.defaultSuffix;
    return path;
}

QString FakePlatform::pdfPath() const { return dir_->filePath(QStringLiteral("printed.pdf")); }

QPrinter& FakePlatform::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfPath());
    }
    return *printer_;
}

DialogResult FakePlatform::printerDialog(QWidget*, const QString& title) {
    ++printerDialogs;
    printerDialogTitles.push_back(title);
    if (printerDialogFails) return DialogResult::Failed;
    return printerDialogAnswer ? DialogResult::Accepted : DialogResult::Cancelled;
}

void FakePlatform::quit() {
    ++quits;
    if (closeWindowsOnQuit) QApplication::closeAllWindows();
}

bool FakePlatform::startCalculator() {
    if (!calculatorAvailable) return false;
    ++calculatorStarts;
    return true;
}

std::unique_ptr<PlatformTimer> FakePlatform::createTimer() { return std::make_unique<FakeTimer>(this); }

}  // namespace kvt::test
