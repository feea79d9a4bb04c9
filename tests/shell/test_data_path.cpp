// The data folder dialog: browsing folders, the file patterns, OK writing quillmrk.ini, Cancel,
// and a data folder or configuration file that cannot be used.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>

#include "common/paths.h"
#include "common/registry.h"
#include "shell/data_path_window.h"
#include "shell/general.h"
#include "shell/startup_calc.h"
#include "shell_fixture.h"

namespace kvt::test {
namespace {

const QString kDialog = frm_get_data_path::kName;

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

TEST(DriveRoots, SystemRootFirstThenTheOthersOnceEach) {
    EXPECT_EQ(OrderedDriveRoots({"/media/usb", "/", "/boot/efi", "/media/usb", "/Data"}),
              QStringList({"/", "/boot/efi", "/Data", "/media/usb"}));
    EXPECT_EQ(OrderedDriveRoots({"/srv"}), QStringList({"/srv"}));
    EXPECT_EQ(DriveRoots().value(0), QDir::rootPath());
}

TEST(DataPathIni, TwoLinesEndingInCrLf) {
    EXPECT_EQ(DataPathIniBytes(QStringLiteral("/home/Ann/KVT Data/")),
              QByteArray("Generated file - do not edit.\r\nData Path = /home/Ann/KVT Data/\r\n"));
}

// A data folder holding data files in several letter cases, other files, and a subfolder.
class DataPathTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        data_ = GENERAL().data_path;
        for (const char* name : {"Units.dat", "PERIODIC.DAT", "beams.Dat", "notes.txt", "README"})
            WriteBytes(data_ + QLatin1String(name), "x\r\n");
        QDir().mkpath(data_ + sub_);
        WriteBytes(data_ + sub_ + "/Sat_LP_M.dat", "x\r\n");
        WriteBytes(data_ + sub_ + "/other.txt", "x\r\n");
        QDir().mkpath(data_ + ".hidden");
    }

    frm_get_data_path* open() {
        auto* w = qobject_cast<frm_get_data_path*>(ShowWindow(kDialog));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString iniPath() const { return appFolder() + u'/' + kIniFileName; }
    static int rowOf(const QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text) return i;
        return -1;
    }
    static void doubleClick(QListWidget* list, const QString& text) {
        const int row = rowOf(list, text);
        ASSERT_GE(row, 0) << text.toStdString();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QString data_;
    const QString sub_ = QStringLiteral("Tables Metric");
};

TEST_F(DataPathTest, OpensOnTheDataFolderWithItsDataFiles) {
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Locate the folder containing the Volmar Tessix data files (*.dat)"));
    EXPECT_EQ(w->lblFolders->text(), data_);
    EXPECT_TRUE(w->lblFolders->text().endsWith(PathSeparator()));
    EXPECT_EQ(Texts(w->File1), QStringList({"beams.Dat", "PERIODIC.DAT", "Units.dat"}));
    EXPECT_EQ(w->comboFileTypes->currentText(), QStringLiteral("*.dat"));
    EXPECT_EQ(w->comboFileTypes->count(), 2);
    EXPECT_EQ(w->comboFileTypes->itemText(1), QStringLiteral("*.*"));

    // The folder list: the root first, down to the data folder (highlighted), then its
    // subfolders; hidden folders stay out.
    const QStringList folders = Texts(w->Dir1);
    EXPECT_EQ(folders.value(0), QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(folders.mid(folders.size() - 2), QStringList({"data", sub_}));
    EXPECT_EQ(w->Dir1->currentItem()->text(), QStringLiteral("data"));
    // The drive list: the root first, on the volume that holds the data folder.
    EXPECT_EQ(w->Drive1->itemData(0).toString(), QDir::rootPath());
    EXPECT_EQ(w->Drive1->currentData().toString(), QStorageInfo(data_).rootPath());

    // Every file with "*.*"; only the data files again with "*.dat".
    w->comboFileTypes->setCurrentIndex(1);
    EXPECT_EQ(Texts(w->File1),
              QStringList({"beams.Dat", "notes.txt", "PERIODIC.DAT", "README", "Units.dat"}));
    w->comboFileTypes->setCurrentIndex(0);
    EXPECT_EQ(Texts(w->File1), QStringList({"beams.Dat", "PERIODIC.DAT", "Units.dat"}));
}

TEST_F(DataPathTest, OpeningAFolderAndOkStoresItForThisRunAndTheNextStart) {
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    // A single click only highlights.
    const int subRow = rowOf(w->Dir1, sub_);
    QTest::mouseClick(w->Dir1->viewport(), Qt::LeftButton, {},
                      w->Dir1->visualItemRect(w->Dir1->item(subRow)).center());
    EXPECT_EQ(w->Dir1->currentRow(), subRow);
    EXPECT_EQ(w->lblFolders->text(), data_);

    // A double click opens the folder; Enter on a highlighted line opens it too.
    doubleClick(w->Dir1, sub_);
    EXPECT_EQ(w->lblFolders->text(), data_ + sub_ + PathSeparator());
    EXPECT_EQ(Texts(w->File1), QStringList({"Sat_LP_M.dat"}));
    w->Dir1->setCurrentRow(rowOf(w->Dir1, QStringLiteral("data")));
    QTest::keyClick(w->Dir1, Qt::Key_Return);
    EXPECT_EQ(w->lblFolders->text(), data_);
    w->Dir1->setCurrentRow(rowOf(w->Dir1, sub_));
    QTest::keyClick(w->Dir1, Qt::Key_Enter);
    const QString chosen = data_ + sub_ + PathSeparator();
    ASSERT_EQ(w->lblFolders->text(), chosen);

    w->btnOpen->click();
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kDialog));
    EXPECT_EQ(GENERAL().data_path, chosen);  // letter case kept, one trailing separator
    EXPECT_EQ(ReadBytes(iniPath()),
              "Generated file - do not edit.\r\nData Path = " + chosen.toUtf8() + "\r\n");
    EXPECT_TRUE(fake().messages.empty());

    // The next start reads it back.
    GENERAL().data_path.clear();
    ASSERT_NE(startMain(), nullptr);
    EXPECT_EQ(GENERAL().data_path, chosen);
}

TEST_F(DataPathTest, OkWithoutMovingRewritesTheIniAndARootEndsInOneSeparator) {
    WriteBytes(iniPath(), "Data Path = /somewhere/else/\r\nextra line\r\n");
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    w->btnOpen->click();
    Settle();
    EXPECT_EQ(GENERAL().data_path, data_);
    EXPECT_EQ(ReadBytes(iniPath()),
              "Generated file - do not edit.\r\nData Path = " + data_.toUtf8() + "\r\n");

    w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    doubleClick(w->Dir1, QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(w->lblFolders->text(), QDir::toNativeSeparators(QDir::rootPath()));
    w->btnOpen->click();
    Settle();
    EXPECT_EQ(GENERAL().data_path, QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_TRUE(ReadBytes(iniPath()).endsWith(
        "\r\nData Path = " + QDir::toNativeSeparators(QDir::rootPath()).toUtf8() + "\r\n"));
}

TEST_F(DataPathTest, CancelAfterBrowsingChangesNothing) {
    const QByteArray ini = "Data Path = " + data_.toUtf8() + "\r\n";
    WriteBytes(iniPath(), ini);
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    doubleClick(w->Dir1, sub_);
    ASSERT_NE(w->lblFolders->text(), data_);
    w->btnCancel->click();
    Settle();
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kDialog));
    EXPECT_EQ(GENERAL().data_path, data_);
    EXPECT_EQ(ReadBytes(iniPath()), ini);
}

TEST_F(DataPathTest, UnwritableIniKeepsTheFolderForThisRunAndWarns) {
    // A folder in the configuration file's place: it can be neither replaced nor written.
    ASSERT_TRUE(QDir().mkpath(iniPath()));
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    doubleClick(w->Dir1, sub_);
    const QString chosen = data_ + sub_ + PathSeparator();
    fake().expectMessage();
    w->btnOpen->click();
    Settle();
    EXPECT_EQ(GENERAL().data_path, chosen);
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(fake().messages[0].title, kProductTitle);
    EXPECT_EQ(fake().messages[0].text, DataPathNotSavedMessage(chosen, appFolder()));
    EXPECT_TRUE(
        fake().messages[0].text.contains(QStringLiteral("next start uses the data folder saved before")));
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(kDialog));
}

TEST_F(DataPathTest, AMissingDataFolderStartsTheListsInTheProgramFolder) {
    const QString gone = appFolder() + QStringLiteral("/gone/");
    GENERAL().data_path = gone;
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblFolders->text(), WithTrailingSeparator(appFolder()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    doubleClick(w->Dir1, QStringLiteral("data"));
    EXPECT_EQ(w->lblFolders->text(), data_);
    EXPECT_EQ(Texts(w->File1).size(), 3);
    w->btnCancel->click();
    Settle();
    EXPECT_EQ(GENERAL().data_path, gone);
}

TEST_F(DataPathTest, AFolderThatHasGoneWarnsAndTheListsStay) {
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QDir(data_ + sub_).removeRecursively());
    fake().expectMessage();
    doubleClick(w->Dir1, sub_);
    ASSERT_EQ(fake().messages.size(), 1u);
    EXPECT_EQ(fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(w->lblFolders->text(), data_);
    EXPECT_EQ(rowOf(w->Dir1, sub_), -1);  // the list no longer offers it
    EXPECT_EQ(Texts(w->File1).size(), 3);
}

TEST_F(DataPathTest, FileSetDataPathShowsTheDialog) {
    ASSERT_NE(startMain(), nullptr);
    choose(QString::fromLatin1(frm_get_data_path::kMenuItem));
    auto* w = qobject_cast<frm_get_data_path*>(WindowRegistry::instance().find(kDialog));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lblFolders->text(), GENERAL().data_path);
    // Chosen again while open, it only comes to the front, where the user left it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    doubleClick(w->Dir1, QDir::toNativeSeparators(QDir::rootPath()));
    choose(QString::fromLatin1(frm_get_data_path::kMenuItem));
    EXPECT_EQ(WindowRegistry::instance().find(kDialog), w);
    EXPECT_EQ(w->lblFolders->text(), QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(DataPathTest, EveryCaptionShowsWholeAtTheFixedSize) {
    frm_get_data_path* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size(), QSize(Px(6096), Px(4332)));
    for (QLabel* l : {w->Label3, w->Label5, w->Label1}) {
        const QFontMetrics fm(l->font());
        EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        EXPECT_LE(fm.height(), l->height()) << l->objectName().toStdString();
        EXPECT_TRUE(w->rect().contains(l->geometry())) << l->objectName().toStdString();
    }
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->btnOpen, w->btnCancel, w->Drive1, w->comboFileTypes}) {
        EXPECT_GE(c->height(), c->sizeHint().height()) << c->objectName().toStdString();
        EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
    }
    EXPECT_FALSE(w->Drive1->geometry().intersects(w->comboFileTypes->geometry()));
    EXPECT_FALSE(w->btnOpen->geometry().intersects(w->btnCancel->geometry()));

    const QString shots = qEnvironmentVariable("KVT_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        w->comboFileTypes->setCurrentIndex(1);
        w->grab().save(QDir(shots).filePath(QStringLiteral("data_path.png")));
    }
}

}  // namespace
}  // namespace kvt::test
