#include "shell/help_file.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/seq_reader.h"

namespace kvt {

QMap<int, HelpTopic> ParseHelpFile(const QByteArray& bytes, DataFileReport* report) {
    static const QRegularExpression topicLine(QStringLiteral("^#TOPIC\\s+(\\d{1,9})(?:\\s+(.*))?$"));
    QMap<int, HelpTopic> topics;
    const QStringList lines = DecodeText(bytes).split(u'\n');
    std::optional<HelpTopic> current;
    QStringList body;
    bool repeated = false;
    auto finish = [&] {
        if (current && !repeated) {
            current->html = body.join(u'\n').trimmed();
            topics.insert(current->id, *current);
        }
        body.clear();
    };
    auto refuse = [&](int lineNo, const QString& reason) {
        if (report) report->refuse(lineNo, reason);
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        const int lineNo = static_cast<int>(n + 1);
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(QLatin1String("#TOPIC"))) {
            const auto m = topicLine.match(line);
            if (m.hasMatch()) {
                finish();
                current = HelpTopic{m.captured(1).toInt(), m.captured(2).trimmed(), {}};
                repeated = topics.contains(current->id);
                if (repeated)
                    refuse(lineNo, QStringLiteral("the topic %1 is given a second time").arg(current->id));
                continue;
            }
            refuse(lineNo, QStringLiteral("a topic line without its number"));
        } else if (!current && !IsBlankLine(line)) {
            refuse(lineNo, QStringLiteral("text stands before the first topic line"));
        }
        if (current) body << line;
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
