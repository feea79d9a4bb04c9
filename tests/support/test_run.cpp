#include "support/test_run.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "app/windows.h"
#include "common/paths.h"
#include "common/registry.h"
#include "shell/general.h"

namespace kvt::test {

static void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + u'/' + rel;
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

QString SourceDataDir() { return QStringLiteral(KVT_SOURCE_DATA_DIR); }

QString FixturePath(const QString& name) { return QStringLiteral(KVT_TEST_FIXTURES_DIR) + u'/' + name; }

TestRun::TestRun(bool copyData) {
    setPlatform(&fake_);
    WindowRegistry::instance().resetForTests();
    ResetGeneral();
    RegisterAllWindows();
    const QString data = dir_.path() + QStringLiteral("/data");
    if (copyData)
        CopyTree(SourceDataDir(), data);
    else
        QDir().mkpath(data);
    GENERAL().app_folder = dir_.path();
    GENERAL().data_path = WithTrailingSeparator(data);
    GENERAL().table_help_id = 1000;
}

TestRun::~TestRun() {
    WindowRegistry::instance().resetForTests();
    Settle();
    setPlatform(nullptr);
    ResetGeneral();
}

QString TestRun::appFolder() const { return dir_.path(); }
QString TestRun::dataFolder() const { return GENERAL().data_path; }

QString TestRun::writeDataFile(const QString& name, const QByteArray& bytes) const {
    const QString path = GENERAL().data_path + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
    return path;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void TypeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace kvt::test
