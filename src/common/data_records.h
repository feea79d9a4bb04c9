#pragma once
// The records of the data files, checked one by one, and the one message a window gives about a
// damaged file.
//
// A data file holds one record to a line: comma-separated fields as the sequential reader reads
// them (quoted or bare, blanks around a field dropped). Every reader states the layout of its
// records, the number of fields and what each must hold, and checks every record against it: a
// record with too few or too many fields, text where a number belongs, a figure beyond the range
// of a double (1e400), or a figure no real part can have (a diameter, pitch, area, speed, weight,
// density or factor of zero or less, a negative resistance) is refused and left out on its own; so
// is a line that holds a NUL byte or bytes that are no UTF-8 text, or a quoted field with text
// after its closing quote. The records after it still read as their own: nothing is taken from
// the next line to make up a short one, and one damaged line changes how no other line decodes.
//
// What a reading found is kept in a DataFileReport, and the window that reads the file tells it
// once, when it opens: one message naming the file and the first line left out, with how many
// were; or, for a file that cannot be read or holds no record, what the window cannot show
// without it. The good records are used.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "common/paths.h"

class QWidget;

namespace kvt {

// What a field must hold.
enum class DataKind {
    Text,            // any text, empty included
    Number,          // a finite number: a coefficient, a temperature, an offset
    Positive,        // a finite number above zero: a diameter, pitch, area, speed, weight, density
                     // or factor
    NotNegative,     // a finite number of zero or more: a resistance, a radius that may be none
    Whole,           // a whole number above zero: a count, a catalogue number
    PositiveOrText,  // a figure above zero where the field is a number, else any text (a table
                     // that may write "varies" in place of a figure)
};

struct FieldRule {
    DataKind kind = DataKind::Text;
    // An empty field, or one of a single "-", stands for a figure the record does not have.
    bool orNone = false;
};

// The rules of a record's fields, in file order; the record has exactly this many fields.
using RecordLayout = std::vector<FieldRule>;

// A layout of `count` fields of one rule.
RecordLayout Fields(int count, FieldRule rule);
// Two layouts one after the other.
RecordLayout operator+(RecordLayout a, const RecordLayout& b);

// A field that stands for no figure: empty, or a single "-".
bool IsNoneField(const QString& field);
// The figure a field holds, or nothing for a field that is no number: text, or a figure beyond the
// range of a double ("1e400", which reading a box takes as the largest double).
std::optional<double> FigureOf(const QString& field);
// The figure a field holds (FigureOf); 0 for a field that is no number.
double FieldFigure(const QString& field);

// Why one field does not fit its rule ("is not a number", "must be more than 0"); empty when it
// fits.
QString FieldFault(const QString& field, const FieldRule& rule);
// Why a record's fields do not fit `layout`: "4 fields where 5 are expected", or "field 3 is not
// a number"; empty when they fit.
QString RecordFault(const QStringList& fields, const RecordLayout& layout);

// A check across the fields of a record that fits its layout (a largest diameter below the
// smallest one): why the record cannot be used, or empty.
using RecordRule = std::function<QString(const QStringList& fields)>;

// What reading one data file found, for the one message the window gives after loading it.
class DataFileReport {
  public:
    explicit DataFileReport(QString fileName = QString());

    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // The file is missing, is no plain file, is too large or could not be read; the message says
    // which of the last (a file over the limit is named too large, with the limit).
    void setUnreadable(ReadFault why = ReadFault::CannotRead) {
        unreadable_ = true;
        tooLarge_ = why == ReadFault::TooLarge;
    }
    bool unreadable() const { return unreadable_; }
    bool tooLarge() const { return tooLarge_; }

    // A record left out: the first one is named in the message, every one is counted.
    void refuse(int line, const QString& reason);
    int refusedLines() const { return refused_; }
    int firstRefusedLine() const { return firstLine_; }
    const QString& firstReason() const { return firstReason_; }

    // The good records the reader took.
    void setUsed(int records) { used_ = records; }
    int used() const { return used_; }

    // A sentence about the file beyond its records, naming it (CapacityNote).
    void addNote(const QString& sentence);

    // Nothing to tell: the file was read and every record was used.
    bool whole() const { return !unreadable_ && refused_ == 0 && used_ > 0 && notes_.isEmpty(); }

    // The message, or an empty text when the file was whole. `without` says what the window cannot
    // show without the file's records ("the V-belt rating (MAX HP / BELT) cannot be shown"):
    //   "BELTDATA.DAT cannot be read, so the V-belt rating (MAX HP / BELT) cannot be shown."
    //   "BELTDATA.DAT is larger than the 2 MB the program reads, so ..."
    //   "SHEAVES.dat holds no record, so ..."
    //   "SHEAVES.dat, line 3: 4 fields where 8 are expected. 1 line was left out."
    // and, when no record is left, " No record is left, so ...".
    QString message(const QString& without) const;

  private:
    QString fileName_;
    bool unreadable_ = false;
    bool tooLarge_ = false;
    int refused_ = 0;
    int firstLine_ = 0;
    QString firstReason_;
    int used_ = 0;
    QStringList notes_;
};

// ---- A data file read whole, then parsed ----------------------------------------------------------
// The file at `path` read whole (ReadFileBytes); where it cannot be, `report` says why (it cannot
// be read, or it is too large) and nothing is returned.
std::optional<QByteArray> ReadDataFile(const QString& path, DataFileReport& report);

// The file at `path` read whole (ReadDataFile) and handed to `parse`, which returns the reader's
// struct with its DataFileReport in `report`; where the file cannot be read, an empty struct (as
// made by default) whose report says so.
template <class Parsed, class Parse>
Parsed ReadAndParse(const QString& path, Parse parse) {
    Parsed parsed;
    const std::optional<QByteArray> bytes = ReadDataFile(path, parsed.report);
    if (bytes) return parse(*bytes);
    return parsed;
}

// The lines of a file's text, numbered from 1 as an editor numbers them (CR LF, LF or CR ends a
// line). Each line is decoded on its own: as UTF-8 where it is UTF-8 (a byte-order mark before the
// first line dropped), else as 8-bit Latin-1, so that one damaged line changes how no other line
// reads.
class DataLines {
  public:
    explicit DataLines(const QByteArray& bytes);
    // The next line without its end; nullopt past the end of the text.
    std::optional<QString> next();
    // The number of the line `next` gave last.
    int number() const { return number_; }
    // Why the line `next` gave last is no text a record may hold, or empty: "the line holds a NUL
    // byte", "the line holds bytes that are no UTF-8 text".
    const QString& textFault() const { return textFault_; }

  private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    int number_ = 0;
    QString textFault_;
};

// A line that holds nothing but blanks and tabs: no record.
bool IsBlankLine(const QString& line);

// The fields of a line that `lines` gave last (SplitFields), and why that line can hold no record
// whatever its layout: its text (DataLines::textFault), or a quoted field with text after its
// closing quote ("field 1 has text after its closing quote": ""Acetone" would give an entry with
// an empty name) or without a closing quote. `fault` is empty for a line of text whose quotes
// close cleanly; the fields are given either way.
struct LineFields {
    QStringList fields;
    QString fault;
};
LineFields SplitDataLine(const DataLines& lines, const QString& line);

// One record as read: its fields (blanks around them dropped) and its line.
struct DataRecord {
    int line = 0;
    QStringList fields;
};

// The records of a file of one record to a line: `headings` lines at the top are skipped whatever
// they hold, blank lines pass over, and every other line is a record that must be text with whole
// quotes (SplitDataLine) and fit `layout` and then `rule`. Records that do not fit are refused in `report`;
// past `capacity` good records the rest are not taken and a note says so. Sets the report's used count.
std::vector<DataRecord> ReadRecords(const QByteArray& bytes, int headings, const RecordLayout& layout,
                                    DataFileReport& report, const RecordRule& rule = {},
                                    int capacity = std::numeric_limits<int>::max());

// The note for good records past a table's capacity: "SHEAVES.dat holds more records than the
// 250 the window takes: 3 more were not read."
QString CapacityNote(const QString& fileName, int capacity, int notTaken);

// Tells the user what `report` holds, once: a warning titled with the product name, parented to
// `window`; nothing when the file was whole. Returns whether a message was shown.
bool TellDataFile(QWidget* window, const DataFileReport& report, const QString& without);

}  // namespace kvt
