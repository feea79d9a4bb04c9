// Fuzzes the saved input set loader, first as plain reading and then as the Load button runs it
// over a window of real controls:
// - any file gives one of the four outcomes with values that agree with it, and every value can
//   be offered to every kind of item;
// - the values of a file that reads whole come back unchanged once written again (blanks before a
//   value written without quotes apart, which reading always skips);
// - Load answers as the reading does: refused with "Invalid data file.", failed with one message,
//   or done with every box holding the value read and no message;
// - a set saved after a load, loaded and saved again, gives the same file (Save and Load agree).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/input_set.h"
#include "common/platform.h"
#include "common/seq_reader.h"

namespace {

using kvt::InputSetContents;
using kvt::InputSetOutcome;

const QString kTitle = QStringLiteral("TEST SET");

void Check(bool ok) {
    if (!ok) std::abort();
}

// What reading gives back for a value written as it is: the blanks before it are skipped.
QString ReadBack(const QString& s) {
    if (kvt::QuoteInputSetValue(s) != s) return s;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    return s.mid(i);
}

void CheckContents(const InputSetContents& c, int count) {
    switch (c.status) {
        case InputSetContents::Status::Ok:
            Check(static_cast<int>(c.values.size()) == count);
            break;
        case InputSetContents::Status::Short:
            Check(static_cast<int>(c.values.size()) < count);
            break;
        case InputSetContents::Status::WrongTitle:
        case InputSetContents::Status::Unreadable:
            Check(c.values.empty());
            break;
    }
}

// Every kind of item a window describes, without widgets.
std::vector<kvt::InputSetItem> PlainItems() {
    std::vector<kvt::InputSetItem> items;
    items.push_back(kvt::Value(
        QStringLiteral("Text"), [] { return QString(); }, [](const QString&) { return true; }));
    items.push_back(kvt::Number(
        QStringLiteral("Position"), [] { return 0.0; }, [](int n) { return n >= -1 && n < 10; }));
    items.push_back(kvt::Choice(QStringLiteral("Type"), kvt::ChoiceStyle::A,
                                {kvt::Option(
                                     QStringLiteral("Simple"), [] { return false; }, [] {}),
                                 kvt::Option(
                                     QStringLiteral("Rigid"), [] { return true; }, [] {})}));
    return items;
}

void FuzzReading(const QByteArray& bytes) {
    static const std::vector<kvt::InputSetItem> items = PlainItems();
    // The file's own first field as the title (so that the values are read), and a title the
    // file rarely has (the refusal).
    kvt::SeqReader first(bytes);
    const QString ownTitle = first.field().value_or(QString());
    for (const QString& title : {ownTitle, kTitle}) {
        for (int count : {0, 1, 2, 3, 5, 8, 13, 40}) {
            const InputSetContents c = kvt::DecodeInputSet(bytes, title, count);
            CheckContents(c, count);
            for (const QString& v : c.values) {
                for (const auto& item : items) (void)kvt::ApplyInputSetValue(item, v);
                // A whole number is written back " n " and reads as the same number.
                if (const auto n = kvt::InputSetWholeNumber(v))
                    Check(kvt::InputSetWholeNumber(kvt::NumberWithBlanks(*n)) == n);
            }
            if (c.status != InputSetContents::Status::Ok || count == 0) continue;

            std::vector<kvt::InputSetLine> lines;
            for (const QString& v : c.values) lines.push_back({QStringLiteral("Label"), v, true});
            const InputSetContents again =
                kvt::DecodeInputSet(kvt::EncodeInputSet(kTitle, lines), kTitle, count);
            Check(again.status == InputSetContents::Status::Ok);
            for (int i = 0; i < count; ++i) Check(again.values[i] == ReadBack(c.values[i]));
        }
    }
}

// The dialogs answered from the fuzzer: the file to load or save, and every message counted.
class FuzzPlatform : public kvt::QtPlatform {
  public:
    QString path;
    int messages = 0;
    QString lastMessage;
    int messageBox(QWidget*, const QString& text, int, const QString&) override {
        ++messages;
        lastMessage = text;
        return kvt::Msg::Ok;
    }
    std::optional<QString> openFileName(QWidget*, const kvt::FileDialogRequest&) override { return path; }
    std::optional<QString> saveFileName(QWidget*, const kvt::FileDialogRequest&) override { return path; }
    void beep() override {}
};

// A window with one control of every kind a saved set holds.
struct SetWindow {
    QWidget window;
    QLineEdit* text = new QLineEdit(&window);
    QLineEdit* masked = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QGroupBox* group = new QGroupBox(&window);
    QRadioButton* simple = new QRadioButton(group);
    QRadioButton* rigid = new QRadioButton(group);
    QCheckBox* check = new QCheckBox(&window);
    int wheel = 0;
    bool applying = false;
    int beforeApply = 0, afterRead = 0, afterLoad = 0;
    kvt::InputSet set;

    SetWindow() {
        list->addItems({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
        set.title = kTitle;
        set.defaultFileName = QStringLiteral("test.dta");
        set.items = {
            kvt::Field(QStringLiteral("Span"), text),
            kvt::MaskedField(QStringLiteral("E"), masked, QStringLiteral("0.00")),
            kvt::ListPosition(QStringLiteral("List"), list, -1),
            kvt::Choice(
                QStringLiteral("Beam Type"), kvt::ChoiceStyle::A,
                {kvt::Option(QStringLiteral("Simple"), simple), kvt::Option(QStringLiteral("Rigid"), rigid)}),
            kvt::CheckBox(QStringLiteral("Keyway SF"), kvt::ChoiceStyle::B, check),
            kvt::Number(
                QStringLiteral("Wheel"), [this] { return static_cast<double>(wheel); },
                [this](int n) {
                    if (n < 0 || n > 5) return false;
                    wheel = n;
                    return true;
                }),
        };
        set.beforeApply = [this] {
            ++beforeApply;
            applying = true;
        };
        set.afterRead = [this](bool) {
            ++afterRead;
            applying = false;
        };
        set.afterLoad = [this] {
            ++afterLoad;
            return true;
        };
    }

    void reset() {
        text->setText(QStringLiteral("1"));
        masked->setText(QStringLiteral("2"));
        list->setCurrentIndex(0);
        simple->setChecked(true);
        check->setChecked(false);
        wheel = 0;
        beforeApply = afterRead = afterLoad = 0;
    }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
}

void FuzzLoad(const QByteArray& bytes) {
    static QTemporaryDir dir;
    static FuzzPlatform fake;
    static SetWindow w;
    kvt::setPlatform(&fake);
    const QString loaded = dir.filePath(QStringLiteral("loaded.dta"));
    const QString saved = dir.filePath(QStringLiteral("saved.dta"));
    Write(loaded, bytes);
    w.reset();
    fake.messages = 0;
    fake.path = loaded;

    const int count = static_cast<int>(w.set.items.size());
    const InputSetContents c = kvt::DecodeInputSet(bytes, kTitle, count);
    const InputSetOutcome outcome = kvt::LoadInputSet(&w.window, w.set, dir.path());
    Check(!w.applying && w.beforeApply == w.afterRead);
    switch (c.status) {
        case InputSetContents::Status::Unreadable:
            Check(outcome == InputSetOutcome::Failed && fake.messages == 1 && w.beforeApply == 0);
            return;
        case InputSetContents::Status::WrongTitle:
            Check(outcome == InputSetOutcome::Refused && fake.messages == 1 &&
                  fake.lastMessage == kvt::kInvalidFileText && w.beforeApply == 0);
            Check(w.text->text() == QLatin1String("1") && w.masked->text() == QLatin1String("2"));
            return;
        case InputSetContents::Status::Short:
            Check(outcome == InputSetOutcome::Failed && fake.messages == 1 && w.afterLoad == 0);
            return;
        case InputSetContents::Status::Ok:
            break;
    }
    if (outcome != InputSetOutcome::Done) {
        // Only a value the window cannot use fails a whole file: a list position or a number.
        Check(outcome == InputSetOutcome::Failed && fake.messages == 1 &&
              fake.lastMessage == kvt::kReadErrorText);
        return;
    }
    Check(fake.messages == 0 && w.beforeApply == 1 && w.afterLoad == 1);
    // A box holds at most its maximum length (32767 characters unless the window says otherwise).
    Check(w.text->text() == c.values[0].left(w.text->maxLength()) &&
          w.masked->text() == c.values[1].left(w.masked->maxLength()));

    // Saved, loaded and saved again: the second file is the first.
    fake.path = saved;
    Check(kvt::SaveInputSet(&w.window, w.set, dir.path()) == InputSetOutcome::Done);
    const QByteArray once = ReadAll(saved);
    fake.path = saved;
    Check(kvt::LoadInputSet(&w.window, w.set, dir.path()) == InputSetOutcome::Done);
    Check(kvt::SaveInputSet(&w.window, w.set, dir.path()) == InputSetOutcome::Done);
    const QByteArray twice = ReadAll(saved);
    Check(kvt::LoadInputSet(&w.window, w.set, dir.path()) == InputSetOutcome::Done);
    Check(kvt::SaveInputSet(&w.window, w.set, dir.path()) == InputSetOutcome::Done);
    // Reading skips the blanks before an unquoted value, so the first save may still lose them;
    // from then on the file is stable.
    Check(ReadAll(saved) == twice);
    Check(once.size() >= twice.size());
    Check(fake.messages == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_input_set";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzReading(bytes);
    FuzzLoad(bytes);
    return 0;
}
