#pragma once
// Sequential reading of the comma-separated text files every data file and saved input set uses.
// A field ends at a comma or a line end; blanks before a field are skipped; a field that begins
// with a double quote runs to the closing quote (a doubled quote inside stands for one quote) and
// may hold commas; an empty line gives one empty field. Lines end in CR LF or LF.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kvt {

class SeqReader {
  public:
    // Text is taken as UTF-8 where it is valid, else as 8-bit Latin-1.
    explicit SeqReader(const QByteArray& bytes);

    // The next field; nullopt past the end of the text.
    std::optional<QString> field();
    // The next field read as a number (lenient reading); nullopt past the end.
    std::optional<double> number();
    // The next field as a whole number, rounded half to even; nullopt past the end or when the
    // value lies outside the range of a 32-bit integer.
    std::optional<int> integer();
    // The rest of the current line, without its line end; nullopt past the end.
    std::optional<QString> line();
    // At the start of a line: passes over the lines that hold nothing but blanks and tabs, so
    // that the next record starts on a line with text and blank lines at the end of the file add
    // no record. Elsewhere in a line it does nothing.
    void skipBlankLines();

    bool atEnd() const { return pos_ >= text_.size(); }

  private:
    void skipLineEnd();
    QString text_;
    qsizetype pos_ = 0;
};

// Decodes file bytes: UTF-8 where valid, else Latin-1.
QString DecodeText(const QByteArray& bytes);

// The fields of one line read by the sequential reader, each trimmed; a line that ends in a comma
// has a final empty field after it.
QStringList SplitFields(const QString& line);

// Where the quotes of a line go wrong: the first quoted field (from 0) with text between its
// closing quote and the comma after it, which the reader drops (a doubled leading quote,
// ""Acetone", reads as an empty field), or with no closing quote, which runs on over the commas
// to the end of the line. `field` is -1 when every quoted field is closed cleanly.
struct MisquotedField {
    int field = -1;
    bool unclosed = false;
};

// SplitFields, also telling where the quotes go wrong.
QStringList SplitFields(const QString& line, MisquotedField* misquoted);

}  // namespace kvt
