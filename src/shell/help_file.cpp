/*
 * Turns the bytes of a help file into topics keyed by id, and finds the topic for an id or a link.
 * A reader takes the lines in order: a topic line closes the topic before it and opens the next,
 * and other lines are checked and gathered until then. Each gathered line first passes through a
 * character scanner that keeps its state from line to line, because a tag, a comment or an
 * unbroken run can span several lines. A line that fails a check is reported and leaves no trace
 * in that state.
 */
#include "shell/help_file.h"

#include <QRegularExpression>
#include <algorithm>

#include "common/numbers.h"

namespace kvt {

// ---- The text browser's work on a topic -----------------------------------------------------------

namespace {

// A place where the browser may break a line of text.
bool IsBreak(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// Elements that hold nothing: the browser closes them at once.
bool HoldsNothing(const QString& name) {
    // The scan never puts these on its list of open elements. They usually have no end tag, so
    // otherwise 65 line breaks in one topic would pass the nesting bound of 64.
    return name == u"br" || name == u"hr" || name == u"img" || name == u"meta";
}

// Elements the browser ends when one of the same kind opens right inside them.
bool EndsItsKind(const QString& name) {
    // Without this rule a list of 65 items written without end tags would count as 65 deep. Names
    // arrive here in lower case.
    static const QStringList kinds = {QStringLiteral("p"),  QStringLiteral("li"), QStringLiteral("dt"),
                                      QStringLiteral("dd"), QStringLiteral("td"), QStringLiteral("th"),
                                      QStringLiteral("tr")};
    return kinds.contains(name);
}

// Longer names are no element the browser knows; they are kept this long.
constexpr qsizetype kNameKept = 32;

}  // namespace

// The result covers this call alone, but the run and the open elements carry over from earlier
// calls. A run begun in one piece of text is therefore counted in full in the next.
HelpTextScan::Reached HelpTextScan::take(QStringView text) {
    Reached reached;
    for (const QChar c : text) {
        if (in_ != In::Comment) {
            recent_.append(c.toLower());
            // Six characters are the length of "nowrap". The window is kept between calls and
            // slides over tags as well as text; only the inside of a comment is passed over.
            if (recent_.size() > 6) recent_.remove(0, 1);
            if (recent_ == u"nowrap") unbroken_ = true;
        }
        if (in_ == In::Text) {
            if (c == u'<') {
                in_ = In::TagStart;
                closing_ = closed_ = slash_ = false;
                name_.clear();
            } else if (IsBreak(c) && !unbroken_) {
                // Tags leave the run alone: "ab<b>cd</b> e" reaches 4 at the "d", falls to 0 at
                // the blank and ends at 1, so the call reports 4.
                run_ = 0;
            } else {
                reached.run = std::max(reached.run, ++run_);
            }
        } else {
            takeInTag(c);
        }
        // Taken after each character, so elements opened and closed within one call still count:
        // "<b><i></i></b>" gives 2.
        reached.nesting = std::max(reached.nesting, static_cast<int>(open_.size()));
    }
    return reached;
}

void HelpTextScan::quoted(QChar quote, Part part) {
    quote_ = quote;
    part_ = part;
    // Clears what an earlier quoted word left, so that its last character cannot act as a
    // backslash before this one's closing quote.
    previous_ = QChar();
    in_ = In::Quoted;
}

// The tag's start, comments, declarations, the name and the plain rest up to ">".
void HelpTextScan::takeInTag(QChar c) {
    // "<br/>" ends here as closed. In "<a/b>" the "b" shows that the slash belonged to the name,
    // so the slash is added late and the "b" then goes through the switch as usual.
    if (slash_ && in_ == In::Name) {  // a "/" in a name closes the tag only when ">" follows
        slash_ = false;
        if (c == u'>') {
            closed_ = true;
            endTag();
            return;
        }
        if (name_.size() < kNameKept) name_ += u'/';
    }
    switch (in_) {
        case In::TagStart:
            if (c.isSpace()) return;
            if (c == u'!') {
                in_ = In::Bang;
            } else if (c == u'/' && !closing_) {
                closing_ = true;
                in_ = In::Name;
            } else if (c == u'"' || c == u'\'') {
                quoted(c, Part::Name);
            } else {
                in_ = In::Name;
                // The character is read again as part of the name, so "<>" ends at once with an
                // empty name and opens nothing.
                takeInTag(c);
            }
            return;
        case In::Bang:
        case In::BangDash:
            if (c == u'-') {
                in_ = in_ == In::Bang ? In::BangDash : In::Comment;
                // The two dashes that open a comment do not count towards its end, so "<!-->"
                // leaves the comment open until a later "-->".
                dashes_ = 0;
            } else {
                in_ = In::Declaration;
                takeInTag(c);
            }
            return;
        case In::Comment:
            // The dashes are tested before this character changes the count. Two or more directly
            // before ">" end the comment, while "-- >" does not, because the blank sets the count
            // back to 0.
            if (c == u'>' && dashes_ >= 2) in_ = In::Text;
            dashes_ = c == u'-' ? dashes_ + 1 : 0;
            return;
        case In::Declaration:
            if (c == u'>') in_ = In::Text;
            return;
        case In::Name:
            if (c == u'>') {
                endTag();
            } else if (c == u'/') {
                slash_ = true;
            } else if (c == u'<' || c == u'=') {
                // From here the tag only waits for ">", and quotes no longer shield one. "<b<i>"
                // is thus a single tag that opens b.
                in_ = In::Plain;
            } else if (c.isSpace()) {
                // An end tag has no attributes to read, so a ">" ends it even between quotes.
                in_ = closing_ ? In::Plain : In::Attributes;
            } else if (name_.size() < kNameKept) {
                name_ += c.toLower();
            }
            return;
        case In::Plain:
            if (c == u'/' && !closing_) closed_ = true;
            if (c == u'>') endTag();
            return;
        default:
            takeInAttributes(c);
            return;
    }
}

// Attributes as the browser reads them: names and values, quoted or not, "=" between them.
void HelpTextScan::takeInAttributes(QChar c) {
    // With "<a href=x/y>" the "y" drops the pending slash and the element opens; "<a href=x/>" is
    // closed and holds nothing.
    if (slash_ && in_ == In::Word) {  // a "/" in a word closes the tag only when ">" follows
        slash_ = false;
        if (c == u'>') {
            closed_ = true;
            endTag();
            return;
        }
    }
    const bool quote = c == u'"' || c == u'\'';
    switch (in_) {
        case In::AfterName:
            in_ = c.isSpace() ? In::Attributes : In::Plain;
            if (in_ == In::Plain) takeInTag(c);
            return;
        case In::AfterKey:
            if (c.isSpace()) return;
            if (c == u'=') {
                in_ = In::Value;
                return;
            }
            // The key had no value, so this character already belongs to the next attribute or
            // ends the tag, as the ">" does in "<td nowrap >".
            in_ = In::Attributes;
            [[fallthrough]];
        case In::Attributes:
            if (c.isSpace()) return;
            if (c == u'>') {
                endTag();
            } else if (c == u'/') {
                closed_ = true;
                in_ = In::Plain;
            } else if (c == u'=' || c == u'<') {
                in_ = In::Plain;
            } else if (quote) {
                quoted(c, Part::Key);
            } else {
                // Attribute texts are not stored. Only the kind of word matters, since it decides
                // what "=" and a blank mean next.
                part_ = Part::Key;
                in_ = In::Word;
            }
            return;
        case In::Value:
            if (c.isSpace()) return;
            if (quote) {
                quoted(c, Part::Value);
                return;
            }
            part_ = Part::Value;
            // The first character of an unquoted value goes on into the word's rules, so that the
            // ">" in "<a href=>" still ends the tag.
            in_ = In::Word;
            [[fallthrough]];
        case In::Word:
            if (c == u'>') {
                endTag();
            } else if (c == u'/') {
                slash_ = true;
            } else if (c == u'<' || (c == u'=' && part_ == Part::Value)) {
                in_ = In::Plain;
            } else if (c == u'=') {
                in_ = In::Value;
            } else if (c.isSpace()) {
                in_ = part_ == Part::Key ? In::AfterKey : In::Attributes;
            }
            return;
        case In::Quoted:
            // A backslash keeps a single quote from closing the word but has no effect on a double
            // quote.
            if (c == quote_ && !(quote_ == u'\'' && previous_ == u'\\')) {
                if (part_ == Part::Name)
                    in_ = closing_ ? In::Plain : In::AfterName;
                else
                    in_ = part_ == Part::Key ? In::AfterKey : In::Attributes;
                return;
            }
            if (part_ == Part::Name && name_.size() < kNameKept) name_ += c.toLower();
            previous_ = c;
            return;
        default:
            return;
    }
}

void HelpTextScan::endTag() {
    in_ = In::Text;
    // Nothing in the scan clears this flag, so a closing nobr does not bring the breaks back. It
    // lasts until the reader starts a new scan with the next topic.
    if (name_ == u"nobr") unbroken_ = true;
    if (closing_) {
        // Only the named element is taken out and those inside it stay open: after "<b><i></b>"
        // the list still holds i. An end tag that matches nothing is ignored.
        const qsizetype at = open_.lastIndexOf(name_);
        if (at >= 0) open_.removeAt(at);
        return;
    }
    if (name_.isEmpty() || closed_ || HoldsNothing(name_)) return;
    // Only the innermost element is looked at: "<p>a<p>b" stays 1 deep, while "<p><b><p>" is 3
    // deep. A tag closed with "/" has returned above and ends nothing.
    if (EndsItsKind(name_) && !open_.isEmpty() && open_.last() == name_) open_.removeLast();
    open_.append(name_);
}

HelpTextScan::Reached MeasureHelpText(const QString& html) {
    HelpTextScan scan;
    return scan.take(html);
}

// ---- Topic lines ----------------------------------------------------------------------------------

namespace {

const QLatin1String kTopicWord("#TOPIC");

// Blanks, tabs and NUL bytes that may stand before a damaged topic line.
bool IsLeadingJunk(QChar c) { return c.isSpace() || c == QChar(0) || c == QChar(0xFEFF); }

// Why a topic line is damaged, or empty for a good one (its id and title then set). `textFault`
// is what the line reader found in its bytes.
QString ReadTopicLine(const QString& line, const QString& textFault, int& id, QString& title) {
    // Nine digits at most keep the number within an int, so the conversion below cannot overflow.
    // A longer number does not match and is told as missing.
    static const QRegularExpression good(QStringLiteral("^#TOPIC +(\\d{1,9})(?: +(.*))?$"));
    // "the line holds a NUL byte" becomes "the topic line holds a NUL byte".
    if (!textFault.isEmpty()) return QStringLiteral("the topic line") + textFault.mid(8);
    if (!line.isEmpty() && IsLeadingJunk(line[0]))
        return QStringLiteral("blanks stand before the topic line");
    // The order of the checks matters. The caller passes only lines that IsTopicLine accepts, so
    // once leading blanks are ruled out, a failure here can only come from the letter case.
    if (!line.startsWith(kTopicWord)) return QStringLiteral("the topic line is not written in capitals");
    if (line.contains(u'\t')) return QStringLiteral("the topic line holds a tab");
    const QRegularExpressionMatch m = good.match(line);
    if (!m.hasMatch()) return QStringLiteral("a topic line without its number");
    id = m.captured(1).toInt();
    if (id == 0) return QStringLiteral("the topic number 0 names no topic");
    title = m.captured(2).trimmed();
    return QString();
}

}  // namespace

bool IsTopicLine(const QString& line) {
    qsizetype p = 0;
    while (p < line.size() && IsLeadingJunk(line[p])) ++p;
    const QStringView word = QStringView(line).mid(p, kTopicWord.size());
    // "#TOPICS" counts too. It ends the topic before it and is then refused for having no number.
    if (word == kTopicWord) return true;  // as written, whatever follows it
    if (word.compare(kTopicWord, Qt::CaseInsensitive) != 0) return false;
    p += kTopicWord.size();
    return p == line.size() || IsLeadingJunk(line[p]) || line[p].isDigit();
}

// ---- The file -------------------------------------------------------------------------------------

namespace {

// Reads the help file line by line into its topics, telling every line it leaves out.
class HelpFileReader {
  public:
    HelpFileReader(const QByteArray& bytes, DataFileReport* report) : lines_(bytes), report_(report) {}

    QMap<int, HelpTopic> read() {
        while (std::optional<QString> line = lines_.next()) {
            // After a refused topic line there is no current topic, but one has been seen. The
            // lines under it then match no branch and are dropped without a report of their own.
            if (IsTopicLine(*line))
                topicLine(*line);
            else if (current_)
                bodyLine(*line);
            else if (!topicSeen_ && !IsBlankLine(*line))
                refuse(lines_.number(), QStringLiteral("text stands before the first topic line"));
        }
        // No topic line follows the last topic, so it is stored here, before the topics are
        // counted.
        finish();
        if (report_) report_->setUsed(static_cast<int>(topics_.size()));
        return topics_;
    }

  private:
    void refuse(int line, const QString& reason) {
        if (report_) report_->refuse(line, reason);
    }

    // Every topic line ends the topic before it; the lines under a damaged or repeated one belong
    // to no topic.
    void topicLine(const QString& line) {
        // This must come before the check for a repeated id, which looks only at stored topics. A
        // topic that held no text was not stored, so its id can still be used by a later topic
        // line.
        finish();
        topicSeen_ = true;
        int id = 0;
        QString title;
        QString fault = ReadTopicLine(line, lines_.textFault(), id, title);
        if (fault.isEmpty() && topics_.contains(id))
            fault = QStringLiteral("the topic %1 is given a second time").arg(id);
        if (!fault.isEmpty()) {
            refuse(lines_.number(), fault);
            return;
        }
        current_ = HelpTopic{id, title, {}};
        topicLineNumber_ = lines_.number();
    }

    void bodyLine(const QString& line) {
        const auto leaveOut = [&](const QString& reason) { refuse(lines_.number(), reason); };
        if (!lines_.textFault().isEmpty()) return leaveOut(lines_.textFault());
        if (line.size() > kMaxHelpLine)
            return leaveOut(
                QStringLiteral("the line holds %1 characters, more than the %2 a help line may hold")
                    .arg(NumberText(static_cast<double>(line.size())), NumberText(kMaxHelpLine)));
        // The added 1 is the line end. With 65,000 characters taken, a line of 535 just fits and
        // one of 536 is left out; a shorter line after it may still go in.
        if (size_ + line.size() + 1 > kMaxHelpTopic)
            return leaveOut(QStringLiteral("the topic %1 runs past the %2 characters a help topic may hold")
                                .arg(NumberText(current_->id), NumberText(kMaxHelpTopic)));
        // Example: 3,000 letters and "<!--" leave a run of 3,000. A next line of "-->" and 1,097
        // letters would reach 4,097, so it is left out and the scan goes back to standing inside
        // the comment.
        const HelpTextScan before = scan_;
        HelpTextScan::Reached reached = scan_.take(line);
        // The line end is scanned too, because the lines are joined with one. It may break the
        // run, end a word in a tag, or count as one more character in unbroken text.
        const HelpTextScan::Reached end = scan_.take(u"\n");
        reached = {std::max(reached.run, end.run), std::max(reached.nesting, end.nesting)};
        if (reached.run > kMaxHelpRun || reached.nesting > kMaxHelpNesting) {
            scan_ = before;
            return leaveOut(reached.run > kMaxHelpRun
                                ? QStringLiteral("the text runs on for more than %1 characters without a "
                                                 "blank, more than the help window lays out")
                                      .arg(NumberText(kMaxHelpRun))
                                : QStringLiteral("the elements nest more than %1 deep, more than the help "
                                                 "window lays out")
                                      .arg(NumberText(kMaxHelpNesting)));
        }
        body_ << line;
        size_ += line.size() + 1;
    }

    // The topic read so far is kept, unless it holds no text.
    void finish() {
        if (current_) {
            current_->html = body_.join(u'\n').trimmed();
            if (current_->html.isEmpty())
                refuse(topicLineNumber_, QStringLiteral("the topic %1 holds no text").arg(current_->id));
            else
                topics_.insert(current_->id, *current_);
        }
        // Runs even when no topic was open, so an unclosed tag or a "nowrap" never reaches the
        // next topic.
        current_.reset();
        body_.clear();
        size_ = 0;
        scan_ = HelpTextScan();
    }

    DataLines lines_;
    DataFileReport* report_;
    QMap<int, HelpTopic> topics_;
    std::optional<HelpTopic> current_;
    // Kept because the reader has moved past the topic line by the time a topic proves empty.
    int topicLineNumber_ = 0;
    QStringList body_;
    qsizetype size_ = 0;  // the characters of the topic's lines, a line end after each
    HelpTextScan scan_;
    bool topicSeen_ = false;  // a topic line, good or not, has been read
};

}  // namespace

QMap<int, HelpTopic> ParseHelpFile(const QByteArray& bytes, DataFileReport* report) {
    return HelpFileReader(bytes, report).read();
}

std::optional<HelpTopic> TopicFor(const QMap<int, HelpTopic>& topics, int id) {
    // The topic returned carries its own id, so a caller can tell from it that the contents topic
    // stood in.
    auto it = topics.constFind(id);
    if (it == topics.constEnd()) it = topics.constFind(kContentsTopic);
    if (it == topics.constEnd()) return std::nullopt;
    return *it;
}

std::optional<int> LinkedTopic(const QString& link) {
    // "1510.htm" gives 1510, while "intro.html" and "1510.html#part" give nothing. Whether the
    // topic exists is not checked here.
    static const QRegularExpression topicLink(QStringLiteral("^#?(\\d{1,9})(?:\\.html?)?$"));
    const auto m = topicLink.match(link.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

}  // namespace kvt
