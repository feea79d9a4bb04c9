// Pictures of every window as it opens, in both unit systems, for comparing a change of how the
// windows are built with what they looked like before it. It runs only when asked:
//   KVT_PICTURES_DIR=/tmp/after build/tests/test_app --gtest_filter='WindowPictures.*'
// writes <window>-us.png and <window>-si.png there; with KVT_PICTURES_BASELINE=/tmp/before as well
// it also compares each picture with the one of the same name there, pixel by pixel, and fails on
// any difference (the differing windows are listed, and their pictures are kept for a look).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QtGlobal>

#include "common/registry.h"
#include "shell/data_path_window.h"
#include "shell/general.h"
#include "shell/mainform.h"
#include "support/test_run.h"

namespace kvt {
namespace {

using namespace test;

// Counts the pixels that differ; -1 when the sizes differ.
qint64 DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 count = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (p[col] != q[col]) ++count;
    }
    return count;
}

TEST(WindowPictures, EveryWindowAsItOpensInBothUnitSystems) {
    const QString out = qEnvironmentVariable("KVT_PICTURES_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "set KVT_PICTURES_DIR to write the pictures";
    const QString baseline = qEnvironmentVariable("KVT_PICTURES_BASELINE");
    ASSERT_TRUE(QDir().mkpath(out));

    QStringList names;
    {
        TestRun run;
        names = WindowRegistry::instance().names();
    }
    names.sort();
    int written = 0, compared = 0;
    QStringList differing;
    for (const QString& name : names) {
        // The menu strip's load runs the whole start-up.
        if (name == QLatin1String(MAINFORM::kName)) continue;
        for (bool si : {false, true}) {
            TestRun run;
            // A table viewer opened without a table says so; the picture is what follows.
            run.fake().answerUnexpectedMessages = true;
            GENERAL().units_si = si;
            ToolWindow* w = ShowWindow(name);
            if (!w) continue;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << name.toStdString();
            Settle();
            const QImage picture = w->grab().toImage();
            const QString file = name + (si ? QStringLiteral("-si.png") : QStringLiteral("-us.png"));
            ASSERT_TRUE(picture.save(QDir(out).filePath(file))) << file.toStdString();
            ++written;
            // The data folder window lists the run's own temporary folders.
            const bool variesByRun = name == QLatin1String(frm_get_data_path::kName);
            if (!baseline.isEmpty() && !variesByRun) {
                const QImage before(QDir(baseline).filePath(file));
                if (before.isNull()) {
                    differing << file + QStringLiteral(" (no picture before)");
                } else {
                    ++compared;
                    const qint64 n = DifferingPixels(before, picture);
                    if (n < 0)
                        differing << file + QStringLiteral(" (size %1 x %2, was %3 x %4)")
                                                .arg(picture.width())
                                                .arg(picture.height())
                                                .arg(before.width())
                                                .arg(before.height());
                    else if (n > 0)
                        differing << file + QStringLiteral(" (%1 pixels differ)").arg(n);
                }
            }
            UnloadWindow(name);
        }
    }
    std::printf("[ pictures ] %d written to %s, %d compared\n", written, qPrintable(out), compared);
    for (const QString& d : differing) ADD_FAILURE() << d.toStdString();
}

}  // namespace
}  // namespace kvt
