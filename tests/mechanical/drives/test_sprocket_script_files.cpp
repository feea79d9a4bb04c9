// The two script buttons of the sprocket window: the save dialog, the temporary script, the copy
// into the chosen file, the status labels and the failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "mechanical/drives/sprocket_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace kvt;
using namespace kvt::test;

namespace {

SPROCKET* Open() {
    SPROCKET* w = OpenActive<SPROCKET>(SPROCKET::kName);
    EnterText(w->TXT_TEETH, "18");
    return w;
}

// Presses a script button with the dialog answering `path`, and lets the half second pass.
void Generate(TestRun& run, QPushButton* button, const QString& path) {
    run.fake().fileAnswers.push_back(path);
    button->click();
    run.fake().advance(500);
    Settle();
}

bool IsRed(const QLabel* l) { return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

// Root passes every permission check; while this lives the test thread does not (Linux), so a
// folder without write permission refuses it as it refuses any user.
class WithoutPermissionOverride {
  public:
    WithoutPermissionOverride() {
#if defined(__linux__)
        if (geteuid() != 0) return;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
#endif
    }
    ~WithoutPermissionOverride() {
#if defined(__linux__)
        if (dropped_) syscall(SYS_capset, &header_, saved_);
#endif
    }

  private:
#if defined(__linux__)
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool dropped_ = false;
#endif
};

}  // namespace

TEST(SprocketScriptFiles, EndAndSideViewsOfTheWorkedSprocket) {
    TestRun run;
    SPROCKET* w = Open();
    QTemporaryDir out;
    const QString endPath = out.filePath(QStringLiteral("sprock-e.scr"));
    run.fake().fileAnswers.push_back(endPath);
    w->BTN_END_VIEW->click();
    Settle();

    // The dialog as the writer sets it up.
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    const FileDialogRequest& req = run.fake().saveRequests[0];
    EXPECT_EQ(req.title, "Script File Name");
    EXPECT_EQ(req.offeredName, "sprock-e.scr");
    EXPECT_EQ(req.filter, "Script Files (*.scr)|*.scr|All Files (*.*)|*.*");
    EXPECT_EQ(req.filterIndex, 1);
    EXPECT_TRUE(req.startFolder.isEmpty());
    EXPECT_FALSE(req.confirmOverwrite);

    // Written at once; the label says so half a second later.
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "WORKING...");
    EXPECT_TRUE(w->END_VIEW_COMPLETED->isVisible());
    EXPECT_TRUE(IsRed(w->END_VIEW_COMPLETED));
    w->BTN_END_VIEW->click();  // ignored while the writer waits
    EXPECT_EQ(run.fake().saveRequests.size(), 1u);
    run.fake().advance(500);
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FINISHED");
    EXPECT_TRUE(run.fake().messages.empty());

    const QByteArray end = ReadAll(endPath);
    EXPECT_EQ(end, ReadAll(FixturePath(QStringLiteral("sprocket_40B18E.scr"))));
    // The temporary script stays in the data folder, blanks and "~" still in it.
    const QByteArray temp = ReadAll(run.dataFolder() + QStringLiteral("T-E-M-P.SCR"));
    EXPECT_TRUE(temp.startsWith("ORTHO\r\nOFF\r\nZOOM\r\nWINDOW\r\n-.23517 , 1.20452258113044 \r\n"));
    EXPECT_TRUE(temp.contains("\r\n~\r\n~\r\n~\r\n"));

    // The tooth space lines against the worked sprocket (chain 40, 18 teeth): working centre
    // -0.195790, 1.59450; seat end 0.122981, 1.34245; working end 0.177042, 1.43282; line end
    // 0.187313, 1.45651; topping centre 0.381002, 1.37251; tip 0.260695, 1.54600; tip chord
    // 0.0234508 at -G = -10 degrees.
    const QList<QByteArray> lines = end.split('\n');
    auto point = [&](int line, double x, double y) {
        const QString text = QString::fromLatin1(lines[line - 1]).trimmed();
        const QStringList xy = text.split(u',');
        ASSERT_EQ(xy.size(), 2) << line;
        EXPECT_NEAR(ReadNumber(xy[0]), x, 5e-6) << line;
        EXPECT_NEAR(ReadNumber(xy[1]), y, 5e-6) << line;
    };
    point(14, -0.195790, 1.59450);
    point(15, 0.122981, 1.34245);
    point(16, 0.177042, 1.43282);
    point(25, 0.187313, 1.45651);
    point(35, 0.381002, 1.37251);
    point(36, 0.260695, 1.54600);
    EXPECT_EQ(lines[45].trimmed(), "@.0234507802401118<-10");

    const QString sidePath = out.filePath(QStringLiteral("side.scr"));
    Generate(run, w->BTN_SIDE_VIEW, sidePath);
    EXPECT_EQ(run.fake().saveRequests.back().offeredName, "sprock-s.scr");
    EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), "FINISHED");
    EXPECT_EQ(ReadAll(sidePath), ReadAll(FixturePath(QStringLiteral("sprocket_40B18S.scr"))));
}

TEST(SprocketScriptFiles, TheOtherButtonPressedWhileAWriterWaitsWritesItsScriptAfterIt) {
    TestRun run;
    SPROCKET* w = Open();
    QTemporaryDir out;
    const QString endPath = out.filePath(QStringLiteral("sprock-e.scr"));
    const QString sidePath = out.filePath(QStringLiteral("sprock-s.scr"));
    run.fake().fileAnswers = {endPath, sidePath};
    w->BTN_END_VIEW->click();
    Settle();
    ASSERT_EQ(w->END_VIEW_COMPLETED->text(), "WORKING...");
    w->BTN_SIDE_VIEW->click();  // during the end view's half second
    Settle();
    EXPECT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_TRUE(w->SIDE_VIEW_COMPLETED->isHidden());

    // The end view finishes, then the side view runs: its dialog, its file, its own wait.
    run.fake().advance(500);
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FINISHED");
    Settle();
    ASSERT_EQ(run.fake().saveRequests.size(), 2u);
    EXPECT_EQ(run.fake().saveRequests[1].offeredName, "sprock-s.scr");
    EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), "WORKING...");
    run.fake().advance(500);
    EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), "FINISHED");
    EXPECT_EQ(ReadAll(endPath), ReadAll(FixturePath(QStringLiteral("sprocket_40B18E.scr"))));
    EXPECT_EQ(ReadAll(sidePath), ReadAll(FixturePath(QStringLiteral("sprocket_40B18S.scr"))));
    EXPECT_TRUE(run.fake().messages.empty());

    // The same button pressed again while its writer waits writes once.
    run.fake().fileAnswers.push_back(sidePath);
    w->BTN_SIDE_VIEW->click();
    w->BTN_SIDE_VIEW->click();
    run.fake().advance(500);
    Settle();
    EXPECT_EQ(run.fake().saveRequests.size(), 3u);
}

TEST(SprocketScriptFiles, CancelWritesNothingAndGeneratingAgainReplaces) {
    TestRun run;
    SPROCKET* w = Open();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("sprocket.scr"));

    w->BTN_END_VIEW->click();  // no answer: the dialog is cancelled
    Settle();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(run.dataFolder() + QStringLiteral("T-E-M-P.SCR")));
    EXPECT_TRUE(w->END_VIEW_COMPLETED->isHidden());

    Generate(run, w->BTN_END_VIEW, path);
    EXPECT_TRUE(ReadAll(path).contains("\r\n40B18E\r\n"));
    EnterText(w->TXT_TEETH, "20");
    Generate(run, w->BTN_END_VIEW, path);
    const QByteArray again = ReadAll(path);
    EXPECT_TRUE(again.contains("\r\n40B20E\r\n"));
    EXPECT_FALSE(again.contains("40B18E"));
    w->BTN_SIDE_VIEW->click();  // cancelled: the label keeps its word
    Settle();
    EXPECT_TRUE(w->SIDE_VIEW_COMPLETED->isHidden());
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FINISHED");
    EXPECT_TRUE(run.fake().messages.empty());

    // A count typed but not calculated writes with the last outline.
    w->TXT_TEETH->setText(QStringLiteral("5"));
    Generate(run, w->BTN_END_VIEW, path);
    EXPECT_TRUE(ReadAll(path).contains("\r\n@1<54\r\n"));
    EXPECT_TRUE(ReadAll(path).contains("\r\n40B5E\r\n"));
}

TEST(SprocketScriptFiles, EmptyToothBoxFailsTheEndViewOnly) {
    TestRun run;
    SPROCKET* w = Open();
    QTemporaryDir out;
    const QString endPath = out.filePath(QStringLiteral("e.scr"));
    w->TXT_TEETH->clear();
    run.fake().expectMessage();
    Generate(run, w->BTN_END_VIEW, endPath);
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "ERROR 11 occurred.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly);
    EXPECT_EQ(run.fake().messages[0].title, kAppTitle);
    EXPECT_FALSE(QFile::exists(endPath));
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FAILED");
    EXPECT_TRUE(IsRed(w->END_VIEW_COMPLETED));

    const QString sidePath = out.filePath(QStringLiteral("s.scr"));
    Generate(run, w->BTN_SIDE_VIEW, sidePath);
    EXPECT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(ReadAll(sidePath).contains("\r\n40B0S\r\n"));
    EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), "FINISHED");
}

TEST(SprocketScriptFiles, FileFailuresShowOneMessageAndKeepTheOldFile) {
    TestRun run;
    SPROCKET* w = Open();
    QTemporaryDir out;

    // A folder that does not exist.
    run.fake().expectMessage();
    Generate(run, w->BTN_END_VIEW, out.filePath(QStringLiteral("no/such/folder/e.scr")));
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "ERROR 76: That path doesn't exist.");
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FAILED");

    // A folder without write permission: the file there keeps its content.
    const QString locked = out.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString oldFile = locked + QStringLiteral("/e.scr");
    {
        QFile f(oldFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    {
        WithoutPermissionOverride asUser;
        run.fake().expectMessage();
        Generate(run, w->BTN_END_VIEW, oldFile);
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(run.fake().messages.size(), 2u);
    EXPECT_EQ(run.fake().messages[1].text, "ERROR 70 occurred.");
    EXPECT_EQ(w->END_VIEW_COMPLETED->text(), "FAILED");
    EXPECT_EQ(ReadAll(oldFile), "old\r\n");

    // A data folder where the temporary script cannot be written: nothing reaches the chosen file.
    QFile::remove(run.dataFolder() + QStringLiteral("T-E-M-P.SCR"));
    ASSERT_TRUE(QDir().mkpath(run.dataFolder() + QStringLiteral("T-E-M-P.SCR")));
    const QString chosen = out.filePath(QStringLiteral("s.scr"));
    run.fake().expectMessage();
    Generate(run, w->BTN_SIDE_VIEW, chosen);
    ASSERT_EQ(run.fake().messages.size(), 3u);
    EXPECT_TRUE(run.fake().messages[2].text.contains(QLatin1String("T-E-M-P.SCR is no plain file")));
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), "FAILED");
}
