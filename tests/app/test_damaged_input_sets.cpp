// The saved input sets of every window with Save and Load, over the damaged forms a set takes on a
// disk or in an editor: an extra field, a doubled comma, a missing field, a line split in two, an
// inserted line, a wrong label, binary junk, an empty file, a named pipe and a link to an endless
// device. Each gives one message naming the file (and the damaged line) and applies nothing: every
// box, option and list of the window stays as it was before the load. The forms an editor leaves on
// a good set (LF or CR line ends, a byte-order mark, no final line end) load as the set itself.
// A set saved, loaded and saved again is the same file, byte for byte. Save writes only over a
// plain file or as a new name, and the sprocket's temporary script is never a link.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/input_set.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "mechanical/drives/sprocket_window.h"
#include "support/damaged_bytes.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kvt::test {
namespace {

// The windows with Save and Load: the window's name, the name its set is saved under, and the
// texts that give a window that opens with empty boxes a set that calculates.
struct SetWindow {
    const char* name;
    const char* file;
    std::vector<std::pair<QByteArray, QByteArray>> seed;
};

const SetWindow kWindows[] = {
    {"torsion", "torsion.dta", {}},
    {"linshaft", "linshaft.dta", {}},
    {"crit_spd", "critsped.dta", {}},
    {"columns2", "columns.dta", {}},
    {"beams", "beams.dta", {{"Span", "120"}, {"Load", "1000"}, {"I", "10"}, {"Z", "5"}, {"E", "29000000"}}},
    {"MOMENT_I", "moment.dta", {{"DIM1", "2"}, {"DIM2", "4"}}},
    {"V_BELT", "v_belt.dta", {}},
    {"CONVEYOR", "conveyor.dta", {}},
    {"BLOWERS", "blowers.dta", {}},
    {"flow_2", "fluidflo.dta", {{"Pipe ID", "2"}}},
    {"SAFEVENT", "safevent.dta", {}},
    {"convectn", "convectn.dta", {}},
    {"FlowCalc", "orifice.dta", {}},
};

// Everything a set could change: the text of every box, the state of every option and check box,
// and the position and text of every list, named by control.
QStringList Shown(const QWidget* w) {
    QStringList out;
    for (const QLineEdit* b : w->findChildren<QLineEdit*>()) out << b->objectName() + '=' + b->text();
    for (const QRadioButton* b : w->findChildren<QRadioButton*>())
        out << b->objectName() + (b->isChecked() ? "=on" : "=off");
    for (const QCheckBox* b : w->findChildren<QCheckBox*>())
        out << b->objectName() + '=' + QString::number(b->checkState());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        out << QStringLiteral("%1=%2:%3").arg(c->objectName()).arg(c->currentIndex()).arg(c->currentText());
    return out;
}

QPushButton* Button(const QWidget* w, const QString& caption) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Presses Save or Load with the file dialog answering `path`; the messages shown.
std::vector<ShownMessage> Press(TestRun& run, QWidget* w, const QString& caption, const QString& path,
                                int messages) {
    run.fake().messages.clear();
    run.fake().expectMessages(messages);
    run.fake().fileAnswers.push_back(path);
    Button(w, caption)->click();
    Settle();
    EXPECT_TRUE(run.fake().fileAnswers.empty());
    EXPECT_EQ(static_cast<int>(run.fake().messages.size()), messages);
    return run.fake().messages;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
}

// The set with the value of each labelled line replaced.
QByteArray Seeded(const QByteArray& set, const std::vector<std::pair<QByteArray, QByteArray>>& seed) {
    QList<QByteArray> lines = Lines(set);
    for (QByteArray& line : lines)
        for (const auto& [label, value] : seed)
            if (line.startsWith(label + ',')) line = label + ',' + value;
    return Join(lines);
}

// The set with every figure a box holds made half as large again: a second state of the window
// that differs from the saved one in every box that holds a figure. List positions (" 3 ") and
// option words are kept.
QByteArray Variant(const QByteArray& set) {
    QList<QByteArray> lines = Lines(set);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype comma = lines[i].indexOf(',');
        const QByteArray value = lines[i].mid(comma + 1);
        const std::optional<double> v = ReadNumberStrict(QString::fromLatin1(value));
        if (comma < 0 || value.startsWith(' ') || !v || *v == 0) continue;
        lines[i] = lines[i].left(comma + 1) + QByteArray::number(*v * 1.5, 'g', 10);
    }
    return Join(lines);
}

enum class Form {
    ExtraField,
    DoubledComma,
    MissingField,
    SplitLine,
    InsertedLine,
    WrongLabel,
    JunkAfterTitle,
    Empty,
    Junk,
    Fifo,
    DevZero,
    LfEnds,
    CrEnds,
    ByteOrderMark,
    NoFinalLineEnd,
    EveryEditorForm,
};

// What a load of the form does.
enum class Told {
    Line,         // one message naming the file and the damaged line; nothing applied
    File,         // one message naming the file; nothing applied
    InvalidFile,  // "Invalid data file."; nothing applied
    Nothing,      // loads as the intact set
};

struct FormRow {
    Form form;
    const char* name;
    Told told;
};

const FormRow kForms[] = {
    {Form::ExtraField, "an extra field", Told::Line},
    {Form::DoubledComma, "a doubled comma", Told::Line},
    {Form::MissingField, "a missing field", Told::Line},
    {Form::SplitLine, "a line split in two", Told::Line},
    {Form::InsertedLine, "an inserted line", Told::Line},
    {Form::WrongLabel, "a wrong label", Told::Line},
    {Form::JunkAfterTitle, "binary junk after the title", Told::Line},
    {Form::Empty, "an empty file", Told::File},
    {Form::Junk, "binary junk", Told::InvalidFile},
    {Form::Fifo, "a named pipe", Told::File},
    {Form::DevZero, "a link to /dev/zero", Told::File},
    {Form::LfEnds, "LF line ends", Told::Nothing},
    {Form::CrEnds, "CR line ends", Told::Nothing},
    {Form::ByteOrderMark, "a byte-order mark", Told::Nothing},
    {Form::NoFinalLineEnd, "no final line end", Told::Nothing},
    {Form::EveryEditorForm, "LF ends, a byte-order mark and no final line end", Told::Nothing},
};

// Puts the set in the form at `path`; the damaged line (from 1), or 0. False where the form cannot
// be made here.
bool PutDamaged(const QString& path, const QByteArray& set, Form form, int& line) {
    QList<QByteArray> lines = Lines(set);
    // An item's line in the middle of the set.
    const qsizetype i = 1 + (lines.size() - 1) / 2;
    const qsizetype comma = lines[i].indexOf(',');
    line = static_cast<int>(i) + 1;
    QFile::remove(path);
    switch (form) {
        case Form::ExtraField:
            lines[i] += ",9";
            break;
        case Form::DoubledComma:
            lines[i].insert(comma, ',');
            break;
        case Form::MissingField:
            lines[i] = lines[i].left(comma);
            break;
        case Form::SplitLine:
            lines[i][comma] = '\n';
            break;
        case Form::InsertedLine:
            lines.insert(i, "Inserted,1");
            break;
        case Form::WrongLabel:
            lines[i] = "Wrong" + lines[i].mid(comma);
            break;
        case Form::JunkAfterTitle:
            lines = {lines[0], Junk()};
            line = 2;
            break;
        case Form::Empty:
            Write(path, {});
            return true;
        case Form::Junk:
            Write(path, Junk());
            return true;
        case Form::Fifo:
#ifdef Q_OS_UNIX
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
            return false;
#endif
        case Form::DevZero:
#ifdef Q_OS_UNIX
            return QFile::link(QStringLiteral("/dev/zero"), path);
#else
            return false;
#endif
        case Form::LfEnds:
            Write(path, QByteArray(set).replace("\r\n", "\n"));
            return true;
        case Form::CrEnds:
            Write(path, QByteArray(set).replace("\r\n", "\r"));
            return true;
        case Form::ByteOrderMark:
            Write(path, "\xEF\xBB\xBF" + set);
            return true;
        case Form::NoFinalLineEnd:
            Write(path, set.chopped(2));
            return true;
        case Form::EveryEditorForm:
            Write(path, "\xEF\xBB\xBF" + QByteArray(set).replace("\r\n", "\n").chopped(1));
            return true;
    }
    Write(path, Join(lines));
    return true;
}

QWidget* Open(const char* name) { return OpenActive<QWidget>(QString::fromLatin1(name)); }

TEST(DamagedInputSets, EveryWindowLoadsAllOrNothing) {
    for (const SetWindow& sw : kWindows) {
        SCOPED_TRACE(sw.name);
        TestRun run;
        QWidget* w = Open(sw.name);
        const QString file = QString::fromLatin1(sw.file);
        const QString path = run.dataFolder() + file;

        // The set as the window saves it once it has calculated, and a second state of the window
        // loaded from its variant.
        Press(run, w, "Save", path, 0);
        Write(path, Seeded(ReadAll(path), sw.seed));
        Press(run, w, "Load", path, 0);
        Press(run, w, "Save", path, 0);
        const QByteArray set = ReadAll(path);
        const QString variantPath = run.writeDataFile("variant.dta", Variant(set));
        Press(run, w, "Load", variantPath, 0);
        const QStringList variant = Shown(w);

        // Save, load, save: the same file byte for byte; and the load showed the set, not the
        // variant.
        Press(run, w, "Load", path, 0);
        const QStringList intact = Shown(w);
        EXPECT_NE(intact, variant);
        Press(run, w, "Save", run.dataFolder() + "again.dta", 0);
        EXPECT_EQ(ReadAll(run.dataFolder() + "again.dta").toStdString(), set.toStdString());

        for (const FormRow& row : kForms) {
            SCOPED_TRACE(row.name);
            Press(run, w, "Load", variantPath, 0);
            ASSERT_EQ(Shown(w), variant);
            int line = 0;
            if (!PutDamaged(path, set, row.form, line)) continue;
            const std::vector<ShownMessage> told =
                Press(run, w, "Load", path, row.told == Told::Nothing ? 0 : 1);
            if (row.told == Told::Nothing) {
                EXPECT_EQ(Shown(w), intact);
                continue;
            }
            EXPECT_EQ(Shown(w), variant);  // nothing applied
            if (told.size() != 1) continue;
            const QString text = told[0].text;
            switch (row.told) {
                case Told::Line:
                    EXPECT_TRUE(text.startsWith(QStringLiteral("%1, line %2: ").arg(file).arg(line)) &&
                                text.endsWith(QStringLiteral(". Nothing was loaded.")))
                        << text.toStdString();
                    break;
                case Told::File:
                    EXPECT_TRUE(text.startsWith(file + u' ') &&
                                text.endsWith(QStringLiteral(", so nothing was loaded.")))
                        << text.toStdString();
                    break;
                default:
                    EXPECT_EQ(text, QStringLiteral("Invalid data file."));
                    break;
            }
        }
        UnloadWindow(QString::fromLatin1(sw.name));
        Settle();
    }
}

#ifdef Q_OS_UNIX
// What stands at a name, as lstat sees it: its kind and, for a link, where it points.
QString KindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("pipe");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("folder");
    if (S_ISCHR(st.st_mode)) return QStringLiteral("device");
    return QStringLiteral("file");
}

// Save over something that is no plain file: "Error writing data file.", and the thing, and what a
// link points to, left exactly as they were.
TEST(DamagedInputSets, SaveWritesOnlyAPlainFileOrANewName) {
    struct Target {
        const char* name;
        std::function<void(const QString& path, const QString& folder)> make;
    };
    const Target targets[] = {
        {"a named pipe",
         [](const QString& p, const QString&) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
        {"a link to /dev/zero", [](const QString& p, const QString&) { QFile::link("/dev/zero", p); }},
        {"a folder", [](const QString& p, const QString&) { QDir().mkpath(p); }},
        {"a link to a folder", [](const QString& p, const QString& f) { QFile::link(f, p); }},
        {"a link that leads nowhere",
         [](const QString& p, const QString& f) { QFile::link(f + "/elsewhere/set.dta", p); }},
        {"a link loop",
         [](const QString& p, const QString&) {
             QFile::link(p + ".2", p);
             QFile::link(p, p + ".2");
         }},
    };
    for (const SetWindow& sw : kWindows) {
        SCOPED_TRACE(sw.name);
        TestRun run;
        QWidget* w = Open(sw.name);
        const QString folder = run.appFolder();
        for (const Target& t : targets) {
            SCOPED_TRACE(t.name);
            const QString path = run.dataFolder() + "target.dta";
            t.make(path, folder);
            ASSERT_FALSE(PlainFileOrNewName(path));  // never reaches the device
            const QString before = KindAt(path);
            const QStringList folderBefore = QDir(folder).entryList(QDir::AllEntries | QDir::System);
            const std::vector<ShownMessage> told = Press(run, w, "Save", path, 1);
            if (told.size() == 1) {
                EXPECT_EQ(told[0].text, QStringLiteral("Error writing data file."));
            }
            EXPECT_EQ(KindAt(path), before);
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System), folderBefore);
            EXPECT_FALSE(QFileInfo::exists(folder + "/elsewhere"));
            QFile::remove(path + ".2");
            if (KindAt(path) == "folder")
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
            // No temporary file is left beside it.
            EXPECT_EQ(QDir(run.dataFolder()).entryList({"target.dta*"}, QDir::AllEntries | QDir::System),
                      QStringList());
        }
        EXPECT_EQ(KindAt("/dev/zero"), QStringLiteral("device"));
        UnloadWindow(QString::fromLatin1(sw.name));
        Settle();
    }
}

// The sprocket's temporary script is the program's own file: any link in its place is refused
// with the window's message naming it, and neither the link, what it points to nor the chosen file
// is touched.
TEST(DamagedInputSets, TheSprocketTemporaryScriptIsNeverALink) {
    struct Case {
        const char* name;
        bool loop;
        bool dangling;
    };
    const Case cases[] = {
        {"a link out of the data folder to a plain file", false, false},
        {"a link that leads nowhere", false, true},
        {"a link loop", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        const QString temp = run.dataFolder() + QStringLiteral("T-E-M-P.SCR");
        const QString outside = run.appFolder() + QStringLiteral("/outside.txt");
        QFile::remove(temp);
        if (c.loop) {
            ASSERT_TRUE(QFile::link(temp + ".2", temp));
            ASSERT_TRUE(QFile::link(temp, temp + ".2"));
        } else {
            if (!c.dangling) Write(outside, "keep me\r\n");
            ASSERT_TRUE(QFile::link(outside, temp));
        }
        const QString before = KindAt(temp);
        auto* w = OpenActive<SPROCKET>(QString::fromLatin1(SPROCKET::kName));
        EnterText(w->TXT_TEETH, "18");
        for (QPushButton* button : {w->BTN_END_VIEW, w->BTN_SIDE_VIEW}) {
            const QString chosen = run.appFolder() + QStringLiteral("/chosen.scr");
            run.fake().messages.clear();
            run.fake().fileAnswers.push_back(chosen);
            run.fake().expectMessage();
            button->click();
            Settle();
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(
                run.fake().messages[0].text,
                QStringLiteral("The script file %1 is a symbolic link, which the program does not write "
                               "or read through for its own file, so no script was written.")
                    .arg(QDir::toNativeSeparators(temp)));
            EXPECT_FALSE(QFile::exists(chosen));
            EXPECT_EQ(KindAt(temp), before);
            if (c.dangling) {
                EXPECT_EQ(KindAt(outside), QStringLiteral("nothing"));
            } else if (!c.loop) {
                EXPECT_EQ(ReadAll(outside), QByteArray("keep me\r\n"));
            }
        }
        EXPECT_EQ(w->END_VIEW_COMPLETED->text(), QStringLiteral("FAILED"));
        UnloadWindow(QString::fromLatin1(SPROCKET::kName));
        Settle();
    }
}
#endif

}  // namespace
}  // namespace kvt::test
