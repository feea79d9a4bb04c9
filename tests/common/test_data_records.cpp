// The shared record checks of the data files, the one message about a damaged file, and the
// bounded whole-file read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <chrono>

#include "common/data_records.h"
#include "common/paths.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace kvt;

TEST(DataRecords, FieldsAgainstTheirRules) {
    struct Case {
        const char* field;
        FieldRule rule;
        const char* fault;
    };
    const Case cases[] = {
        {"abc", {DataKind::Text}, ""},
        {"", {DataKind::Text}, ""},
        {"1.5", {DataKind::Number}, ""},
        {"-1.5e3", {DataKind::Number}, ""},
        {"nan", {DataKind::Number}, "is not a number"},
        {"abc", {DataKind::Number}, "is not a number"},
        {"", {DataKind::Number}, "is not a number"},
        {"", {DataKind::Number, true}, ""},
        {"-", {DataKind::Positive, true}, ""},
        {"0", {DataKind::Positive}, "must be more than 0"},
        {"-0.1", {DataKind::Positive}, "must be more than 0"},
        {"0", {DataKind::NotNegative}, ""},
        {"-1", {DataKind::NotNegative}, "must not be negative"},
        {"40", {DataKind::Whole}, ""},
        {"40.5", {DataKind::Whole}, "must be a whole number above 0"},
        {"0", {DataKind::Whole}, "must be a whole number above 0"},
        {"varies", {DataKind::PositiveOrText}, ""},
        {"-3", {DataKind::PositiveOrText}, "must be more than 0"},
        // A figure beyond the range of a double is no figure (reading a box takes it as the
        // largest double); one beyond a whole number the program holds is too large.
        {"1e400", {DataKind::Number}, "is not a number"},
        {"-1e400", {DataKind::Number, true}, "is not a number"},
        {"1e400", {DataKind::Positive}, "is not a number"},
        {"1e400", {DataKind::PositiveOrText}, "is not a number"},
        {"1e308", {DataKind::Positive}, ""},
        {"3000000000", {DataKind::Whole}, "is too large (more than 2147483647)"},
        {"2147483647", {DataKind::Whole}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldFault(QString::fromLatin1(c.field), c.rule), QString::fromLatin1(c.fault)) << c.field;

    EXPECT_EQ(FigureOf("1e400"), std::nullopt);
    EXPECT_EQ(FieldFigure("1e400"), 0);
    EXPECT_EQ(FigureOf(" 2.5 "), 2.5);

    const RecordLayout layout = Fields(1, {DataKind::Text}) + Fields(2, {DataKind::Positive});
    EXPECT_EQ(RecordFault({"a", "1", "2"}, layout), "");
    EXPECT_EQ(RecordFault({"a", "1"}, layout), "2 fields where 3 are expected");
    EXPECT_EQ(RecordFault({"a"}, layout), "1 field where 3 are expected");
    EXPECT_EQ(RecordFault({"a", "1", "x"}, layout), "field 3 is not a number");
    EXPECT_EQ(RecordFault({"a", "1"}, Fields(1, {DataKind::Text})), "2 fields where 1 is expected");
}

TEST(DataRecords, EachLineIsARecordAndABadOneShiftsNothing) {
    const RecordLayout layout = Fields(1, {DataKind::Text}) + Fields(1, {DataKind::Positive});
    DataFileReport report(QStringLiteral("T.dat"));
    const auto records =
        ReadRecords("heading\r\na,1\r\nb\r\n\r\n  \r\nc,,2\rd,-4\ne,5\r\nf,6,7\n", 1, layout, report);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (QStringList{"a", "1"}));
    EXPECT_EQ(records[1].fields, (QStringList{"e", "5"}));
    EXPECT_EQ(records[1].line, 8);  // CR LF, CR and LF each end one line
    EXPECT_EQ(report.message("x"), "T.dat, line 3: 1 field where 2 are expected. 4 lines were left out.");

    // A rule across fields, and a capacity.
    DataFileReport capped(QStringLiteral("T.dat"));
    const auto firstTwo = ReadRecords(
        "a,1\nb,2\nc,3\nd,4\n", 0, layout, capped,
        [](const QStringList& f) { return f[0] == "b" ? QStringLiteral("no b") : QString(); }, 2);
    ASSERT_EQ(firstTwo.size(), 2u);
    EXPECT_EQ(firstTwo[1].fields[0], "c");
    EXPECT_EQ(capped.message("x"),
              "T.dat, line 2: no b. 1 line was left out. T.dat holds more records than the 2 the window "
              "takes: 1 more was not read.");
}

// A line that is no UTF-8 text, holds a NUL byte or a misquoted field is refused on its own, and the
// lines around it decode as written: one stray byte does not turn the whole file into Latin-1.
TEST(DataRecords, ALineThatIsNoTextIsRefusedAndTheOthersReadAsWritten) {
    const RecordLayout layout = Fields(1, {DataKind::Text}) + Fields(1, {DataKind::Number});
    DataFileReport report(QStringLiteral("T.dat"));
    const auto records = ReadRecords(QByteArray("\xEF\xBB\xBFMaterial \xC2\xB0"
                                                "C,20\r\n"
                                                "Steel\xFF,30\r\n"
                                                "Iron\0,40\r\n"
                                                "\"\"Acetone\",50\r\n"
                                                "\"\"\"Quoted\"\"\",60\r\n"
                                                "Lead,1e400\r\n"
                                                "Tin \xC2\xB0"
                                                "C,70\r\n",
                                                97),
                                     0, layout, report);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (QStringList{QStringLiteral("Material \u00b0C"), "20"}));
    EXPECT_EQ(records[1].fields, (QStringList{"\"Quoted\"", "60"}));
    EXPECT_EQ(records[2].fields, (QStringList{QStringLiteral("Tin \u00b0C"), "70"}));
    EXPECT_EQ(records[2].line, 7);
    EXPECT_EQ(report.message("x"),
              "T.dat, line 2: the line holds bytes that are no UTF-8 text. 4 lines were left out.");

    // Each line's own reason.
    DataLines lines(QByteArray("ok\nNUL\0here\n\xB0", 13));
    const QStringList faults = {"", "the line holds a NUL byte",
                                "the line holds bytes that are no UTF-8 text"};
    for (const QString& fault : faults) {
        ASSERT_TRUE(lines.next().has_value());
        EXPECT_EQ(lines.textFault(), fault);
    }
    // A line that is no UTF-8 reads on its own as 8-bit text, as a file saved by older programs does.
    EXPECT_EQ(DataLines("\xB0").next(), QStringLiteral("\u00b0"));
    const DataLines quoted("\"\"Acetone\",1708");
    EXPECT_EQ(SplitDataLine(quoted, QStringLiteral("\"\"Acetone\",1708")).fault,
              "field 1 has text after its closing quote");
}

TEST(DataRecords, OneMessagePerFile) {
    struct Case {
        const char* name;
        bool unreadable;
        int used;
        int refused;
        const char* message;
    };
    const Case cases[] = {
        {"whole", false, 3, 0, ""},
        {"missing", true, 0, 0, "F.dat cannot be read, so the list stays empty."},
        {"empty", false, 0, 0, "F.dat holds no record, so the list stays empty."},
        {"one bad line", false, 3, 1, "F.dat, line 7: why. 1 line was left out."},
        {"nothing good", false, 0, 2,
         "F.dat, line 7: why. 2 lines were left out. No record is left, so the list stays empty."},
    };
    for (const Case& c : cases) {
        DataFileReport r(QStringLiteral("F.dat"));
        if (c.unreadable) r.setUnreadable();
        for (int i = 0; i < c.refused; ++i)
            r.refuse(7 + i, i == 0 ? QStringLiteral("why") : QStringLiteral("later"));
        r.setUsed(c.used);
        EXPECT_EQ(r.message(QStringLiteral("the list stays empty")), QString::fromLatin1(c.message))
            << c.name;
        EXPECT_EQ(r.whole(), QByteArray(c.message).isEmpty()) << c.name;
    }
}

// A reader's struct from a file read whole, or an empty one reporting a file it could not read,
// and why: a file over the limit is told as too large, with the limit.
TEST(ReadAndParse, ParsesTheBytesOrReportsTheFileUnreadable) {
    struct Parsed {
        QByteArray bytes;
        DataFileReport report{QStringLiteral("T.DAT")};
    };
    const auto parse = [](const QByteArray& bytes) {
        return Parsed{bytes, DataFileReport(QStringLiteral("T.DAT"))};
    };
    QTemporaryDir dir;
    QFile f(dir.filePath("t.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("a,b\n") == 4);
    f.close();
    const Parsed read = ReadAndParse<Parsed>(f.fileName(), parse);
    EXPECT_EQ(read.bytes, QByteArray("a,b\n"));
    EXPECT_FALSE(read.report.unreadable());
    const Parsed missing = ReadAndParse<Parsed>(dir.filePath("missing.dat"), parse);
    EXPECT_TRUE(missing.bytes.isEmpty());
    EXPECT_TRUE(missing.report.unreadable());
    EXPECT_EQ(missing.report.fileName(), QStringLiteral("T.DAT"));
    EXPECT_EQ(missing.report.message(QStringLiteral("the list stays empty")),
              QStringLiteral("T.DAT cannot be read, so the list stays empty."));
    QFile big(dir.filePath("big.dat"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.write(QByteArray(kMaxReadFileBytes + 1, 'x')));
    big.close();
    const Parsed over = ReadAndParse<Parsed>(big.fileName(), parse);
    EXPECT_TRUE(over.bytes.isEmpty());
    EXPECT_TRUE(over.report.tooLarge());
    EXPECT_EQ(over.report.message(QStringLiteral("the list stays empty")),
              QStringLiteral("T.DAT is larger than the 2 MB the program reads, so the list stays empty."));
}

// The whole-file read takes plain files only, up to its limit, and never blocks.
TEST(ReadFileBytes, PlainFilesUpToTheLimitAndNothingElse) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    };
    const QByteArray atLimit(kMaxReadFileBytes, 'x');
    ReadFault fault = ReadFault::CannotRead;
    EXPECT_EQ(ReadFileBytes(write("limit.dat", atLimit), &fault)->size(), kMaxReadFileBytes);
    EXPECT_EQ(fault, ReadFault::None);
    EXPECT_FALSE(ReadFileBytes(write("over.dat", atLimit + 'x'), &fault).has_value());
    EXPECT_EQ(fault, ReadFault::TooLarge);
    EXPECT_EQ(ReadFileBytes(write("empty.dat", QByteArray())), QByteArray());
    for (const QString& path : {dir.path(), dir.filePath("missing.dat"), QString()}) {
        EXPECT_FALSE(ReadFileBytes(path, &fault).has_value());
        EXPECT_EQ(fault, ReadFault::CannotRead);
    }
#ifdef Q_OS_UNIX
    // A named pipe nobody writes to, a link to an endless device, a link to a plain file.
    const QString fifo = dir.filePath("pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.dat")));
    ASSERT_TRUE(QFile::link(dir.filePath("limit.dat"), dir.filePath("linked.dat")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ReadFileBytes(fifo).has_value());
    EXPECT_FALSE(ReadFileBytes(dir.filePath("zero.dat")).has_value());
    EXPECT_FALSE(ReadFileBytes(QStringLiteral("/dev/null")).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(ReadFileBytes(dir.filePath("linked.dat"))->size(), kMaxReadFileBytes);
#endif
}

// The bounded write of a plain file: made or cut to what is written, through a link to a plain
// file too; anything else in its place refused without being written to, and never waited on.
TEST(WriteFileBytes, PlainFilesOnlyAndNeverBlocks) {
    QTemporaryDir dir;
    const QString file = dir.filePath("t.scr");
    EXPECT_EQ(WriteFileBytes(file, "a longer first text"), WriteOutcome::Written);
    EXPECT_EQ(WriteFileBytes(file, "short"), WriteOutcome::Written);
    EXPECT_EQ(ReadFileBytes(file), QByteArray("short"));
    EXPECT_EQ(WriteFileBytes(dir.path(), "x"), WriteOutcome::NoPlainFile);
    EXPECT_EQ(WriteFileBytes(dir.filePath("no/such/folder/t.scr"), "x"), WriteOutcome::Failed);
#ifdef Q_OS_UNIX
    const QString fifo = dir.filePath("pipe.scr");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.scr")));
    ASSERT_TRUE(QFile::link(file, dir.filePath("linked.scr")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteFileBytes(fifo, "x"), WriteOutcome::NoPlainFile);
    EXPECT_EQ(WriteFileBytes(dir.filePath("zero.scr"), "x"), WriteOutcome::NoPlainFile);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(WriteFileBytes(dir.filePath("linked.scr"), "through"), WriteOutcome::Written);
    EXPECT_EQ(ReadFileBytes(file), QByteArray("through"));
#endif
}
