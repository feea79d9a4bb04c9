#pragma once
// The help file quillmrk.hlp beside the program: topics keyed by context id. Each topic starts
// with a line "#TOPIC <id> <title>" and runs, as HTML, up to the next such line or the end.
#include <QByteArray>
#include <QMap>
#include <QString>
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

// The longest line a topic takes, in characters. The text browser lays out a paragraph in a time
// that grows with the square of its longest unbroken run (a line of a megabyte takes minutes), so a
// longer line is told as damaged and left out of its topic; the longest line of the shipped
// topics is under a thousand characters.
constexpr int kMaxHelpLine = 4096;

// Topics by id. Text before the first topic line is ignored; a topic line without a number, with
// the number 0 or with an id given before is ignored with the lines under it (they never join the
// topic before it), so a repeated id keeps its first topic; a line longer than kMaxHelpLine is
// left out of its topic. Each of these is told in `report` when one is given, by its line.
QMap<int, HelpTopic> ParseHelpFile(const QByteArray& bytes, DataFileReport* report = nullptr);

// The topic to show for an id: the topic itself, else the contents topic, else nothing.
std::optional<HelpTopic> TopicFor(const QMap<int, HelpTopic>& topics, int id);

// The topic a link inside a topic points to ("1510.html" or "#1510"), or nullopt for other links.
std::optional<int> LinkedTopic(const QString& link);

}  // namespace kvt
