// Start-up: the configuration file, the data folder, Units.dat, unit switching and the caption
// animation of the main window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/paths.h"
#include "shell/general.h"
#include "shell/startup_calc.h"
#include "shell_fixture.h"

namespace kvt::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Configuration lines

struct IniLineCase {
    const char* line;
    std::optional<QString> path;
};

TEST(IniLine, OnlyTheExactKeyOnALongerLineNamesADataFolder) {
    const IniLineCase cases[] = {
        {"DATA PATH = /srv/kvt/", QStringLiteral("/srv/kvt/")},
        {"Data Path = /srv/kvt/", QStringLiteral("/srv/kvt/")},
        // The folder keeps the letter case it is written in.
        {"data path = /Srv/Data Folder/", QStringLiteral("/Srv/Data Folder/")},
        {"DATA PATH = x", QStringLiteral("x")},  // thirteen characters: just long enough
        {"DATA PATH = ", std::nullopt},          // nothing after the key
        {"DATA PATH =/srv/kvt/", std::nullopt},  // no blank after the equals sign
        {"DATA PATH=/srv/kvt/", std::nullopt},
        {"DATA PATH  = /srv/kvt/", std::nullopt},
        {" DATA PATH = /srv/kvt/", std::nullopt},
        {"DATAPATH = /srv/kvt/", std::nullopt},
        {"", std::nullopt},
    };
    for (const IniLineCase& c : cases)
        EXPECT_EQ(DataPathFromIniLine(QString::fromLatin1(c.line)), c.path) << c.line;
}

TEST(IniLine, FirstQualifyingLineWins) {
    struct Case {
        QByteArray ini;
        std::optional<QString> path;
    } cases[] = {
        {"[kvt]\r\nDATA PATH = \r\nData Path =/x/\r\ndata path = /first/\r\nDATA PATH = /second/\r\n",
         QStringLiteral("/first/")},
        {"Data Path = /lf/only/\nDATA PATH = /other/\n", QStringLiteral("/lf/only/")},
        {"Data Path = /no/line/end/", QStringLiteral("/no/line/end/")},
        {"comment\r\nDATA PATH =\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DataPathFromIni(c.ini), c.path) << c.ini.constData();
}

// ---------------------------------------------------------------------------------------------
// The configuration file at start-up

class StartupConfigTest : public ::testing::Test {
  protected:
    QString app() const { return dir_.path() + QStringLiteral("/app"); }
    QString ini() const { return app() + QStringLiteral("/quillmrk.ini"); }
    void SetUp() override { QDir().mkpath(app()); }
    QTemporaryDir dir_;
};

TEST_F(StartupConfigTest, FirstStartCreatesTheIniNamingTheProgramFolder) {
    const StartupConfig cfg = ReadStartupConfig(app());
    EXPECT_TRUE(cfg.created_ini);
    EXPECT_TRUE(cfg.warnings.isEmpty());
    EXPECT_EQ(cfg.data_path, app() + u'/');
    EXPECT_EQ(ReadBytes(ini()), "Data Path = " + app().toUtf8() + "/\r\n");
    // The next start reads the file it wrote, and leaves it as it is.
    const StartupConfig again = ReadStartupConfig(app());
    EXPECT_FALSE(again.created_ini);
    EXPECT_EQ(again.data_path, app() + u'/');
}

TEST_F(StartupConfigTest, FirstStartNamesTheDataFolderShippedBesideTheProgram) {
    QDir().mkpath(app() + QStringLiteral("/data"));
    const StartupConfig cfg = ReadStartupConfig(app());
    EXPECT_EQ(cfg.data_path, app() + QStringLiteral("/data/"));
    EXPECT_EQ(ReadBytes(ini()), "Data Path = " + app().toUtf8() + "/data/\r\n");
}

TEST_F(StartupConfigTest, NamedFoldersAndTheirFallbacks) {
    const QString mixed = dir_.path() + QStringLiteral("/Tables Mixed");
    const QString second = dir_.path() + QStringLiteral("/second");
    QDir().mkpath(mixed);
    QDir().mkpath(second);
    QDir().mkpath(app() + QStringLiteral("/Tables"));
    struct Case {
        const char* what;
        QByteArray ini;
        QString dataPath;
        int warnings;
    } cases[] = {
        {"folder as written", "; settings\r\nData Path = " + mixed.toUtf8() + "/\r\n", mixed + u'/', 0},
        {"trailing separator added", "DATA PATH = " + mixed.toUtf8() + "\r\n", mixed + u'/', 0},
        {"first of two lines",
         "data path = " + mixed.toUtf8() + "/\r\nDATA PATH = " + second.toUtf8() + "/\r\n", mixed + u'/', 0},
        // Another letter case still finds the folder, and the case written is kept.
        {"other letter case", "DATA PATH = " + mixed.toUpper().toUtf8() + "/\r\n", mixed.toUpper() + u'/', 0},
        // A folder named without its root lies in the program folder.
        {"relative to the program", "Data Path = Tables\\\r\n", app() + QStringLiteral("/Tables/"), 0},
        {"missing folder", "DATA PATH = " + dir_.path().toUtf8() + "/gone/\r\n", app() + u'/', 1},
        {"no data line", "DATA PATH =\r\nData Path =" + mixed.toUtf8() + "\r\n", app() + u'/', 1},
        {"empty file", "", app() + u'/', 1},
    };
    for (const Case& c : cases) {
        WriteBytes(ini(), c.ini);
        const StartupConfig cfg = ReadStartupConfig(app());
        EXPECT_EQ(cfg.data_path, c.dataPath) << c.what;
        ASSERT_EQ(cfg.warnings.size(), c.warnings) << c.what;
        if (c.warnings) {
            EXPECT_TRUE(cfg.warnings[0].contains(QLatin1String("File > Set Data Path"))) << c.what;
        }
        EXPECT_FALSE(cfg.created_ini) << c.what;
        EXPECT_EQ(ReadBytes(ini()), c.ini) << c.what;  // start-up never rewrites it
    }
}

TEST_F(StartupConfigTest, AnIniThatCannotBeCreatedOrReadIsToldOnceAndTheProgramFolderUsed) {
    // A program folder that cannot hold the file.
    const QString nowhere = dir_.path() + QStringLiteral("/not-there");
    StartupConfig cfg = ReadStartupConfig(nowhere);
    EXPECT_EQ(cfg.data_path, nowhere + u'/');
    EXPECT_EQ(cfg.warnings.size(), 1);
    EXPECT_FALSE(cfg.created_ini);

    // A configuration file over the size limit is told as too large.
    WriteBytes(ini(), QByteArray(kMaxReadFileBytes + 1, ' '));
    cfg = ReadStartupConfig(app());
    EXPECT_EQ(cfg.data_path, app() + u'/');
    ASSERT_EQ(cfg.warnings.size(), 1);
    EXPECT_TRUE(
        cfg.warnings[0].contains(QLatin1String("quillmrk.ini is larger than the 2 MB the program reads.")))
        << cfg.warnings[0].toStdString();
    QFile::remove(ini());

    // A configuration "file" that is a folder cannot be read.
    QDir().mkpath(ini());
    cfg = ReadStartupConfig(app());
    EXPECT_EQ(cfg.data_path, app() + u'/');
    EXPECT_EQ(cfg.warnings.size(), 1);
}

TEST(AppFolder, TrailingSeparatorIsDropped) {
    EXPECT_EQ(AppFolderFrom(QStringLiteral("/opt/kvt")), QStringLiteral("/opt/kvt"));
    EXPECT_EQ(AppFolderFrom(QStringLiteral("C:\\")), QStringLiteral("C:"));
    EXPECT_EQ(AppFolderFrom(QStringLiteral("/")), QString());
}

// ---------------------------------------------------------------------------------------------
// Units.dat

TEST(UnitsFile, OnlyASecondLineBeginningWithCapitalSiSelectsMetric) {
    const struct {
        QByteArray bytes;
        bool si;
    } cases[] = {
        {"Generated file - do not edit!\r\nSI\r\n \r\n", true},
        {"Generated file - do not edit!\r\nSIxyz\r\n \r\n", true},
        {"anything\nSI\n", true},
        {"Generated file - do not edit!\r\nsi\r\n \r\n", false},
        {"Generated file - do not edit!\r\nSi\r\n \r\n", false},
        {"Generated file - do not edit!\r\n sI\r\n \r\n", false},
        {"Generated file - do not edit!\r\nUS\r\n \r\n", false},
        {"Generated file - do not edit!\r\n\r\n \r\n", false},
        {"Generated file - do not edit!\r\n", false},  // short file
        {"SI\r\n", false},                             // the unit code belongs on the second line
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UnitsFileSelectsSi(c.bytes), c.si) << c.bytes.constData();
}

TEST(UnitsFile, MissingFileMeansUsUnitsAndSwitchWritesExactBytes) {
    QTemporaryDir dir;
    const QString data = WithTrailingSeparator(dir.path());
    EXPECT_FALSE(ReadUnitsSi(data));
    ASSERT_TRUE(WriteUnitsFile(data, true));
    EXPECT_EQ(ReadBytes(data + QStringLiteral("Units.dat")), "Generated file - do not edit!\r\nSI\r\n \r\n");
    EXPECT_TRUE(ReadUnitsSi(data));
    ASSERT_TRUE(WriteUnitsFile(data, false));
    EXPECT_EQ(ReadBytes(data + QStringLiteral("Units.dat")), "Generated file - do not edit!\r\nUS\r\n \r\n");
    EXPECT_FALSE(ReadUnitsSi(data));
    EXPECT_FALSE(WriteUnitsFile(data + QStringLiteral("no-such-folder/"), true));
}

// ---------------------------------------------------------------------------------------------
// Captions

TEST(Captions, FortyNineStepsCloseUpToTheMainCaption) {
    const QStringList captions = AnimationCaptions();
    ASSERT_EQ(captions.size(), 49);
    const QString fifty(50, u' ');
    EXPECT_EQ(captions.first(), fifty + "Kestrand" + fifty + "Volmar" + fifty + "Tessix");
    EXPECT_EQ(captions.last(), QStringLiteral("  Kestrand  Volmar  Tessix"));
    EXPECT_EQ(captions.last(), kMainCaption);
    for (int i = 1; i < captions.size(); ++i) {
        EXPECT_EQ(captions[i].size(), captions[i - 1].size() - 3) << i;
        EXPECT_EQ(captions[i].simplified(), QStringLiteral("Kestrand Volmar Tessix"));
    }
}

// ---------------------------------------------------------------------------------------------
// The main window's start-up

using MainStartup = ShellTest;

TEST_F(MainStartup, FirstStartComesUpInUsUnitsOnTheShippedDataFolder) {
    MAINFORM* w = startMain();
    ASSERT_TRUE(w);
    const General& g = GENERAL();
    EXPECT_EQ(g.app_folder, appFolder());
    EXPECT_EQ(g.data_path, appFolder() + QStringLiteral("/data/"));
    EXPECT_TRUE(QFile::exists(appFolder() + QStringLiteral("/quillmrk.ini")));
    EXPECT_FALSE(g.units_si);
    EXPECT_EQ(g.table_help_id, 1000);
    EXPECT_FALSE(QFile::exists(g.data_path + QStringLiteral("Units.dat")));  // start-up never writes it
    EXPECT_TRUE(fake().messages.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->helpContextId(), 1000);
    EXPECT_GE(w->width(), 520);
}

TEST_F(MainStartup, MenuStatesFollowTheSavedUnitSystem) {
    const struct {
        QByteArray second;
        bool si;
    } cases[] = {{"SI", true}, {"SIxyz", true}, {"si", false}, {"US", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second.constData());
        WindowRegistry::instance().unload(MAINFORM::kName);
        Settle();
        QDir().mkpath(appFolder() + QStringLiteral("/data"));
        WriteBytes(appFolder() + QStringLiteral("/data/Units.dat"),
                   "Generated file - do not edit!\r\n" + c.second + "\r\n \r\n");
        ASSERT_TRUE(startMain());
        EXPECT_EQ(GENERAL().units_si, c.si);
        EXPECT_EQ(item("SI_Metric")->isChecked(), c.si);
        EXPECT_EQ(item("Imperial")->isChecked(), !c.si);
        EXPECT_EQ(item("AlumChannels")->isVisible(), !c.si);
        EXPECT_EQ(item("AlumAssocBeams")->isVisible(), !c.si);
        EXPECT_EQ(item("AlumStandardBeams")->isVisible(), c.si);
        for (const char* always : {"AlumAngles", "AlumUnequalAngles", "AlumStandardChannels"})
            EXPECT_TRUE(item(always)->isVisible()) << always;
        EXPECT_FALSE(item("AlumTubing")->isVisible());
    }
}

TEST_F(MainStartup, DataFolderProblemsWarnOnceAndStartOnTheProgramFolder) {
    WriteBytes(appFolder() + QStringLiteral("/quillmrk.ini"), "DATA PATH = /no/such/folder/\r\n");
    fake().expectMessage();
    ASSERT_TRUE(startMain());
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(fake().messages[0].title, kProductTitle);
    EXPECT_TRUE(fake().messages[0].text.contains(QLatin1String("File > Set Data Path")));
    EXPECT_EQ(GENERAL().data_path, appFolder() + QStringLiteral("/data/"));
}

TEST_F(MainStartup, UnitSwitchWritesUnitsDatAndTheNextStartUsesIt) {
    ASSERT_TRUE(startMain());
    const QString units = GENERAL().data_path + QStringLiteral("Units.dat");

    choose("SI_Metric");
    EXPECT_TRUE(GENERAL().units_si);
    EXPECT_EQ(ReadBytes(units), "Generated file - do not edit!\r\nSI\r\n \r\n");
    EXPECT_TRUE(item("SI_Metric")->isChecked());
    EXPECT_FALSE(item("Imperial")->isChecked());
    EXPECT_FALSE(item("AlumChannels")->isVisible());
    EXPECT_TRUE(item("AlumStandardBeams")->isVisible());

    // Choosing the system already selected keeps its tick and writes the same file again.
    QFile::remove(units);
    choose("SI_Metric");
    EXPECT_TRUE(item("SI_Metric")->isChecked());
    EXPECT_EQ(ReadBytes(units), "Generated file - do not edit!\r\nSI\r\n \r\n");

    // The next start comes up in metric units.
    WindowRegistry::instance().unload(MAINFORM::kName);
    Settle();
    ResetGeneral();
    GENERAL().app_folder = appFolder();
    ASSERT_TRUE(startMain());
    EXPECT_TRUE(GENERAL().units_si);
    EXPECT_TRUE(item("SI_Metric")->isChecked());

    choose("Imperial");
    EXPECT_FALSE(GENERAL().units_si);
    EXPECT_EQ(ReadBytes(units), "Generated file - do not edit!\r\nUS\r\n \r\n");
    EXPECT_TRUE(item("AlumChannels")->isVisible());
    EXPECT_TRUE(item("AlumAssocBeams")->isVisible());
    EXPECT_FALSE(item("AlumStandardBeams")->isVisible());
    EXPECT_TRUE(fake().messages.empty());
}

TEST_F(MainStartup, UnitSwitchThatCannotBeSavedStillSwitchesAndWarns) {
    ASSERT_TRUE(startMain());
    GENERAL().data_path = appFolder() + QStringLiteral("/gone/");
    fake().expectMessage();
    choose("SI_Metric");
    EXPECT_TRUE(GENERAL().units_si);
    EXPECT_TRUE(item("SI_Metric")->isChecked());
    EXPECT_FALSE(item("AlumChannels")->isVisible());
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(fake().messages[0].title, QStringLiteral("Kestrand Volmar Tessix"));
}

TEST_F(MainStartup, StartupWindowShowsModallyWhileTheStripIsHiddenAndIsUnloadedAfter) {
    RegisterSelfClosingSplash();
    MAINFORM::setStartupWindowEnabled(true);
    MAINFORM* w = startMain();
    ASSERT_TRUE(w);
    ASSERT_EQ(LoadCount(Splash::kName), 1);
    const LoadRecord& splash = Loads().front();
    EXPECT_FALSE(splash.mainVisible);
    EXPECT_FALSE(splash.shared.about_mode);
    // The data folder is known by then (the start-up window may show it), the units not yet.
    EXPECT_EQ(splash.shared.data_path, appFolder() + QStringLiteral("/data/"));
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(Splash::kName));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MainStartup, ActivationResetsTheTableHelpIdAndAnimatesTheCaptionWithinHalfASecond) {
    MAINFORM* w = startMain();
    ASSERT_TRUE(w);
    Settle();
    fake().advance(2000);  // any animation the window's own activation started has run out
    EXPECT_EQ(w->windowTitle(), kMainCaption);

    GENERAL().table_help_id = 1730;
    w->Form_Activate();
    EXPECT_EQ(GENERAL().table_help_id, 1000);
    QStringList seen{w->windowTitle()};
    int elapsed = 0;
    while (fake().activeTimers() > 0 && elapsed < 5000) {
        fake().advance(1);
        ++elapsed;
        if (w->windowTitle() != seen.last()) seen << w->windowTitle();
    }
    EXPECT_EQ(seen, AnimationCaptions());
    EXPECT_LE(elapsed, 500);
    EXPECT_EQ(w->windowTitle(), kMainCaption);
}

TEST_F(MainStartup, ClosingTheStripEndsTheProgramAsExitDoes) {
    for (const char* how : {"close box", "Exit"}) {
        SCOPED_TRACE(how);
        run_.reset();  // the previous run ends before the next one installs its platform
        run_ = std::make_unique<TestRun>(false);
        RegisterFake(QStringLiteral("tool_one"));
        RegisterFake(QStringLiteral("tool_two"));
        MAINFORM* strip = startMain();
        ASSERT_TRUE(strip);
        ShowWindow(QStringLiteral("tool_one"));
        ShowWindow(QStringLiteral("tool_two"));
        fake().closeWindowsOnQuit = true;

        if (std::string(how) == "close box")
            strip->close();
        else
            choose("Exit");
        Settle();

        // The program ends once, with every window closed and no question asked.
        EXPECT_EQ(fake().quits, 1);
        EXPECT_TRUE(fake().messages.empty());
        EXPECT_FALSE(strip->isVisible());
        EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("tool_one")));
        EXPECT_FALSE(WindowRegistry::instance().isLoaded(QStringLiteral("tool_two")));
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
        WindowRegistry::instance().remove(QStringLiteral("tool_one"));
        WindowRegistry::instance().remove(QStringLiteral("tool_two"));
    }
}

}  // namespace
}  // namespace kvt::test
