// Help: the help file format, the help window, F1 and Help > Contents.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "shell/help_file.h"
#include "shell/help_window.h"
#include "shell_fixture.h"

namespace kvt::test {
namespace {

const QByteArray kSmallHelp =
    "stray text before the first topic\r\n"
    "#TOPIC 1000 Contents\r\n"
    "<h1>Contents</h1>\r\n"
    "<p><a href=\"1510.html\">Power</a> <a href=\"4242.html\">not yet written</a></p>\r\n"
    "#TOPIC 1510 Power and Torque\n"
    "<h1>Power and Torque</h1>\n"
    "#TOPIC x1 not a topic line\n"
    "<p>under a topic line without a number</p>\n"
    "#TOPIC 1510 A second 1510\n"
    "<p>ignored</p>\n"
    "#TOPIC 0 Zero\n"
    "<p>under topic 0</p>\n"
    "#TOPIC 1520\n"
    "<p>untitled</p>\n";

TEST(HelpFile, TopicsAreKeyedByIdWithTitleAndBody) {
    const auto topics = ParseHelpFile(kSmallHelp);
    ASSERT_EQ(topics.size(), 3);
    EXPECT_EQ(topics[1000].title, QStringLiteral("Contents"));
    EXPECT_TRUE(topics[1000].html.startsWith(QLatin1String("<h1>Contents</h1>")));
    EXPECT_FALSE(topics[1000].html.contains(u'\r'));
    EXPECT_EQ(topics[1510].title, QStringLiteral("Power and Torque"));
    // A malformed topic line, topic 0 and a repeated id are left out with the lines under them:
    // nothing of them joins the topic before; a repeated id keeps the first topic.
    EXPECT_EQ(topics[1510].html, QStringLiteral("<h1>Power and Torque</h1>"));
    EXPECT_EQ(topics[1520].title, QString());
    EXPECT_EQ(topics[1520].html, QStringLiteral("<p>untitled</p>"));
    EXPECT_TRUE(ParseHelpFile("").isEmpty());
    EXPECT_TRUE(ParseHelpFile("no topics at all\n").isEmpty());
    // The stray text, the topic line without a number, the repeated id and topic 0 are told by line.
    DataFileReport report(QStringLiteral("quillmrk.hlp"));
    ParseHelpFile(kSmallHelp, &report);
    EXPECT_EQ(report.message("x"),
              "quillmrk.hlp, line 1: text stands before the first topic line. 4 lines were left out.");
    DataFileReport built(QStringLiteral("quillmrk.hlp"));
    ParseHelpFile(ReadBytes(QStringLiteral(KVT_HELP_FILE)), &built);
    EXPECT_TRUE(built.whole()) << built.message("x").toStdString();
}

TEST(HelpFile, UnknownIdsShowTheContents) {
    const auto topics = ParseHelpFile(kSmallHelp);
    const struct {
        int asked;
        int shown;
    } cases[] = {{1510, 1510}, {1000, 1000}, {4242, 1000}, {0, 1000}, {-1, 1000}};
    for (const auto& c : cases) EXPECT_EQ(TopicFor(topics, c.asked)->id, c.shown) << c.asked;
    EXPECT_FALSE(TopicFor(ParseHelpFile("#TOPIC 1510 Only\nx\n"), 7).has_value());
}

TEST(HelpFile, LinksBetweenTopics) {
    const struct {
        const char* link;
        std::optional<int> id;
    } cases[] = {{"1510.html", 1510},
                 {"#1510", 1510},
                 {"1510", 1510},
                 {"1510.htm", 1510},
                 {"x1510.html", {}},
                 {"http://example.org/1510.html", {}},
                 {"", {}}};
    for (const auto& c : cases) EXPECT_EQ(LinkedTopic(QString::fromLatin1(c.link)), c.id) << c.link;
}

TEST(HelpFile, BuiltHelpFileHoldsTheContentsTopic) {
    const auto topics = ParseHelpFile(ReadBytes(QStringLiteral(KVT_HELP_FILE)));
    ASSERT_TRUE(topics.contains(1000));
    EXPECT_EQ(topics[1000].title, QStringLiteral("Contents"));
    for (const char* part : {"Units.dat", "quillmrk.ini", "Set Data Path", "Save", "Print"})
        EXPECT_TRUE(topics[1000].html.contains(QLatin1String(part))) << part;
}

// A small help file with one line of it replaced: `line` (from 1) of the good file, or a line put in
// before it when `insert`.
const QByteArray kThreeTopics =
    "#TOPIC 1000 Contents\r\n<p>contents</p>\r\n#TOPIC 1510 Power and Torque\r\n<p>power</p>\r\n"
    "#TOPIC 1520 Torsion\r\n<p>torsion</p>\r\n";

QByteArray WithLine(int line, const QByteArray& text, bool insert = false) {
    QList<QByteArray> lines = kThreeTopics.split('\n');
    if (insert)
        lines.insert(line - 1, text + '\r');
    else
        lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// A line that is a topic line but for blanks, a tab, a NUL byte or its letter case is named as
// damaged and ends the topic before it: nothing of it or under it joins that topic. So is a topic
// with no text, and a file cut inside its first topic line.
TEST(HelpFile, ADamagedTopicLineIsNamedAndNeverJoinsTheTopicBefore) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QList<int> ids;
        const char* message;
    };
    const Case cases[] = {
        {"a blank before it",
         WithLine(5, " #TOPIC 1520 Torsion"),
         {1000, 1510},
         "line 5: blanks stand before the topic line"},
        {"a tab before it",
         WithLine(5, "\t#TOPIC 1520 Torsion"),
         {1000, 1510},
         "line 5: blanks stand before the topic line"},
        {"a tab in it",
         WithLine(5, "#TOPIC\t1520 Torsion"),
         {1000, 1510},
         "line 5: the topic line holds a tab"},
        {"a NUL before it",
         WithLine(5, QByteArray("\0#TOPIC 1520 Torsion", 20)),
         {1000, 1510},
         "line 5: the topic line holds a NUL byte"},
        {"a NUL in its title",
         WithLine(5, QByteArray("#TOPIC 1520 Tor\0sion", 20)),
         {1000, 1510},
         "line 5: the topic line holds a NUL byte"},
        {"no UTF-8 in its title",
         WithLine(5, "#TOPIC 1520 Torsion\xff"),
         {1000, 1510},
         "line 5: the topic line holds bytes that are no UTF-8 text"},
        {"lower case",
         WithLine(5, "#topic 1520 Torsion"),
         {1000, 1510},
         "line 5: the topic line is not written in capitals"},
        {"lower case alone",
         WithLine(5, "#topic"),
         {1000, 1510},
         "line 5: the topic line is not written in capitals"},
        {"a topic with no text", WithLine(4, ""), {1000, 1520}, "line 3: the topic 1510 holds no text"},
        {"the last topic with no text",
         kThreeTopics.left(kThreeTopics.indexOf("<p>torsion")),
         {1000, 1510},
         "line 5: the topic 1520 holds no text"},
        {"cut inside its first topic line", "#TOPIC 10", {}, "line 1: the topic 10 holds no text"},
        {"cut before the topic number", "#TOPIC", {}, "line 1: a topic line without its number"},
        {"cut inside the topic word", "#TOP", {}, "line 1: text stands before the first topic line"},
        {"a body line that is no UTF-8",
         WithLine(4, "<p>po\xffwer</p>"),
         {1000, 1520},
         "line 4: the line holds bytes that are no UTF-8 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFileReport report(QStringLiteral("quillmrk.hlp"));
        const auto topics = ParseHelpFile(c.bytes, &report);
        EXPECT_EQ(topics.keys(), c.ids);
        for (const HelpTopic& t : topics) {
            EXPECT_FALSE(t.html.contains(QLatin1String("orsion")) && t.id != 1520) << t.id;
            EXPECT_EQ(t.html, ParseHelpFile(kThreeTopics).value(t.id).html) << t.id;
        }
        EXPECT_TRUE(report.message(QStringLiteral("x"))
                        .startsWith(QStringLiteral("quillmrk.hlp, ") + QLatin1String(c.message)))
            << report.message(QStringLiteral("x")).toStdString();
    }
    // Prose that begins with the word is no topic line.
    EXPECT_FALSE(IsTopicLine(QStringLiteral("#topics are listed below")));
    EXPECT_TRUE(IsTopicLine(QStringLiteral("#TOPICS")));     // as ever: named as damaged
    EXPECT_TRUE(IsTopicLine(QStringLiteral(" \t#TOPICS")));  // so a topic never starts with one
}

// What the browser must lay out, measured as it reads the HTML: a run of text ends only at a blank
// in the text, and elements nest as the browser nests them.
TEST(HelpFile, TheLongestRunAndTheDeepestNestingOfATopic) {
    struct Case {
        const char* html;
        int run;
        int nesting;
    };
    const Case cases[] = {
        {"one two three", 5, 0},
        {"<p>one<b>two</b>three</p>", 11, 2},  // tags join a run
        {"aaa<!-- a comment -->bbb", 6, 0},    // and so do comments
        {"aaa<!-- a > in it -->bbb", 6, 0},    // which end only at "-->"
        {"<a title=\"x > y\">z</a>", 1, 1},    // a quoted ">" does not end a tag
        {"<nobr>aa bb</nobr> cc", 8, 1},       // blanks no longer break once asked
        {"<span style=\"white-space:nowrap\">a b</span> c", 5, 1},
        {"<ul><li><p><li><p><li><p>x", 1, 7},  // a list item and a paragraph nest each other
        {"<p>a<p>b<p>c", 3, 1},                // a paragraph ends the one before
        {"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>", 3, 3},
        {"<br><hr><img src=x><b/><i />x", 1, 0},  // elements that hold nothing
        {"<b></i><b></i><b>x", 1, 3},             // an end tag of no open element ends nothing
        {"<b><i></b><i>x", 1, 2},                 // an end tag ends its element alone here
        {"< b>x", 1, 1},                          // blanks after "<" still open a tag
    };
    for (const Case& c : cases) {
        const HelpTextScan::Reached r = MeasureHelpText(QString::fromLatin1(c.html));
        EXPECT_EQ(r.run, c.run) << c.html;
        EXPECT_EQ(r.nesting, c.nesting) << c.html;
    }
}

// A topic is shown in a time that grows with its length however its text is arranged: what the
// browser would take too long to lay out is left out of the topic line by line and named.
TEST(HelpFile, WhatTheBrowserCouldNotLayOutSoonIsLeftOutAndNamed) {
    QByteArray joined = "#TOPIC 1520 Torsion\r\n<p>torsion</p>\r\n";
    for (int i = 0; i < 256; ++i) joined += "-->" + QByteArray(4000, 'a') + "<!--\r\n";
    QByteArray nested = "#TOPIC 1520 Torsion\r\n";
    for (int i = 0; i < 100; ++i) nested += "<ul><li>\r\n";
    QByteArray large = "#TOPIC 1520 Torsion\r\n";
    for (int i = 0; i < 20; ++i) large += 'w' + QByteArray(3998, ' ') + "w\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int lines;  // the lines of topic 1520 kept
        const char* message;
    };
    const Case cases[] = {
        {"a megabyte of letters joined by comments", joined, 2,
         "quillmrk.hlp, line 4: the text runs on for more than 4096 characters without a blank, more than "
         "the help window lays out. 255 lines were left out."},
        {"elements nested a hundred deep", nested, 32,
         "quillmrk.hlp, line 34: the elements nest more than 64 deep, more than the help window lays out. "
         "68 lines were left out."},
        {"a topic of more than 64 kB", large, 16,
         "quillmrk.hlp, line 18: the topic 1520 runs past the 65536 characters a help topic may hold. 4 "
         "lines were left out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFileReport report(QStringLiteral("quillmrk.hlp"));
        const auto topics = ParseHelpFile(c.bytes, &report);
        ASSERT_TRUE(topics.contains(1520));
        const QStringList kept = topics[1520].html.split(u'\n');
        EXPECT_EQ(kept.size(), c.lines);
        QStringList written;
        for (const QByteArray& line : c.bytes.split('\n').mid(1, c.lines))
            written << QString::fromLatin1(line.chopped(1));
        EXPECT_EQ(kept, written) << "the first lines of the topic as written";
        const HelpTextScan::Reached r = MeasureHelpText(topics[1520].html);
        EXPECT_LE(r.run, kMaxHelpRun);
        EXPECT_LE(r.nesting, kMaxHelpNesting);
        EXPECT_LE(topics[1520].html.size(), kMaxHelpTopic);
        EXPECT_EQ(report.message(QStringLiteral("x")), QLatin1String(c.message));
    }
}

// Every shipped topic is shown exactly as its file in help/ holds it, within every bound.
TEST(HelpFile, EveryShippedTopicIsTheTextOfItsFile) {
    const QDir helpDir(QStringLiteral(KVT_SOURCE_DATA_DIR "/../help"));
    const auto topics = ParseHelpFile(ReadBytes(QStringLiteral(KVT_HELP_FILE)));
    const QStringList files = helpDir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GT(files.size(), 40);
    EXPECT_EQ(topics.size(), files.size());
    for (const QString& name : files) {
        const int id = QFileInfo(name).baseName().toInt();
        const QString text = QString::fromUtf8(ReadBytes(helpDir.filePath(name)))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(topics.value(id).html, text.trimmed()) << name.toStdString();
        EXPECT_LE(HelpTableNesting(topics.value(id).html), 2) << name.toStdString();
    }
}

class HelpWindowTest : public ShellTest {
  protected:
    void TearDown() override {
        if (HelpWindow::current()) HelpWindow::current()->close();
        Settle();
        ShellTest::TearDown();
    }
    QTextBrowser* browser() const { return HelpWindow::current()->findChild<QTextBrowser*>("txt_help"); }
};

TEST_F(HelpWindowTest, ShowsTheAskedTopicFollowsLinksAndGoesBack) {
    const QString file = appFolder() + QStringLiteral("/quillmrk.hlp");
    WriteBytes(file, kSmallHelp);
    fake().expectMessage();  // the damaged lines, told once as the file is read
    HelpWindow* w = HelpWindow::open(file, 1510);
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_TRUE(fake().messages[0].text.startsWith(QLatin1String("quillmrk.hlp, line 1: ")));
    EXPECT_EQ(w->topicShown(), 1510);
    EXPECT_TRUE(w->windowTitle().endsWith(QLatin1String("Power and Torque")));
    EXPECT_TRUE(browser()->toPlainText().contains(QLatin1String("Power and Torque")));

    EXPECT_EQ(HelpWindow::open(file, 4242), w);  // one help window for the run
    EXPECT_EQ(w->topicShown(), 1000);
    emit browser()->anchorClicked(QUrl(QStringLiteral("1510.html")));
    EXPECT_EQ(w->topicShown(), 1510);
    emit browser()->anchorClicked(QUrl(QStringLiteral("4242.html")));  // a topic still to come
    EXPECT_EQ(w->topicShown(), 1000);
    w->findChild<QPushButton*>("btn_back")->click();
    EXPECT_EQ(w->topicShown(), 1510);
    w->findChild<QPushButton*>("btn_contents")->click();
    EXPECT_EQ(w->topicShown(), 1000);
}

TEST_F(HelpWindowTest, AMissingHelpFileSaysSoInTheWindow) {
    HelpWindow* w = HelpWindow::open(appFolder() + QStringLiteral("/missing.hlp"), 1000);
    EXPECT_EQ(w->topicShown(), 0);
    EXPECT_TRUE(browser()->toPlainText().contains(QLatin1String("missing.hlp")));
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(HelpWindowTest, StartupPointsHelpAtTheFileBesideTheProgram) {
    WriteBytes(appFolder() + QStringLiteral("/quillmrk.hlp"), ReadBytes(QStringLiteral(KVT_HELP_FILE)));
    ASSERT_TRUE(startMain());
    QtPlatform qt;  // the real platform's help goes through the handler start-up installed
    qt.openHelp(987654);
    ASSERT_NE(HelpWindow::current(), nullptr);
    EXPECT_EQ(HelpWindow::current()->topicShown(), 1000);
    EXPECT_TRUE(HelpWindow::current()->isVisible());
}

// A tool window with a box that has no help id of its own, one that has, and a Help button.
class HelpTestWindow : public ToolWindow {
  public:
    HelpTestWindow() : ToolWindow(QStringLiteral("help_test")) {
        setHelpContextId(1540);
        plain = new QLineEdit(this);
        own = new QLineEdit(this);
        SetHelpContextId(own, 1234);
        btn_help = new QPushButton(QStringLiteral("Help"), this);
        btn_help->move(0, 60);
        own->move(0, 30);
        connect(btn_help, &QPushButton::clicked, this, [] { platform().postKey(Qt::Key_F1); });
    }
    QLineEdit* plain;
    QLineEdit* own;
    QPushButton* btn_help;
};

TEST_F(HelpWindowTest, F1OpensTheFocusedControlsTopicOrItsWindows) {
    HelpTestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        QWidget* focus;
        int topic;
    } cases[] = {{w.plain, 1540}, {w.own, 1234}};
    for (const auto& c : cases) {
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_F1);
        ASSERT_FALSE(fake().helpTopics.empty());
        EXPECT_EQ(fake().helpTopics.back(), c.topic);
    }
    // The Help button sends F1 from itself: its id is 0, so the window's topic opens.
    QTest::mouseClick(w.btn_help, Qt::LeftButton);
    Settle();
    EXPECT_EQ(fake().helpTopics, (std::vector<int>{1540, 1234, 1540}));
}

TEST_F(HelpWindowTest, ContentsAndF1InTheMenusOpenTheirTopics) {
    MAINFORM* m = startMain();
    ASSERT_TRUE(m);
    GENERAL().table_help_id = 1730;
    choose("Index");
    EXPECT_EQ(fake().helpTopics, std::vector<int>{1000});
    EXPECT_EQ(GENERAL().table_help_id, 1000);

    // F1 on a highlighted item: the item's own id, else the main window's.
    const struct {
        const char* menu;
        const char* item;
        int topic;
    } cases[] = {{"Liq_phase", "Pres_inc_liq", 1370}, {"Math", "calc", 1000}, {"Help", "Index", 1000}};
    for (const auto& c : cases) {
        QMenu* menu = m->findChild<QMenu*>(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        menu->popup(QPoint(10, 10));
        menu->setActiveAction(item(c.item));
        QTest::keyClick(menu, Qt::Key_F1);
        EXPECT_EQ(fake().helpTopics.back(), c.topic) << c.item;
        EXPECT_FALSE(menu->isVisible()) << c.item;
    }
}

// Tables nested deeper than the window lays out in good time: the topic's words are shown as plain
// text at once, and the window says so once.
TEST_F(HelpWindowTest, TablesNestedTooDeepAreShownAsPlainText) {
    QByteArray bytes = "#TOPIC 1000 Contents\r\n<p>contents</p>\r\n#TOPIC 1520 Torsion\r\n";
    for (int i = 0; i < 16; ++i) bytes += "<table><tr><td>level\r\n";
    const QString file = appFolder() + QStringLiteral("/quillmrk.hlp");
    WriteBytes(file, bytes);
    fake().expectMessage();
    QElapsedTimer timer;
    timer.start();
    HelpWindow* w = HelpWindow::open(file, 1520);
    Settle();
    EXPECT_LT(timer.elapsed(), 5000);
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(
        fake().messages[0].text,
        "quillmrk.hlp, topic 1520: its tables nest 16 deep, more than the 6 the help window lays out, so "
        "it is shown as plain text.");
    EXPECT_EQ(w->topicShown(), 1520);
    EXPECT_EQ(browser()->toPlainText().count(QLatin1String("level")), 16);
    // Shown again: told once for the file as read.
    w->showTopic(1000);
    w->showTopic(1520);
    EXPECT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(HelpTableNesting(QStringLiteral("<table><tr><td><table><tr><td>x</table></table>")), 2);
    EXPECT_EQ(HelpTableNesting(QStringLiteral("<td>x</td></tr><td>x</td></tr><td>x")),
              3);  // cells make tables
}

}  // namespace
}  // namespace kvt::test
