#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include "common/input_set.h"
#include "common/platform.h"
#include "shell/general.h"
#include "support/test_run.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

using namespace kvt;
using kvt::test::TestRun;

namespace {

const QString kTitle = QStringLiteral("TEST SET");

// A small calculator with every kind of saved item: two boxes, a masked box, a style A group,
// a style B group, a check box and a list. Its option and check box handlers log what they see,
// so the order in which Load applies values shows.
class SetWindow : public QWidget {
  public:
    SetWindow() {
        txt_span = new QLineEdit(this);
        txt_e = new QLineEdit(this);
        txt_torque = new QLineEdit(this);
        auto* support = new QGroupBox(this);
        opt_simple = new QRadioButton(support);
        opt_rigid = new QRadioButton(support);
        opt_cant = new QRadioButton(support);
        auto* ends = new QGroupBox(this);
        opt_both_fixed = new QRadioButton(ends);
        opt_both_rounded = new QRadioButton(ends);
        chk_keyway = new QCheckBox(this);
        chk_keyway->setTristate(true);
        cmb_wheel = new QComboBox(this);
        cmb_wheel->addItems({"W1", "W2", "W3"});

        opt_simple->setChecked(true);
        opt_both_fixed->setChecked(true);
        chk_keyway->setChecked(true);
        cmb_wheel->setCurrentIndex(0);

        // Code and user selections run the same handler, once per change.
        auto logOption = [this](QRadioButton* b, const QString& word) {
            connect(b, &QRadioButton::toggled, this, [this, word](bool on) {
                if (on) log << word + " span=" + txt_span->text() + " torque=" + txt_torque->text();
            });
        };
        logOption(opt_simple, "Simple");
        logOption(opt_rigid, "Rigid");
        logOption(opt_cant, "Cantilevered");
        logOption(opt_both_fixed, "Both fixed");
        logOption(opt_both_rounded, "Both rounded");
        connect(chk_keyway, &QCheckBox::toggled, this,
                [this](bool on) { log << (on ? "keyway on" : "keyway off"); });

        inputSet.title = kTitle;
        inputSet.defaultFileName = "test.dta";
        inputSet.loadDialogTitle = "Load data file...";
        inputSet.items = {
            Field("Span", txt_span),
            MaskedField("E", txt_e, "#"),
            Choice(
                "Beam Type", ChoiceStyle::A,
                {Option("Simple", opt_simple), Option("Rigid", opt_rigid), Option("Cantilevered", opt_cant)}),
            Choice("End conditions", ChoiceStyle::B,
                   {Option("Both fixed", opt_both_fixed), Option("Both rounded", opt_both_rounded)}),
            CheckBox("Keyway SF", ChoiceStyle::A, chk_keyway),
            ListPosition("Wheel", cmb_wheel, 0),
            Field("Torque", txt_torque),
        };
        inputSet.beforeApply = [this] { log << "before"; };
        inputSet.afterRead = [this](bool complete) { log << (complete ? "read all" : "read stopped"); };
        inputSet.afterLoad = [this] {
            ++recalcs;
            return true;
        };
    }

    // Every option of both groups unselected, as a window may show them before a first choice.
    void clearOptions() {
        for (QRadioButton* b : {opt_simple, opt_rigid, opt_cant, opt_both_fixed, opt_both_rounded}) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }

    // The window's whole saved state as one text, for comparing before and after.
    QString state() const {
        QStringList s = {txt_span->text(), txt_e->text(), txt_torque->text()};
        for (QRadioButton* b : {opt_simple, opt_rigid, opt_cant, opt_both_fixed, opt_both_rounded})
            s << (b->isChecked() ? "1" : "0");
        s << QString::number(chk_keyway->checkState()) << QString::number(cmb_wheel->currentIndex());
        return s.join('|');
    }

    QLineEdit *txt_span, *txt_e, *txt_torque;
    QRadioButton *opt_simple, *opt_rigid, *opt_cant, *opt_both_fixed, *opt_both_rounded;
    QCheckBox* chk_keyway;
    QComboBox* cmb_wheel;
    InputSet inputSet;
    QStringList log;
    int recalcs = 0;
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

const QByteArray kFullSet =
    "TEST SET\r\nSpan,120\r\nE,29000000\r\nBeam Type,Cantilevered\r\nEnd conditions,Both rounded\r\n"
    "Keyway SF,No\r\nWheel, 2 \r\nTorque,45\r\n";

}  // namespace

TEST(InputSet, WritesTheExactBytesOfEveryItemKind) {
    struct Case {
        const char* name;
        std::function<void(SetWindow&)> setup;
        QByteArray bytes;
    };
    const std::vector<Case> cases = {
        {"every item set",
         [](SetWindow& w) {
             w.txt_span->setText("120");
             w.txt_e->setText("29000000.4");
             w.opt_cant->setChecked(true);
             w.opt_both_rounded->setChecked(true);
             w.chk_keyway->setChecked(false);
             w.cmb_wheel->setCurrentIndex(2);
             w.txt_torque->setText("45");
         },
         kFullSet},
        {"empty boxes, a zero through '#', texts kept as typed",
         [](SetWindow& w) {
             w.txt_span->setText(" 1.50 abc");
             w.txt_e->setText("0");
         },
         "TEST SET\r\nSpan, 1.50 abc\r\nE,\r\nBeam Type,Simple\r\nEnd conditions,Both fixed\r\n"
         "Keyway SF,Yes\r\nWheel, 0 \r\nTorque,\r\n"},
        {"nothing selected: style A runs on, style B writes no line, a grayed box no word",
         [](SetWindow& w) {
             w.clearOptions();
             w.chk_keyway->setCheckState(Qt::PartiallyChecked);
             w.cmb_wheel->setCurrentIndex(-1);  // no entry: the list's fallback position
         },
         "TEST SET\r\nSpan,\r\nE,\r\nBeam Type,Keyway SF,Wheel, 0 \r\nTorque,\r\n"},
    };
    for (const Case& c : cases) {
        SetWindow w;
        c.setup(w);
        EXPECT_EQ(EncodeInputSet(kTitle, CollectInputSetLines(w.inputSet.items)), c.bytes) << c.name;
    }
    EXPECT_EQ(NumberWithBlanks(3), " 3 ");
    EXPECT_EQ(NumberWithBlanks(-1), "-1 ");
}

TEST(InputSet, SaveAsksWithTheDialogSettingsAndWritesTheFile) {
    TestRun run(false);
    SetWindow w;
    w.txt_span->setText("120");
    w.txt_e->setText("29000000.4");
    w.opt_cant->setChecked(true);
    w.opt_both_rounded->setChecked(true);
    w.chk_keyway->setChecked(false);
    w.cmb_wheel->setCurrentIndex(2);
    w.txt_torque->setText("45");
    // A name typed without an extension is used as typed.
    const QString path = run.dataFolder() + "noext";
    run.fake().fileAnswers.push_back(path);

    EXPECT_EQ(SaveInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done);

    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    const FileDialogRequest& req = run.fake().saveRequests[0];
    EXPECT_EQ(req.title, "Save as...");
    EXPECT_EQ(req.filter, "Data files (*.dta)|*.dta|All Files (*.*)|*.*");
    EXPECT_EQ(req.filterIndex, 1);
    EXPECT_EQ(QDir(req.startFolder).canonicalPath(), QDir(run.dataFolder()).canonicalPath());
    EXPECT_EQ(req.offeredName, "test.dta");
    EXPECT_TRUE(req.confirmOverwrite);
    EXPECT_EQ(ReadAll(path), kFullSet);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(InputSet, RoundTripRestoresEveryItemAndRunsHandlersInFileOrder) {
    TestRun run(false);
    const QString path = run.dataFolder() + "set.dta";
    SetWindow saved;
    saved.txt_span->setText("120");
    saved.txt_e->setText("");  // empty boxes come back empty
    saved.opt_cant->setChecked(true);
    saved.opt_both_rounded->setChecked(true);
    saved.chk_keyway->setChecked(false);
    saved.cmb_wheel->setCurrentIndex(2);
    saved.txt_torque->setText("");
    run.fake().fileAnswers.push_back(path);
    ASSERT_EQ(SaveInputSet(&saved, saved.inputSet, GENERAL().data_path), InputSetOutcome::Done);

    SetWindow w;
    w.txt_e->setText("7");
    w.txt_torque->setText("99");
    w.log.clear();
    run.fake().fileAnswers.push_back(path);
    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done);

    EXPECT_EQ(w.state(), saved.state());
    EXPECT_EQ(w.recalcs, 1);
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data file...");
    // Each handler ran once, seeing the items before it restored and those after it not yet read.
    EXPECT_EQ(w.log, QStringList({"before", "Cantilevered span=120 torque=99",
                                  "Both rounded span=120 torque=99", "keyway off", "read all"}));
    EXPECT_TRUE(run.fake().messages.empty());

    // Loading the same file again selects nothing new, so no handler runs.
    w.log.clear();
    run.fake().fileAnswers.push_back(path);
    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done);
    EXPECT_EQ(w.log, QStringList({"before", "read all"}));
}

TEST(InputSet, ValuesWithCommasAndQuotesComeBackWhole) {
    TestRun run(false);
    const QString path = run.dataFolder() + "set.dta";
    const QStringList texts = {
        "1,5", "\"quoted\" start", "  \"after blanks", "in\"side", "a, \"b\", c", "Ω µ", "Ã© 5"};
    for (const QString& text : texts) {
        SetWindow saved;
        saved.txt_span->setText(text);
        saved.txt_torque->setText("45");
        run.fake().fileAnswers.push_back(path);
        ASSERT_EQ(SaveInputSet(&saved, saved.inputSet, GENERAL().data_path), InputSetOutcome::Done);

        SetWindow w;
        run.fake().fileAnswers.push_back(path);
        EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done)
            << text.toStdString();
        EXPECT_EQ(w.txt_span->text(), text);
        EXPECT_EQ(w.txt_torque->text(), "45") << "later lines kept their places after " << text.toStdString();
    }
    // Only values that need it are quoted; the rest are written as they are.
    EXPECT_EQ(QuoteInputSetValue("1,5"), "\"1,5\"");
    EXPECT_EQ(QuoteInputSetValue("\"x\""), "\"\"\"x\"\"\"");
    EXPECT_EQ(QuoteInputSetValue("in\"side"), "in\"side");
    EXPECT_EQ(QuoteInputSetValue(" 3 "), " 3 ");
}

TEST(InputSet, ReadingChecksEveryRecordAgainstTheItems) {
    using Status = InputSetContents::Status;
    using V = std::optional<QString>;
    const V none;
    const std::vector<V> full = {"120", "29000000", "Cantilevered", "Both rounded", "No", "2 ", "45"};
    struct Case {
        const char* name;
        QByteArray bytes;
        Status status;
        int line;               // the damaged line
        QString fault;          // its fault
        std::vector<V> values;  // the values of a file that reads
    };
    const std::vector<Case> cases = {
        {"the file as written", kFullSet, Status::Ok, 0, {}, full},
        {"LF line ends, a byte-order mark, blank lines",
         "\xEF\xBB\xBF"
         "TEST SET\nSpan,120\n\n  \nE,29000000\nBeam Type,Cantilevered\nEnd conditions,Both rounded\n"
         "Keyway SF,No\nWheel, 2 \nTorque,45\n\n",
         Status::Ok,
         0,
         {},
         full},
        {"nothing selected, as written: style A runs on, style B has no line",
         "TEST SET\r\nSpan,\r\nE,\r\nBeam Type,Keyway SF,Wheel, 0 \r\nTorque,\r\n",
         Status::Ok,
         0,
         {},
         {"", "", none, none, none, "0 ", ""}},
        {"lines counted past a quoted value over two lines",
         QByteArray(kFullSet).replace("Span,120", "Span,\"1\r\n2\"").replace("E,29", "E,,29"),
         Status::Damaged,
         4,
         "3 fields where 2 are expected",
         {}},
        {"blanks before the title and a quoted value over two lines",
         "   TEST SET\r\nSpan,\"1,\r\n2\"\r\nE,\r\nBeam Type,Simple\r\nKeyway "
         "SF,Yes\r\nWheel,1\r\nTorque,x\r\n",
         Status::Ok,
         0,
         {},
         {"1,\r\n2", "", "Simple", none, "Yes", "1", "x"}},
        {"no final line end after an empty value",
         "TEST SET\r\nSpan,1\r\nE,2\r\nBeam Type,Simple\r\nKeyway SF,Yes\r\nWheel,1\r\nTorque,",
         Status::Ok,
         0,
         {},
         {"1", "2", "Simple", none, "Yes", "1", ""}},
        {"title in lower case",
         QByteArray(kFullSet).replace("TEST SET", "test set"),
         Status::WrongTitle,
         0,
         {},
         {}},
        {"an empty file", "", Status::Empty, 0, {}, {}},
        {"a field after the title",
         QByteArray(kFullSet).replace("TEST SET", "TEST SET,x"),
         Status::Damaged,
         1,
         "2 fields where 1 is expected",
         {}},
        {"an extra field",
         QByteArray(kFullSet).replace("Torque,45", "Torque,45,9"),
         Status::Damaged,
         8,
         "3 fields where 2 are expected",
         {}},
        {"a line of a hundred commas more",
         QByteArray(kFullSet).replace("Torque,45", "Torque,45" + QByteArray(100, ',')),
         Status::Damaged,
         8,
         "102 fields where 2 are expected",
         {}},
        {"ten thousand blank lines",
         QByteArray(kFullSet).replace("E,29", QByteArray(10000, '\n') + "E,29"),
         Status::Ok,
         0,
         {},
         full},
        {"a doubled comma",
         QByteArray(kFullSet).replace("E,29", "E,,29"),
         Status::Damaged,
         3,
         "3 fields where 2 are expected",
         {}},
        {"a doubled comma after a style A label",
         QByteArray(kFullSet).replace("Type,Cant", "Type,,Cant"),
         Status::Damaged,
         4,
         "3 fields where 2 are expected",
         {}},
        {"a split line",
         QByteArray(kFullSet).replace("E,29000000", "E\r\n29000000"),
         Status::Damaged,
         3,
         "1 field where 2 are expected",
         {}},
        {"an inserted line",
         QByteArray(kFullSet).replace("E,", "Extra,1\r\nE,"),
         Status::Damaged,
         3,
         "\"Extra\" where the label \"E\" is expected",
         {}},
        {"a label shifted by a line left out",
         QByteArray(kFullSet).replace("E,29000000\r\n", ""),
         Status::Damaged,
         3,
         "\"Beam Type\" where the label \"E\" is expected",
         {}},
        {"a word that is no option",
         QByteArray(kFullSet).replace("Cantilevered", "cantilevered"),
         Status::Damaged,
         4,
         "\"Beam Type\" holds \"cantilevered\", which is not one of its options",
         {}},
        {"a style B line with no word",
         QByteArray(kFullSet).replace("Both rounded", ""),
         Status::Damaged,
         5,
         "\"End conditions\" holds \"\", which is not one of its options",
         {}},
        {"a check box word",
         QByteArray(kFullSet).replace("Keyway SF,No", "Keyway SF,Maybe"),
         Status::Damaged,
         6,
         "\"Keyway SF\" holds \"Maybe\", which is not one of its options",
         {}},
        {"a position the list lacks",
         QByteArray(kFullSet).replace(" 2 ", " 7 "),
         Status::Damaged,
         7,
         "\"Wheel\" holds \"7\", which is no position of its list",
         {}},
        {"a position that is no number",
         QByteArray(kFullSet).replace(" 2 ", "two"),
         Status::Damaged,
         7,
         "\"Wheel\" holds \"two\", which is not a whole number",
         {}},
        {"ends early",
         "TEST SET\r\nSpan,8\r\nE,9\r\nBeam Type,Rigid\r\n",
         Status::Damaged,
         5,
         "the file ends where the line \"Keyway SF\" is expected",
         {}},
        {"a line after the last",
         kFullSet + "Torque,45\r\n",
         Status::Damaged,
         9,
         "a line after the last line of the set",
         {}},
    };
    SetWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InputSetContents got = ReadInputSet(c.bytes, kTitle, w.inputSet.items);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.line, c.line);
        EXPECT_EQ(got.fault, c.fault);
        EXPECT_EQ(got.values, c.values);
    }
}

TEST(InputSet, LoadRefusesAWrongTitleAndChangesNothing) {
    TestRun run(false);
    SetWindow w;
    w.txt_span->setText("5");
    w.log.clear();
    const QString before = w.state();
    QByteArray lower = kFullSet;
    lower.replace("TEST SET", "test set");
    run.fake().fileAnswers.push_back(run.writeDataFile("lower.dta", lower));
    run.fake().expectMessage();

    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Refused);

    EXPECT_EQ(w.state(), before);
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(w.recalcs, 0);
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly);
    EXPECT_EQ(run.fake().messages[0].title, kAppTitle);
}

// A file that cannot be loaded, for whatever reason, changes nothing: no box, option, list or hook
// is touched, and one message names the file (and the damaged line).
TEST(InputSet, LoadFailuresChangeNothing) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool missing;  // no file at all
        QString message;
    };
    const std::vector<Case> cases = {
        {"file ends early", "TEST SET\r\nSpan,8\r\nE,9\r\nBeam Type,Rigid\r\n", false,
         "bad.dta, line 5: the file ends where the line \"Keyway SF\" is expected. Nothing was loaded."},
        {"list position the list lacks", QByteArray(kFullSet).replace(" 2 ", " 7 "), false,
         "bad.dta, line 7: \"Wheel\" holds \"7\", which is no position of its list. Nothing was loaded."},
        {"a word in lower case", QByteArray(kFullSet).replace("Both rounded", "both rounded"), false,
         "bad.dta, line 5: \"End conditions\" holds \"both rounded\", which is not one of its options. "
         "Nothing was loaded."},
        {"an extra field in the last line", QByteArray(kFullSet).replace("Torque,45", "Torque,45,9"), false,
         "bad.dta, line 8: 3 fields where 2 are expected. Nothing was loaded."},
        {"empty file", "", false, "bad.dta holds no record, so nothing was loaded."},
        {"missing file", "", true, "nothere.dta cannot be read, so nothing was loaded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run(false);
        SetWindow w;
        w.txt_span->setText("old");
        w.txt_e->setText("old");
        w.txt_torque->setText("old");
        w.log.clear();
        const QString before = w.state();
        const QString path =
            c.missing ? run.dataFolder() + "nothere.dta" : run.writeDataFile("bad.dta", c.bytes);
        run.fake().fileAnswers.push_back(path);
        run.fake().expectMessage();

        EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Failed);

        EXPECT_EQ(w.state(), before);
        EXPECT_TRUE(w.log.isEmpty());  // no hook and no handler ran
        EXPECT_EQ(w.recalcs, 0);
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text, c.message);
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    }
}

TEST(InputSet, AFailingRecalculationAfterLoadIsAReadError) {
    TestRun run(false);
    SetWindow w;
    w.inputSet.afterLoad = [] { return false; };
    run.fake().fileAnswers.push_back(run.writeDataFile("set.dta", kFullSet));
    run.fake().expectMessage();
    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Failed);
    EXPECT_EQ(w.txt_torque->text(), "45");  // the loaded texts stay
    EXPECT_EQ(run.fake().lastMessage(), "Error reading data file.");
}

TEST(InputSet, DeferredItemsApplyAfterEveryLineAndHooksSeeTheChosenName) {
    TestRun run(false);
    SetWindow w;
    QString remembered;
    w.inputSet.items[2].applyAfterAll = true;  // the support option, applied once the rest is in
    w.inputSet.beforeDeferred = [&w] { w.log << "all read"; };
    w.inputSet.offeredName = [&remembered] {
        return remembered.isEmpty() ? QStringLiteral("test.dta") : remembered;
    };
    w.inputSet.completed = [&remembered](const QString& p) { remembered = p; };
    w.log.clear();
    const QString path = run.writeDataFile("set.dta", kFullSet);
    run.fake().fileAnswers.push_back(path);

    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done);

    EXPECT_EQ(w.log, QStringList({"before", "Both rounded span=120 torque=", "keyway off", "all read",
                                  "Cantilevered span=120 torque=45", "read all"}));
    EXPECT_EQ(run.fake().openRequests[0].offeredName, "test.dta");
    EXPECT_EQ(remembered, path);
    SaveInputSet(&w, w.inputSet, GENERAL().data_path);  // cancelled: the name stays
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, path);
    EXPECT_EQ(remembered, path);
}

TEST(InputSet, CancelTouchesNothing) {
    TestRun run(false);
    SetWindow w;
    w.txt_span->setText("5");
    w.log.clear();
    const QString before = w.state();
    // No scripted answer: the fake cancels both dialogs.
    EXPECT_EQ(SaveInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Cancelled);
    EXPECT_EQ(LoadInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Cancelled);
    EXPECT_EQ(w.state(), before);
    EXPECT_TRUE(w.log.isEmpty());
    EXPECT_EQ(w.recalcs, 0);
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_TRUE(QDir(run.dataFolder()).entryList(QDir::Files).isEmpty());
}

TEST(InputSet, AFailedSaveReportsAndCreatesNothing) {
    TestRun run(false);
    SetWindow w;
    const QString path = run.dataFolder() + "no such folder/set.dta";
    run.fake().fileAnswers.push_back(path);
    run.fake().expectMessage();
    EXPECT_EQ(SaveInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Failed);
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Error writing data file.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_FALSE(QFile::exists(path));
}

#ifdef Q_OS_UNIX
// A write that fails part-way (here: the file size limit is reached, as on a full disk) leaves the
// earlier file of that name whole.
TEST(InputSet, AFailedSaveKeepsTheEarlierFile) {
    TestRun run(false);
    const QString path = run.dataFolder() + "set.dta";
    const QByteArray old = "TEST SET\r\nSpan,1\r\n";
    WriteAll(path, old);
    SetWindow w;
    w.txt_span->setText(QString(200, u'9'));
    run.fake().fileAnswers.push_back(path);
    run.fake().expectMessage();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const InputSetOutcome outcome = SaveInputSet(&w, w.inputSet, GENERAL().data_path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, InputSetOutcome::Failed);
    EXPECT_EQ(run.fake().lastMessage(), "Error writing data file.");
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(QDir(run.dataFolder()).entryList(QDir::Files), QStringList({"set.dta"}));  // no temporary left
}
#endif

#ifdef Q_OS_UNIX
// A link to a plain file is a plain file to save over: the file it points to gets the set, and the
// link stays.
TEST(InputSet, SaveThroughALinkToAPlainFileReplacesThatFile) {
    TestRun run(false);
    const QString target = run.appFolder() + "/kept.dta";
    WriteAll(target, "old");
    const QString link = run.dataFolder() + "set.dta";
    ASSERT_TRUE(QFile::link(target, link));
    SetWindow w;
    w.txt_span->setText("120");
    run.fake().fileAnswers.push_back(link);
    EXPECT_EQ(SaveInputSet(&w, w.inputSet, GENERAL().data_path), InputSetOutcome::Done);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(ReadAll(target).startsWith("TEST SET\r\nSpan,120\r\n"));
}
#endif
