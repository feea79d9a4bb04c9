// Help: the help file format, the help window, F1 and Help > Contents.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kvt::test
