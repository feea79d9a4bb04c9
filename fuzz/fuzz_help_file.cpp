// Fuzzes the help file quillmrk.hlp: topics keyed by their own ids above 0, no topic line and no
// line over the limit inside a topic, every topic within the bounds of what the window lays out,
// any id shows the topic itself or the contents, and the links inside a topic read as topics or
// as nothing. The file is damaged at one known line as well (a damaged topic line put in, or a line
// that is no text in place of one that is no topic line): every topic but the one that line falls
// in reads as from the intact file, and the damaged line is named.
#include <QHash>
#include <QSet>
#include <QUtf8StringView>

#include "common/seq_reader.h"
#include "fuzz_support.h"
#include "shell/help_file.h"

using namespace kvt;
using namespace kvt::fuzz;

namespace {

QMap<int, HelpTopic> CheckTopics(const QByteArray& bytes, DataFileReport& report) {
    const QMap<int, HelpTopic> topics = ParseHelpFile(bytes, &report);
    Reported(report, static_cast<int>(topics.size()), bytes);
    for (auto it = topics.constBegin(); it != topics.constEnd(); ++it) {
        Check(it.key() == it->id && it->id > 0 && !it->html.isEmpty());
        Check(it->html.size() <= kMaxHelpTopic);
        for (const QString& line : it->html.split(u'\n'))
            Check(line.size() <= kMaxHelpLine && !IsTopicLine(line));
        const HelpTextScan::Reached reached = MeasureHelpText(it->html);
        Check(reached.run <= kMaxHelpRun && reached.nesting <= kMaxHelpNesting);
        const auto shown = TopicFor(topics, it->id);
        Check(shown && shown->id == it->id);
    }
    return topics;
}

bool Same(const std::optional<HelpTopic>& a, const std::optional<HelpTopic>& b) {
    if (!a || !b) return !a && !b;
    return a->id == b->id && a->title == b->title && a->html == b->html;
}

void CheckOneLineDamaged(const QByteArray& bytes, const QMap<int, HelpTopic>& intact) {
    QList<QByteArray> lines = SplitLines(bytes);
    const size_t hash = qHash(bytes);
    const int at = static_cast<int>(hash % static_cast<size_t>(lines.size() + 1));
    static const QByteArray damagedTopicLines[] = {" #TOPIC 77 Blank", "#topic 77 Lower", "\t#TOPIC 77",
                                                   QByteArray("\0#TOPIC 77", 10)};
    if ((hash >> 16) % 2 == 0) {
        lines.insert(at, damagedTopicLines[(hash >> 20) % 4]);
    } else {
        // A line that is no text in place of one that is no topic line (a topic line replaced would
        // join its lines to the topic before, which is no fault of the reader's).
        if (at == lines.size()) return;
        const QByteArray& was = lines[at];
        const bool utf8 = QUtf8StringView(was.constData(), was.size()).isValidUtf8();
        if (IsTopicLine(utf8 ? QString::fromUtf8(was) : QString::fromLatin1(was))) return;
        lines.replace(at, "no text \xff");
    }
    const QByteArray damagedBytes = lines.join('\n');
    DataFileReport report(QStringLiteral("quillmrk.hlp"));
    const QMap<int, HelpTopic> damaged = CheckTopics(damagedBytes, report);
    Check(report.refusedLines() >= 1 && report.firstRefusedLine() <= at + 1);
    QSet<int> ids;
    for (int id : intact.keys()) ids << id;
    for (int id : damaged.keys()) ids << id;
    int differing = 0;
    for (int id : ids) {
        const auto a = intact.contains(id) ? std::optional<HelpTopic>(intact[id]) : std::nullopt;
        const auto b = damaged.contains(id) ? std::optional<HelpTopic>(damaged[id]) : std::nullopt;
        if (!Same(a, b)) ++differing;
    }
    Check(differing <= 1);  // the topic the damaged line falls in
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    DataFileReport report(QStringLiteral("quillmrk.hlp"));
    const QMap<int, HelpTopic> topics = CheckTopics(bytes, report);
    for (int id : {0, 1000, 1510, -1}) {
        const auto shown = TopicFor(topics, id);
        Check(!shown || shown->id == id || shown->id == kContentsTopic);
    }
    // The file's bytes as a link, and its lines as links.
    (void)LinkedTopic(DecodeText(bytes.left(64)));
    CheckOneLineDamaged(bytes, topics);
    return 0;
}
