// A box that is both an entry and a result: a calculation that writes its figure over the user's
// entry must not feed that figure to the next calculation.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "common/typed_entry.h"

using kvt::TypedEntry;

TEST(TypedEntry, TheEntryOutlivesTheFigureWrittenOverIt) {
    QLineEdit box;
    TypedEntry entry;
    entry.attach(&box);

    // A window's own text (a default) is read as it stands.
    box.setText(QStringLiteral("6000"));
    EXPECT_EQ(entry.read(), "6000");

    // A run read 6000 and wrote the stress it reached: the next run still reads 6000.
    box.setText(QStringLiteral("5989"));
    entry.wrote(QStringLiteral("6000"));
    EXPECT_EQ(entry.read(), "6000");
    const QString used = entry.read();
    box.setText(QStringLiteral("5975"));
    entry.wrote(used);
    EXPECT_EQ(entry.read(), "6000");

    // Whatever the user types is the entry, even the figure the box shows.
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("5975"));
    EXPECT_EQ(entry.read(), "5975");
    box.setText(QStringLiteral("5975"));
    entry.wrote(QStringLiteral("5975"));
    EXPECT_EQ(entry.read(), "5975");

    // A result written with no entry read leaves the entry for the next run that reads one.
    box.setText(QStringLiteral("12590"));
    entry.wrote();
    EXPECT_EQ(entry.read(), "5975");

    // A text the window puts there itself (a loaded set, a reset) is read as it stands.
    box.setText(QStringLiteral("40.000"));
    EXPECT_EQ(entry.read(), "40.000");
    box.setText(QStringLiteral("12590"));
    entry.forget();
    EXPECT_EQ(entry.read(), "12590");
}

TEST(TypedEntry, AFigureWrittenBeforeAnyEntryIsReadAsItStands) {
    QLineEdit box;
    TypedEntry entry;
    entry.attach(&box);
    box.setText(QStringLiteral("2085"));
    entry.wrote();
    EXPECT_EQ(entry.read(), "2085");
}
