// Schedule 40 pipe data: the pipe table's reader, the boxes of a shown size, the velocity of a flow
// after a pick and after Enter, the faults of the table (each with one warning), and the shipped
// table against ASME B36.10M, B1.20.1 and B16.5.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "materials/sched40_calc.h"
#include "materials/sched40_window.h"
#include "support/table_helpers.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using kvt::test::OpenActive;
using kvt::test::Settle;
using kvt::test::TestRun;

namespace {

const QByteArray kHeading =
    "\"Size\",\"ID\",\"OD\",\"Wall\",\"Wt\",\"I\",\"S\",\"r\",\"TPI\",\"L2\",\"FOD\",\"BC\",\"Bolt\","
    "\"N\"\r\n";

// Builds one record of 14 fields in which only the size, ID and OD vary. The size gets its quotes
// here, but id and od go in as they are, so a caller that wants quoted text passes the quotes too,
// as "\"n/a\"" does. The 6.00 is deliberate input for the number format: it has to come out as 6.
QByteArray Row(const char* size, const char* id, const char* od) {
    return QByteArray("\"") + size + "\"," + id + "," + od +
           ",0.25,5.5,1.5,1.2,0.8,11.5,0.7565,6.00,4.75,\"5/8\",4\r\n";
}

// The worked row of the edge cases: ID 2, OD 2.5.
const QByteArray kWorked = kHeading + Row("W", "2", "2.5") + Row("X", "1", "1.5");

// Parses again on each call and returns the row by value, so a test can overwrite its fields
// without touching another test.
Sched40Row WorkedRow() { return ParseSched40(kWorked).rows.at(0); }

Sched40* Open() { return OpenActive<Sched40>(Sched40::kName); }

// QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so the
// signal is emitted by hand to stand for a real pick. The index is set first so that the box
// already shows the new size when the slot runs.
void Pick(Sched40* w, int index) {
    w->Combo1->setCurrentIndex(index);
    emit w->Combo1->activated(index);
}

// Setting the text alone does not count as Enter; the key click makes the line edit send its
// return signal. The box takes the focus first, as it would under a user's hands, which also lets
// a test check where the focus is afterwards.
void PressEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

}  // namespace

TEST(Sched40Calc, ReaderTakesQuotedTrimmedFieldsAndKeepsTextsThatAreNoNumbers) {
    // The record mixes a space after a closing quote, spaces around a bare number, an empty field
    // and a comma inside quotes. It still counts as 14 fields, and the blank line after it is no
    // fault, so the report is whole.
    const Sched40Table t = ParseSched40(kHeading +
                                        "\"1/2\" ,  0.622 , \"0.840\",0.109,0.85,0.01709,0.04069,"
                                        "0.2613,14,0.5337,\"-\",,\"a, b\",4\r\n\r\n");
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_TRUE(t.report.whole());
    const Sched40Row& r = t.rows[0];
    EXPECT_EQ(r.size, QStringLiteral("1/2"));
    EXPECT_EQ(r.id().shown(), QStringLiteral("0.622"));
    EXPECT_EQ(r.od().shown(), QStringLiteral("0.84"));  // a number in its shortest form
    // fields[] starts at the ID, with the size held apart, so column k of the table, counted from
    // 0, is fields[k - 1]. The dash is column 10, the flange diameter.
    EXPECT_EQ(r.fields[9].shown(), QStringLiteral("-"));
    EXPECT_EQ(r.fields[10].shown(), QStringLiteral(""));
    EXPECT_EQ(r.fields[11].shown(), QStringLiteral("a, b"));
}

// With ID 2 the area is pi/4 x 4 = 3.142, and with OD 2.5 the annular area is pi/4 x (6.25 - 4) =
// 1.767. At 10 gallons a minute, 10 x 231 / 60 = 38.5 cubic inches a second over 3.142 square
// inches is 12.25 inches, or 1.02 feet, a second.
TEST(Sched40Calc, ShowPipeAreasAndVelocityMasks) {
    const Sched40Row row = WorkedRow();
    struct Case {
        const char* gpm;
        const char* afterPick;
        const char* afterEnter;
    } cases[] = {
        {"10", "1.02", "1.02"},
        {"1", "0.10", ".1"},
        {" 1 ", "0.10", ".1"},
    };
    for (const Case& c : cases) {
        // ShowPipe gives the texts written after a pick, where 0.102 shows as 0.10. The ##.## mask
        // used for Enter drops the leading zero and the trailing one, giving .1. Both forms are
        // expected, so the two paths must not be merged into one format.
        const Sched40Texts t = ShowPipe(row, QString::fromLatin1(c.gpm));
        EXPECT_EQ(t.pid, QStringLiteral("2"));
        EXPECT_EQ(t.pod, QStringLiteral("2.5"));
        EXPECT_EQ(t.area, QStringLiteral("3.142"));
        EXPECT_EQ(t.annular, QStringLiteral("1.767"));
        // rest[] starts at the wall, so rest[k] is fields[k + 2]: rest[7] is the flange diameter
        // and rest[9] the bolt.
        EXPECT_EQ(t.rest[0], QStringLiteral("0.25"));
        EXPECT_EQ(t.rest[7], QStringLiteral("6"));
        EXPECT_EQ(t.rest[9], QStringLiteral("5/8"));
        EXPECT_EQ(t.fpm, QString::fromLatin1(c.afterPick)) << c.gpm;
        EXPECT_EQ(PipeVelocityText(row, QString::fromLatin1(c.gpm), QStringLiteral("##.##")),
                  QString::fromLatin1(c.afterEnter))
            << c.gpm;
    }
}

TEST(Sched40Calc, NoVelocityWithoutAStrictFlowOrAPositiveInsideDiameter) {
    // A table row never holds such an inside diameter (the reader leaves it out); the step itself
    // still writes no velocity for one.
    for (const char* id : {"0", "-1", "n/a"}) {
        Sched40Row row = WorkedRow();
        // Both halves of the field are replaced together, the text and the number read from it.
        // For "n/a" the strict reader yields no number, while 0 and -1 are numbers that the
        // velocity step has to turn down itself.
        row.fields[0] = PipeField{QString::fromLatin1(id), ReadNumberStrict(QString::fromLatin1(id))};
        const Sched40Texts s = ShowPipe(row, QStringLiteral("10"));
        EXPECT_TRUE(s.fpm.isEmpty()) << id;
        EXPECT_TRUE(s.noVelocity) << id;
        EXPECT_FALSE(s.annular.isEmpty()) << id;  // the row's fields and areas still show
        EXPECT_EQ(s.rest[0], QStringLiteral("0.25")) << id;
    }
    const Sched40Table t =
        ParseSched40(kHeading + Row("zero", "0", "1") + Row("neg", "-1", "1") + Row("text", "\"n/a\"", "1") +
                     Row("wide", "3", "2.5") + Row("ok", "2", "2.5"));
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.report.message("x"),
              "sched-40.dat, line 2: field 2 must be more than 0. 4 lines were left out.");
    // A flow must be a number as a whole, so "10 gpm" is not read as 10. The area does not depend
    // on the flow and still shows.
    for (const char* flow : {"", "ten", "10 gpm", "1e999x"}) {
        const Sched40Texts s = ShowPipe(t.rows[0], QString::fromLatin1(flow));
        EXPECT_TRUE(s.fpm.isEmpty()) << flow;
        EXPECT_EQ(s.area, QStringLiteral("3.142")) << flow;
    }
}

TEST(Sched40Calc, FaultsOfTheTableAreNamedInOneWarning) {
    // A row of 13 fields and one of 15 are left out; the rows around them are kept.
    QByteArray bytes = kHeading + Row("a", "1", "2") + "\"b\",1,2,3,4,5,6,7,8,9,10,11,12\r\n" +
                       "\"c\",1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n" + Row("d", "1", "2");
    Sched40Table t = ParseSched40(bytes);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[1].size, QStringLiteral("d"));
    EXPECT_EQ(
        Sched40Message(t),
        QStringLiteral("sched-40.dat, line 3: 13 fields where 14 are expected. 2 lines were left out."));

    bytes = kHeading;
    // The sizes run from 0 to 24, two more than the 23 rows allowed. The first 23 are kept, which
    // makes "22" the last one.
    for (int i = 0; i < 25; ++i) bytes += Row(QByteArray::number(i).constData(), "1", "2");
    t = ParseSched40(bytes);
    EXPECT_EQ(t.rows.size(), 23u);
    EXPECT_EQ(t.rows.back().size, QStringLiteral("22"));
    EXPECT_EQ(Sched40Message(t),
              QStringLiteral(
                  "sched-40.dat holds more records than the 23 the window takes: 2 more were not read."));

    // A blank line after the heading makes no row. A table with no record gets its own message,
    // separate from the one for a file that cannot be read.
    EXPECT_TRUE(ParseSched40(kHeading + "\r\n").rows.empty());
    EXPECT_EQ(Sched40Message(ParseSched40(kHeading)),
              QStringLiteral("sched-40.dat holds no record, so no pipe size is listed."));
    EXPECT_TRUE(ReadSched40(QStringLiteral("/no/such/sched-40.dat")).report.unreadable());
    EXPECT_TRUE(Sched40Message(ParseSched40(kWorked)).isEmpty());
}

TEST(Sched40Window, LoadsTheFirstSizeWithOneGallonAndPicksAndEnterWriteTheVelocity) {
    TestRun run;
    // The table has to be in place before Open(), because the boxes are already filled from it
    // when Open() returns.
    run.writeDataFile(kSched40File, kWorked);
    Sched40* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Schedule 40 Steel Pipe Data"));
    ASSERT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("W"));  // the heading is never an item
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("W"));
    EXPECT_EQ(w->gpm->text(), QStringLiteral("1"));
    EXPECT_EQ(w->fpm->text(), QStringLiteral("0.10"));
    EXPECT_EQ(w->txt_area->text(), QStringLiteral("3.142"));
    EXPECT_EQ(w->txt_annular_area->text(), QStringLiteral("1.767"));
    EXPECT_EQ(w->pbolt->text(), QStringLiteral("5/8"));

    // The flow is the same as at loading, so only the format changes, from 0.10 to .1. That shows
    // the Enter path really ran.
    PressEnter(w->gpm, QStringLiteral("1"));
    EXPECT_EQ(w->fpm->text(), QStringLiteral(".1"));
    EXPECT_EQ(QApplication::focusWidget(), w->gpm);  // no Tab after Enter

    // The new flow is used at the next pick. Going from ID 1 back to ID 2 doubles the diameter and
    // so quarters the velocity, from 4.08 to 1.02.
    w->gpm->setText(QStringLiteral("10"));
    Pick(w, 1);
    EXPECT_EQ(w->pid->text(), QStringLiteral("1"));
    EXPECT_EQ(w->fpm->text(), QStringLiteral("4.08"));
    Pick(w, 0);
    EXPECT_EQ(w->fpm->text(), QStringLiteral("1.02"));
    PressEnter(w->gpm, QStringLiteral("10"));
    EXPECT_EQ(w->fpm->text(), QStringLiteral("1.02"));

    // Enter in the velocity box changes nothing.
    PressEnter(w->fpm, QStringLiteral("99"));
    EXPECT_EQ(w->fpm->text(), QStringLiteral("99"));
    EXPECT_EQ(w->pid->text(), QStringLiteral("2"));
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(Sched40Window, AFlowThatIsNoNumberEmptiesTheVelocityAndBeepsOnEnterOnly) {
    TestRun run;
    run.writeDataFile(kSched40File, kWorked);
    Sched40* w = Open();
    w->gpm->clear();
    Pick(w, 1);
    EXPECT_EQ(w->fpm->text(), QString());
    EXPECT_EQ(w->pid->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txt_area->text(), QStringLiteral(".785"));
    EXPECT_EQ(run.fake().beeps, 0);
    // The pick has already emptied the box, so an old velocity is put back to make the clearing on
    // Enter visible.
    w->fpm->setText(QStringLiteral("4.08"));
    PressEnter(w->gpm, QStringLiteral("ten"));
    EXPECT_EQ(w->fpm->text(), QString());
    EXPECT_EQ(run.fake().beeps, 1);
}

TEST(Sched40Window, AMissingOrEmptyTableWarnsOnceAndEnterChangesNothing) {
    for (bool missing : {true, false}) {
        // A new TestRun for each pass starts the counts of messages and beeps afresh; otherwise
        // the second pass could not expect exactly one message.
        TestRun run;
        if (missing)
            QFile::remove(run.dataFolder() + kSched40File);
        else
            run.writeDataFile(kSched40File, kHeading);
        // The message comes up while the window opens, so it has to be announced before Open().
        run.fake().expectMessage();
        Sched40* w = Open();
        ASSERT_EQ(run.fake().messages.size(), 1u) << missing;
        EXPECT_TRUE(run.fake().lastMessage().contains(QStringLiteral("sched-40.dat")));
        EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(w->Combo1->count(), 0);
        EXPECT_TRUE(w->pid->text().isEmpty());
        // 10 is a good flow, yet with no pipe row there is nothing to divide by. The velocity
        // stays empty and, unlike a flow that is no number, this does not beep.
        PressEnter(w->gpm, QStringLiteral("10"));
        EXPECT_TRUE(w->fpm->text().isEmpty());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(Sched40Window, AMalformedRowIsSkippedWithOneWarning) {
    TestRun run;
    run.writeDataFile(kSched40File, kHeading + Row("a", "1", "2") + "\"b\",1,2\r\n" + Row("c", "2", "2.5"));
    run.fake().expectMessage();
    Sched40* w = Open();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_TRUE(run.fake().lastMessage().contains(QStringLiteral("line 3")));
    EXPECT_EQ(w->Combo1->count(), 2);
    EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("c"));
}

// The shipped table: ASME B36.10M diameters and walls, B1.20.1 threads, B16.5 class 150 flanges.
TEST(Sched40Data, TwentyThreeSizesWithTheirStandardFigures) {
    const Sched40Table t = ReadSched40(test::SourceDataFile(kSched40File));
    EXPECT_TRUE(Sched40Message(t).isEmpty()) << Sched40Message(t).toStdString();
    ASSERT_EQ(t.rows.size(), 23u);
    const QStringList sizes = {"1/8", "1/4",   "3/8", "1/2",   "3/4", "1",  "1-1/4", "1-1/2",
                               "2",   "2-1/2", "3",   "3-1/2", "4",   "5",  "6",     "8",
                               "10",  "12",    "14",  "16",    "18",  "20", "24"};
    for (int i = 0; i < 23; ++i) {
        const Sched40Row& r = t.rows[i];
        EXPECT_EQ(r.size, sizes[i]);
        // The values are optional, so their presence is asserted before they are read through the
        // pointer form below.
        ASSERT_TRUE(r.id().value && r.od().value) << i;
        EXPECT_GT(*r.od().value, *r.id().value) << i;
        ASSERT_TRUE(r.fields[2].value) << i;
        // Ties three columns together: for the 2 inch size (2.375 - 2.067) / 2 = 0.154. The
        // tolerance of 0.001 leaves room for rounded figures but catches a mistyped digit in most
        // places.
        EXPECT_NEAR(*r.fields[2].value, (*r.od().value - *r.id().value) / 2, 0.001) << i;
    }
    // size, ID, OD, wall, weight, I, threads per inch, L2, flange OD, bolt circle, bolt, bolts: one
    // size of each thread pitch and flange band, the first and the last.
    struct Anchor {
        int row;
        const char* texts[12];
    } anchors[] = {
        {0, {"0.269", "0.405", "0.068", "0.24", "0.001064", "0.1215", "27", "0.2639", "-", "-", "-", "-"}},
        {1, {"0.364", "0.54", "0.088", "0.42", "0.003312", "0.1628", "18", "0.4018", "-", "-", "-", "-"}},
        {3,
         {"0.622", "0.84", "0.109", "0.85", "0.01709", "0.2613", "14", "0.5337", "3.5", "2.38", "1/2", "4"}},
        {8,
         {"2.067", "2.375", "0.154", "3.65", "0.6657", "0.7871", "11.5", "0.7565", "6", "4.75", "5/8", "4"}},
        {12, {"4.026", "4.5", "0.237", "10.79", "7.233", "1.51", "8", "1.3", "9", "7.5", "5/8", "8"}},
        {17, {"11.938", "12.75", "0.406", "53.52", "300.2", "4.367", "8", "2.125", "19", "17", "7/8", "12"}},
        {22, {"22.624", "24", "0.688", "171.29", "3426", "8.246", "8", "3.25", "32", "29.5", "1-1/4", "20"}},
    };
    for (const Anchor& a : anchors) {
        const Sched40Texts s = ShowPipe(t.rows[a.row], QStringLiteral("1"));
        // Follows the order of Anchor::texts. rest[3], the S column, is skipped, so a new anchor
        // needs twelve texts without it.
        const QString got[12] = {s.pid,     s.pod,     s.rest[0], s.rest[1], s.rest[2], s.rest[4],
                                 s.rest[5], s.rest[6], s.rest[7], s.rest[8], s.rest[9], s.rest[10]};
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(got[k], QString::fromLatin1(a.texts[k])) << sizes[a.row].toStdString() << " " << k;
    }
    // An ID of 2.067 gives an area of 3.356, and 38.5 / 3.356 / 12 = 0.956, shown as 0.96.
    EXPECT_EQ(ShowPipe(t.rows[8], QStringLiteral("10")).fpm, QStringLiteral("0.96"));
}

// No table is written here, so the window reads the one the run starts with. Its first size has no
// flange, and the dash has to reach the box as text.
TEST(Sched40Data, OpensWithTheRealTableOnEighthInchPipe) {
    TestRun run;
    Sched40* w = Open();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->Combo1->count(), 23);
    EXPECT_EQ(w->pid->text(), QStringLiteral("0.269"));
    EXPECT_EQ(w->pflange->text(), QStringLiteral("-"));
}
