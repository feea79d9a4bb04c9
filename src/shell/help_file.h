#pragma once
// The help file quillmrk.hlp beside the program: topics keyed by context id. Each topic starts
// with a line "#TOPIC <id> <title>" and runs, as HTML, up to the next such line or the end.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "common/data_records.h"

namespace kvt {

struct HelpTopic {
    int id = 0;
    QString title;
    QString html;
};

// The contents topic, shown for an id the file does not hold.
constexpr int kContentsTopic = 1000;

// What the text browser is given of a topic is bounded, so that any topic shows in a time that
// grows no faster than its length however its text is arranged; the shipped topics stay far
// inside every bound (their longest line is under a thousand characters, their longest run of
// letters under fifty, their elements nest four deep, the largest is under 14,000 characters).
// A line that would pass a bound is left out of its topic and told by its line.
//
// The longest line a topic takes, in characters.
constexpr int kMaxHelpLine = 4096;
// The longest run of text the browser lays out without a blank. It lays out a paragraph in a time
// that grows with the square of its longest unbroken run, and HTML comments or tags between lines
// join them into one run (a run of a megabyte takes minutes).
constexpr int kMaxHelpRun = 4096;
// How deep a topic's elements may nest. The browser reads each element in a time that grows with
// its depth, so ten thousand elements one inside another take seconds.
constexpr int kMaxHelpNesting = 64;
// The most characters one topic holds.
constexpr int kMaxHelpTopic = 65536;

// Whether a line is a topic line, good or damaged: "#TOPIC" at its start, after blanks, tabs or NUL
// bytes or not, or in another letter case when a blank, a digit or the line's end follows it
// (" #TOPIC 1210", "#topic 1210"; not "#topics are ...").
bool IsTopicLine(const QString& line);

// Topics by id. Text before the first topic line is ignored. A topic line that is damaged (blanks,
// a tab or a NUL byte in it, not in capitals, without a number, with the number 0 or with an id
// given before) is ignored with the lines under it (they never join the topic before it), so a
// repeated id keeps its first topic; a topic with no text is left out. A line that holds a NUL
// byte or bytes that are no UTF-8 text, or that would pass a bound above, is left out of its
// topic. Each of these is told in `report` when one is given, by its line.
QMap<int, HelpTopic> ParseHelpFile(const QByteArray& bytes, DataFileReport* report = nullptr);

// How the text browser's work on a topic grows with its HTML: the longest run of characters it
// lays out without a break, and how deep its elements nest.
//
// HTML tags and comments do not break a run; a blank, tab or line end in the text does, and none
// does once the topic asks for unbroken text ("nobr", or "nowrap" in a tag or a style). The
// nesting follows the browser's reading of tags: every "<" opens a tag, a quoted attribute may
// hold ">", br, hr, img and meta hold nothing, a tag closed with "/" holds nothing, a p, li, dt,
// dd, td, th or tr right inside one of its own kind ends it, and an end tag ends the nearest open
// element of its name.
class HelpTextScan {
  public:
    // Reads on through `text`; returns the longest run and the deepest nesting it reached.
    struct Reached {
        int run = 0;
        int nesting = 0;
    };
    Reached take(QStringView text);

  private:
    enum class In {
        Text,
        TagStart,     // after "<", blanks passed over
        Bang,         // "<!"
        BangDash,     // "<!-"
        Comment,      // "<!--" up to "-->"
        Declaration,  // "<!" and no comment, up to ">"
        Name,         // the element's name
        AfterName,    // after a quoted name: a blank brings attributes
        Attributes,   // before an attribute's name, blanks passed over
        Word,         // an unquoted attribute name or value
        AfterKey,     // after an attribute's name and blanks: "=" brings its value
        Value,        // after "=", blanks passed over
        Quoted,       // a quoted name, attribute name or value, which may hold ">"
        Plain,        // the rest of the tag up to ">"
    };
    enum class Part { Name, Key, Value };
    void takeInTag(QChar c);
    void takeInAttributes(QChar c);
    void quoted(QChar quote, Part part);
    void endTag();

    In in_ = In::Text;
    int run_ = 0;
    bool unbroken_ = false;  // the topic asked for text without breaks
    QString recent_;         // the last characters read, to find "nowrap"
    // The tag being read.
    bool closing_ = false;
    bool closed_ = false;  // written "<... />": holds nothing
    QString name_;
    QChar quote_;
    QChar previous_;  // in a quoted word: the character before
    Part part_ = Part::Key;
    bool slash_ = false;  // a "/" in a word, which closes the tag when ">" follows
    int dashes_ = 0;
    QStringList open_;  // the open elements, outermost first
};

// The longest unbroken run and the deepest nesting of a topic's HTML as a whole.
HelpTextScan::Reached MeasureHelpText(const QString& html);

// The topic to show for an id: the topic itself, else the contents topic, else nothing.
std::optional<HelpTopic> TopicFor(const QMap<int, HelpTopic>& topics, int id);

// The topic a link inside a topic points to ("1510.html" or "#1510"), or nullopt for other links.
std::optional<int> LinkedTopic(const QString& link);

}  // namespace kvt
