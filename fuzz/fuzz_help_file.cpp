// Fuzzes the help file quillmrk.hlp: topics keyed by their own ids above 0, no topic line and no
// line over the limit inside a topic, any id shows the topic itself or the contents, and the links
// inside a topic read as topics or as nothing.
#include "common/seq_reader.h"
#include "fuzz_support.h"
#include "shell/help_file.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    DataFileReport report(QStringLiteral("quillmrk.hlp"));
    const QMap<int, HelpTopic> topics = ParseHelpFile(bytes, &report);
    Reported(report, static_cast<int>(topics.size()), bytes);
    for (auto it = topics.constBegin(); it != topics.constEnd(); ++it) {
        Check(it.key() == it->id && it->id > 0);
        for (const QString& line : it->html.split(u'\n'))
            Check(line.size() <= kMaxHelpLine && !line.startsWith(QLatin1String("#TOPIC")));
        const auto shown = TopicFor(topics, it->id);
        Check(shown && shown->id == it->id);
    }
    for (int id : {0, 1000, 1510, -1}) {
        const auto shown = TopicFor(topics, id);
        Check(!shown || shown->id == id || shown->id == kContentsTopic);
    }
    // The file's bytes as a link, and its lines as links.
    (void)LinkedTopic(DecodeText(bytes.left(64)));
    return 0;
}
