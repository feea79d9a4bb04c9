#include "shell/help_file.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/numbers.h"

namespace kvt {

QMap<int, HelpTopic> ParseHelpFile(const QByteArray& bytes, DataFileReport* report) {
    static const QRegularExpression topicLine(QStringLiteral("^#TOPIC\\s+(\\d{1,9})(?:\\s+(.*))?$"));
    QMap<int, HelpTopic> topics;
    DataLines lines(bytes);
    std::optional<HelpTopic> current;
    QStringList body;
    bool topicSeen = false;  // a topic line, good or not, has been read
    auto finish = [&] {
        if (current) {
            current->html = body.join(u'\n').trimmed();
            topics.insert(current->id, *current);
        }
        current.reset();
        body.clear();
    };
    auto refuse = [&](const QString& reason) {
        if (report) report->refuse(lines.number(), reason);
    };
    while (std::optional<QString> line = lines.next()) {
        if (line->startsWith(QLatin1String("#TOPIC"))) {
            // Every topic line ends the topic before it; the lines under a damaged or repeated
            // one belong to no topic.
            finish();
            topicSeen = true;
            const QRegularExpressionMatch m = topicLine.match(*line);
            const int id = m.hasMatch() ? m.captured(1).toInt() : 0;
            if (!m.hasMatch())
                refuse(QStringLiteral("a topic line without its number"));
            else if (id == 0)
                refuse(QStringLiteral("the topic number 0 names no topic"));
            else if (topics.contains(id))
                refuse(QStringLiteral("the topic %1 is given a second time").arg(id));
            else
                current = HelpTopic{id, m.captured(2).trimmed(), {}};
            continue;
        }
        if (current && line->size() > kMaxHelpLine)
            refuse(QStringLiteral("the line holds %1 characters, more than the %2 a help line may hold")
                       .arg(NumberText(static_cast<double>(line->size())), NumberText(kMaxHelpLine)));
        else if (current)
            body << *line;
        else if (!topicSeen && !IsBlankLine(*line))
            refuse(QStringLiteral("text stands before the first topic line"));
    }
    finish();
    if (report) report->setUsed(static_cast<int>(topics.size()));
    return topics;
}

std::optional<HelpTopic> TopicFor(const QMap<int, HelpTopic>& topics, int id) {
    auto it = topics.constFind(id);
    if (it == topics.constEnd()) it = topics.constFind(kContentsTopic);
    if (it == topics.constEnd()) return std::nullopt;
    return *it;
}

std::optional<int> LinkedTopic(const QString& link) {
    static const QRegularExpression topicLink(QStringLiteral("^#?(\\d{1,9})(?:\\.html?)?$"));
    const auto m = topicLink.match(link.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

}  // namespace kvt
