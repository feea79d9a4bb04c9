// Fuzzes the saved input set loader three ways:
// - plain reading: any file gives one of the four outcomes with a report that agrees with it (a
//   damaged line within the file, values only for a file that reads), and every value read, written
//   again, reads back the same (blanks before a value written without quotes apart, which reading
//   always skips);
// - Load over a window of real controls answers as the reading does: refused with "Invalid data
//   file.", failed with one message naming the file (and the damaged line) and every control as it
//   was, or done with the values read and no message; a set saved after a load, loaded and saved
//   again, gives the same file;
// - a differential check: a set the window saves from a state the input chooses reads whole, and
//   the same set with one known line damaged either names a line at or after it (and loads
//   nothing), or reads every other line exactly as the intact set does.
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

#include "common/input_set.h"
#include "common/platform.h"
#include "fuzz_support.h"

namespace {

using kvt::InputSetContents;
using kvt::InputSetOutcome;
using kvt::fuzz::Check;
using Status = InputSetContents::Status;

const QString kTitle = QStringLiteral("TEST SET");

// What reading gives back for a value written as it is: the blanks before it are skipped.
QString ReadBack(const QString& s) {
    if (kvt::QuoteInputSetValue(s) != s) return s;
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    return s.mid(i);
}

// The report agrees with the outcome: values for every item only when the file reads, a damaged
// line within the file with a reason.
void CheckContents(const InputSetContents& c, size_t count, const QByteArray& bytes) {
    Check((c.status == Status::Ok) == !c.values.empty() || count == 0);
    if (c.status == Status::Ok) Check(c.values.size() == count && c.lines.size() == count);
    if (c.status == Status::Damaged) {
        Check(c.line >= 1 && c.line <= bytes.count('\n') + bytes.count('\r') + 2);
        Check(!c.fault.isEmpty());
    } else {
        Check(c.line == 0 && c.fault.isEmpty());
    }
}

// The lines a set of these values is written as, as CollectInputSetLines gives them.
std::vector<kvt::InputSetLine> LinesOf(const std::vector<kvt::InputSetItem>& items,
                                       const std::vector<std::optional<QString>>& values) {
    std::vector<kvt::InputSetLine> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool choice = items[i].kind == kvt::InputSetItem::Kind::Choice;
        if (!values[i]) {
            if (choice && items[i].style == kvt::ChoiceStyle::A) lines.push_back({items[i].label, {}, false});
            continue;
        }
        lines.push_back({items[i].label, *values[i], true});
    }
    return lines;
}

// Every kind of item a window describes, without widgets.
std::vector<kvt::InputSetItem> PlainItems() {
    std::vector<kvt::InputSetItem> items;
    items.push_back(kvt::Value(
        QStringLiteral("Text"), [] { return QString(); }, [](const QString&) { return true; }));
    items.push_back(kvt::Number(
        QStringLiteral("Position"), [] { return 0.0; }, [](int) { return true; },
        [](int n) { return n >= -1 && n < 10; }));
    items.push_back(kvt::Choice(QStringLiteral("Type"), kvt::ChoiceStyle::A,
                                {kvt::Option(
                                     QStringLiteral("Simple"), [] { return false; }, [] {}),
                                 kvt::Option(
                                     QStringLiteral("Rigid"), [] { return true; }, [] {})}));
    items.push_back(kvt::Choice(QStringLiteral("Ends"), kvt::ChoiceStyle::B,
                                {kvt::Option(
                                    QStringLiteral("Fixed"), [] { return false; }, [] {})}));
    items.push_back(kvt::Value(
        QStringLiteral("Last"), [] { return QString(); }, [](const QString&) { return true; }));
    return items;
}

void FuzzReading(const QByteArray& bytes) {
    static const std::vector<kvt::InputSetItem> all = PlainItems();
    for (size_t count : {size_t{0}, size_t{1}, size_t{3}, all.size()}) {
        const std::vector<kvt::InputSetItem> items(all.begin(), all.begin() + static_cast<qsizetype>(count));
        const InputSetContents c = kvt::ReadInputSet(bytes, kTitle, items);
        CheckContents(c, count, bytes);
        if (c.status != Status::Ok) continue;
        for (size_t i = 0; i < count; ++i)
            if (c.values[i]) Check(kvt::ApplyInputSetValue(items[i], *c.values[i]));
        const InputSetContents again =
            kvt::ReadInputSet(kvt::EncodeInputSet(kTitle, LinesOf(items, c.values)), kTitle, items);
        Check(again.status == Status::Ok);
        for (size_t i = 0; i < count; ++i)
            Check(again.values[i].has_value() == c.values[i].has_value() &&
                  (!c.values[i] || *again.values[i] == ReadBack(*c.values[i])));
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
    QCheckBox* keyway = new QCheckBox(&window);
    int wheel = 0;
    bool applying = false;
    int beforeApply = 0, afterRead = 0, afterLoad = 0;
    kvt::InputSet set;

    SetWindow() {
        list->addItems({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
        check->setTristate(true);
        keyway->setTristate(true);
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
                    wheel = n;
                    return true;
                },
                [](int n) { return n >= 0 && n <= 5; }),
            // Last: grayed, it ends the file with its label and a comma and no line end.
            kvt::CheckBox(QStringLiteral("Use SF"), kvt::ChoiceStyle::A, keyway),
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
        check->setCheckState(Qt::Unchecked);
        keyway->setCheckState(Qt::Checked);
        wheel = 0;
        beforeApply = afterRead = afterLoad = 0;
    }

    // The option group with nothing selected.
    void clearOptions() {
        for (QRadioButton* b : {simple, rigid}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }

    // Everything a load can change.
    QStringList state() const {
        return {text->text(),
                masked->text(),
                QString::number(list->currentIndex()),
                QString::number(simple->isChecked()),
                QString::number(rigid->isChecked()),
                QString::number(check->checkState()),
                QString::number(keyway->checkState()),
                QString::number(wheel)};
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

struct Fixture {
    QTemporaryDir dir;
    FuzzPlatform fake;
    SetWindow w;
    QString loaded = dir.filePath(QStringLiteral("loaded.dta"));
    QString saved = dir.filePath(QStringLiteral("saved.dta"));
};

Fixture& Shared() {
    static Fixture f;
    kvt::setPlatform(&f.fake);
    return f;
}

// Loads `bytes` into the window as the Load button does and checks the outcome against the
// reading; true when the set loaded.
bool LoadChecked(Fixture& f, const QByteArray& bytes) {
    SetWindow& w = f.w;
    Write(f.loaded, bytes);
    f.fake.messages = 0;
    f.fake.path = f.loaded;
    const QStringList before = w.state();
    const InputSetContents c = kvt::ReadInputSet(bytes, kTitle, w.set.items);
    const InputSetOutcome outcome = kvt::LoadInputSet(&w.window, w.set, f.dir.path());
    Check(!w.applying && w.beforeApply == w.afterRead);
    if (c.status != Status::Ok) {
        // Nothing applied, no hook run, one message.
        Check(w.state() == before && w.beforeApply == 0 && w.afterLoad == 0 && f.fake.messages == 1);
        Check(outcome ==
              (c.status == Status::WrongTitle ? InputSetOutcome::Refused : InputSetOutcome::Failed));
        if (c.status == Status::WrongTitle) Check(f.fake.lastMessage == kvt::kInvalidFileText);
        if (c.status == Status::Damaged)
            Check(f.fake.lastMessage.startsWith(QStringLiteral("loaded.dta, line %1: ").arg(c.line)));
        if (c.status == Status::Empty) Check(f.fake.lastMessage.startsWith(QStringLiteral("loaded.dta ")));
        return false;
    }
    Check(outcome == InputSetOutcome::Done && f.fake.messages == 0 && w.beforeApply == 1 && w.afterLoad == 1);
    // A box holds at most its maximum length (32767 characters unless the window says otherwise).
    if (c.values[0]) Check(w.text->text() == c.values[0]->left(w.text->maxLength()));
    if (c.values[1]) Check(w.masked->text() == c.values[1]->left(w.masked->maxLength()));
    return true;
}

// Saved, loaded and saved again: the second file is the first.
void CheckRoundTrip(Fixture& f) {
    SetWindow& w = f.w;
    f.fake.path = f.saved;
    Check(kvt::SaveInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    const QByteArray once = ReadAll(f.saved);
    Check(kvt::LoadInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    Check(kvt::SaveInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    const QByteArray twice = ReadAll(f.saved);
    Check(kvt::LoadInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    Check(kvt::SaveInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    // Reading skips the blanks before an unquoted value, so the first save may still lose them;
    // from then on the file is stable.
    Check(ReadAll(f.saved) == twice);
    Check(once.size() >= twice.size());
    Check(f.fake.messages == 0);
}

void FuzzLoad(const QByteArray& bytes) {
    Fixture& f = Shared();
    f.w.reset();
    if (LoadChecked(f, bytes)) CheckRoundTrip(f);
}

// ---- The differential check ----------------------------------------------------------------------

// The input taken a piece at a time.
class Input {
  public:
    explicit Input(const QByteArray& bytes) : bytes_(bytes) {}
    int byte() { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : 0; }
    // Text up to the next NUL, with no line end or double quote, so that it stays in its line.
    QByteArray text() {
        QByteArray out;
        while (pos_ < bytes_.size() && bytes_[pos_] != '\0') {
            const char c = bytes_[pos_++];
            if (c != '\r' && c != '\n' && c != '"') out += c;
        }
        ++pos_;
        return out;
    }

  private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// The window in a state the input chooses.
void ChooseState(SetWindow& w, Input& in) {
    w.reset();
    w.text->setText(QString::fromUtf8(in.text()));
    w.masked->setText(QString::fromLatin1(in.text()));
    w.list->setCurrentIndex(in.byte() % 4 - 1);
    switch (in.byte() % 3) {
        case 0:
            w.clearOptions();
            break;
        case 1:
            w.simple->setChecked(true);
            break;
        default:
            w.rigid->setChecked(true);
            break;
    }
    w.check->setCheckState(static_cast<Qt::CheckState>(in.byte() % 3));
    w.keyway->setCheckState(static_cast<Qt::CheckState>(in.byte() % 3));
    w.wheel = in.byte() % 6;
}

enum class Damage { ExtraField, DoubledComma, NoValue, Split, WrongLabel, Inserted, Replaced, Count };

// The set's line `k` (from 0, past the title) damaged, or `text` put in its place or before it;
// true for the damage that always makes the file damaged at that very line.
bool DamageLine(QList<QByteArray>& lines, qsizetype k, Damage d, const QByteArray& text) {
    const qsizetype comma = lines[k].indexOf(',');
    switch (d) {
        case Damage::ExtraField:
            lines[k] += ",9";
            return true;
        case Damage::DoubledComma:
            lines[k].insert(comma, ',');
            return true;
        case Damage::NoValue:
            lines[k] = lines[k].left(comma);
            return true;
        case Damage::Split:
            lines[k][comma] = '\n';
            return true;
        case Damage::WrongLabel:
            lines[k] = "Wrong" + lines[k].mid(comma);
            return true;
        case Damage::Inserted:
            lines.insert(k, text);
            return false;
        default:
            lines[k] = text;
            return false;
    }
}

void FuzzDifferential(const QByteArray& bytes) {
    Fixture& f = Shared();
    SetWindow& w = f.w;
    Input in(bytes);
    ChooseState(w, in);
    // Every set the window saves reads whole, and loads back.
    f.fake.path = f.loaded;
    f.fake.messages = 0;
    Check(kvt::SaveInputSet(&w.window, w.set, f.dir.path()) == InputSetOutcome::Done);
    const QByteArray set = ReadAll(f.loaded);
    const InputSetContents intact = kvt::ReadInputSet(set, kTitle, w.set.items);
    Check(intact.status == Status::Ok);

    // One line damaged (the values hold no line end, so a line of the file is a record).
    QList<QByteArray> lines = set.split('\n');
    if (lines.last().isEmpty()) lines.removeLast();  // after the final line end
    for (QByteArray& l : lines)
        if (l.endsWith('\r')) l.chop(1);
    if (lines.size() < 2) return;
    const qsizetype k = 1 + in.byte() % (lines.size() - 1);
    const auto d = static_cast<Damage>(in.byte() % static_cast<int>(Damage::Count));
    // A line of text (never a blank line, which reading passes over).
    QByteArray text = in.text();
    if (text.trimmed().isEmpty()) text.prepend('x');
    const bool alwaysDamaged = DamageLine(lines, k, d, text);
    const QByteArray damagedBytes = lines.join("\r\n") + "\r\n";
    const InputSetContents damaged = kvt::ReadInputSet(damagedBytes, kTitle, w.set.items);
    const int line = static_cast<int>(k) + 1;

    Check(damaged.status == Status::Ok || damaged.status == Status::Damaged);
    if (damaged.status == Status::Damaged) {
        Check(alwaysDamaged ? damaged.line == line : damaged.line >= line);
    } else {
        Check(!alwaysDamaged);
        // Every line but the damaged one reads as in the intact set.
        for (size_t i = 0; i < w.set.items.size(); ++i)
            if (intact.lines[i] != line && intact.values[i]) Check(damaged.values[i] == intact.values[i]);
    }
    // Through the window: nothing of a damaged set is applied.
    ChooseState(w, in);
    LoadChecked(f, damagedBytes);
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
    const QByteArray bytes = kvt::fuzz::Bytes(data, size);
    FuzzReading(bytes);
    FuzzLoad(bytes);
    FuzzDifferential(bytes);
    return 0;
}
