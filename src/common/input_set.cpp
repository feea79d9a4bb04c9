#include "common/input_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "common/data_records.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/platform.h"

namespace kvt {

// ---- Item builders ---------------------------------------------------------------------------

InputSetItem Value(const QString& label, std::function<QString()> save,
                   std::function<bool(const QString&)> apply) {
    InputSetItem item;
    item.kind = InputSetItem::Kind::Value;
    item.label = label;
    item.save = std::move(save);
    item.apply = std::move(apply);
    return item;
}

InputSetItem Field(const QString& label, QLineEdit* box) {
    return Value(
        label, [box] { return box->text(); },
        [box](const QString& v) {
            box->setText(v);
            return true;
        });
}

InputSetItem Field(const QString& label, std::function<QString()> get,
                   std::function<void(const QString&)> set) {
    return Value(label, std::move(get), [set = std::move(set)](const QString& v) {
        set(v);
        return true;
    });
}

InputSetItem MaskedField(const QString& label, QLineEdit* box, const QString& mask) {
    return Value(
        label, [box, mask] { return FormatWithMask(ReadNumber(box->text()), mask); },
        [box](const QString& v) {
            box->setText(v);
            return true;
        });
}

InputSetItem Choice(const QString& label, ChoiceStyle style, std::vector<InputSetOption> options) {
    InputSetItem item;
    item.kind = InputSetItem::Kind::Choice;
    item.label = label;
    item.style = style;
    item.options = std::move(options);
    return item;
}

InputSetOption Option(const QString& word, std::function<bool()> isSelected, std::function<void()> select) {
    return InputSetOption{word, std::move(isSelected), std::move(select)};
}

InputSetOption Option(const QString& word, QRadioButton* button) {
    return Option(
        word, [button] { return button->isChecked(); }, [button] { button->setChecked(true); });
}

InputSetOption Option(const QString& word, QRadioButton* button, std::function<void()> onChosen) {
    return Option(
        word, [button] { return button->isChecked(); },
        [button, onChosen = std::move(onChosen)] {
            button->setChecked(true);
            onChosen();
        });
}

InputSetItem CheckBox(const QString& label, ChoiceStyle style, QCheckBox* box) {
    return Choice(label, style,
                  {Option(
                       QStringLiteral("Yes"), [box] { return box->checkState() == Qt::Checked; },
                       [box] { box->setCheckState(Qt::Checked); }),
                   Option(
                       QStringLiteral("No"), [box] { return box->checkState() == Qt::Unchecked; },
                       [box] { box->setCheckState(Qt::Unchecked); })});
}

QString NumberWithBlanks(double value) { return SignSpaceText(value) + u' '; }

std::optional<int> InputSetWholeNumber(const QString& text) {
    const auto v = ReadNumberStrict(text);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int>(r);
}

InputSetItem Number(const QString& label, std::function<double()> get, std::function<bool(int)> apply,
                    std::function<bool(int)> accepts) {
    InputSetItem item = Value(
        label, [get = std::move(get)] { return NumberWithBlanks(get()); },
        [apply = std::move(apply)](const QString& v) {
            const auto n = InputSetWholeNumber(v);
            return n && apply(*n);
        });
    item.check = [accepts = std::move(accepts)](const QString& v) {
        const auto n = InputSetWholeNumber(v);
        if (!n) return QStringLiteral("is not a whole number");
        if (accepts && !accepts(*n)) return QStringLiteral("is no position of its list");
        return QString();
    };
    return item;
}

static bool ListHas(const QComboBox* list, int pos) { return pos >= -1 && pos < list->count(); }

InputSetItem ListPosition(const QString& label, QComboBox* list, int whenNone) {
    return Number(
        label,
        [list, whenNone] {
            int pos = list->isEditable()
                          ? list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive)
                          : list->currentIndex();
            return static_cast<double>(pos >= 0 ? pos : whenNone);
        },
        [list](int pos) {
            if (!ListHas(list, pos)) return false;
            list->setCurrentIndex(pos);
            return true;
        },
        [list](int pos) { return ListHas(list, pos); });
}

std::function<QString(const QString&)> ListPositionCheck(const QComboBox* list) {
    return [list](const QString& v) {
        const auto n = InputSetWholeNumber(v);
        if (!n) return QStringLiteral("is not a whole number");
        if (!ListHas(list, *n)) return QStringLiteral("is no position of its list");
        return QString();
    };
}

// ---- Writing ---------------------------------------------------------------------------------

std::vector<InputSetLine> CollectInputSetLines(const std::vector<InputSetItem>& items) {
    std::vector<InputSetLine> lines;
    for (const InputSetItem& item : items) {
        if (item.kind == InputSetItem::Kind::Value) {
            lines.push_back({item.label, item.save ? item.save() : QString(), true});
            continue;
        }
        if (item.style == ChoiceStyle::A) {
            // The first selected option's word; with none the label runs on into the next line.
            InputSetLine line{item.label, QString(), false};
            for (const InputSetOption& o : item.options) {
                if (o.isSelected && o.isSelected()) {
                    line.value = o.word;
                    line.lineEnd = true;
                    break;
                }
            }
            lines.push_back(line);
        } else {
            for (const InputSetOption& o : item.options)
                if (o.isSelected && o.isSelected()) lines.push_back({item.label, o.word, true});
        }
    }
    return lines;
}

QString QuoteInputSetValue(const QString& value) {
    qsizetype i = 0;
    while (i < value.size() && (value[i] == u' ' || value[i] == u'\t')) ++i;
    const bool leadingQuote = i < value.size() && value[i] == u'"';
    const bool needsQuotes =
        leadingQuote || value.contains(u',') || value.contains(u'\r') || value.contains(u'\n');
    if (!needsQuotes) return value;
    QString quoted = value;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray EncodeInputSet(const QString& title, const std::vector<InputSetLine>& lines) {
    QString text = title + QStringLiteral("\r\n");
    for (const InputSetLine& line : lines) {
        text += line.label;
        text += u',';
        text += QuoteInputSetValue(line.value);
        if (line.lineEnd) text += QStringLiteral("\r\n");
    }
    // UTF-8: the usual texts are plain ASCII and come out byte for byte as always; any other
    // character the user typed reads back as typed.
    return text.toUtf8();
}

// ---- Reading ---------------------------------------------------------------------------------

namespace {

// The file's text: UTF-8 where it is valid, else 8-bit Latin-1; a byte-order mark is dropped.
QString SetText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// One record: the fields of a line as the sequential reader gives them (a quoted field may run over
// line ends), and the line it starts on.
struct SetRecord {
    int line = 0;
    int lastLine = 0;     // the line it ends on (later than `line` where a quoted field holds line ends)
    QStringList fields;   // the first fields, as many as a set can use
    qsizetype count = 0;  // how many fields the line holds
};

// The records of a file, as many as its set can use, and the last line of the file.
struct SetRecords {
    std::vector<SetRecord> records;
    int lastLine = 0;
};

bool EndsField(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

// Reads one field at `pos` as the sequential reader does: blanks before it skipped, a quoted field
// to its closing quote (a doubled quote is one quote; what follows the closing quote up to the
// delimiter is dropped), a bare field to the next comma or line end. Counts the line ends inside
// a quoted field in `line`; `quoted` tells whether it was.
QString ReadField(const QString& text, qsizetype& pos, int& line, bool& quoted) {
    const qsizetype n = text.size();
    while (pos < n && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    quoted = pos < n && text[pos] == u'"';
    if (!quoted) {
        const qsizetype start = pos;
        while (pos < n && !EndsField(text[pos])) ++pos;
        return text.mid(start, pos - start);
    }
    QString value;
    for (++pos; pos < n; ++pos) {
        const QChar c = text[pos];
        if (c == u'"') {
            if (pos + 1 < n && text[pos + 1] == u'"') {
                value += u'"';
                ++pos;
                continue;
            }
            ++pos;
            break;
        }
        if (c == u'\n' || (c == u'\r' && !(pos + 1 < n && text[pos + 1] == u'\n'))) ++line;
        value += c;
    }
    while (pos < n && !EndsField(text[pos])) ++pos;
    return value;
}

// The records of the text, one to a line (CR LF, LF or CR ends one). A comma that ends the text
// gives a final empty field. A line of nothing but blanks holds no record, unless it is the first
// (the title's). Only what a set can use is kept, so that a damaged file of a million lines or
// fields costs no more than its size: `maxRecords` records, each with its first `maxFields` fields
// (and the count of all).
SetRecords SplitRecords(const QString& text, size_t maxRecords, qsizetype maxFields) {
    SetRecords out;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    while (pos < n && out.records.size() < maxRecords) {
        SetRecord record;
        record.line = line;
        bool blank = true;
        for (;;) {
            bool quoted = false;
            QString field = ReadField(text, pos, line, quoted);
            blank = blank && record.count == 0 && !quoted && field.isEmpty();
            if (record.count++ < maxFields) record.fields << std::move(field);
            record.lastLine = line;
            if (pos >= n) break;
            if (text[pos] == u',') {
                blank = false;
                if (++pos >= n) {
                    if (record.count++ < maxFields) record.fields << QString();
                    break;
                }
                continue;
            }
            if (text[pos] == u'\r') ++pos;
            if (pos < n && text[pos] == u'\n') ++pos;
            ++line;
            break;
        }
        out.lastLine = record.lastLine;
        if (!blank || out.records.empty()) out.records.push_back(std::move(record));
    }
    return out;
}

// A text for a message, in double quotes, cut to a readable length.
QString Shown(const QString& text) {
    constexpr int kLongest = 40;
    const QString t = text.trimmed();
    return u'"' + (t.size() > kLongest ? t.left(kLongest) + QStringLiteral("...") : t) + u'"';
}

// "3 fields where 2 are expected", as the data files say it.
QString CountFault(const SetRecord& record, int expected) {
    if (record.count == record.fields.size())
        return RecordFault(record.fields, Fields(expected, FieldRule{}));
    // More fields than were kept, so more than any set's line holds.
    return QStringLiteral("%1 fields where %2 %3 expected")
        .arg(NumberText(static_cast<double>(record.count)), NumberText(expected),
             expected == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// Why `value` cannot be an item's value, or an empty text.
QString ValueFault(const InputSetItem& item, const QString& value) {
    QString why;
    if (item.kind == InputSetItem::Kind::Value) {
        if (item.check) why = item.check(value);
    } else if (!(item.style == ChoiceStyle::A && value.isEmpty())) {
        const bool known = std::any_of(item.options.begin(), item.options.end(),
                                       [&value](const InputSetOption& o) { return o.word == value; });
        if (!known) why = QStringLiteral("is not one of its options");
    }
    if (why.isEmpty()) return why;
    return QStringLiteral("%1 holds %2, which %3").arg(Shown(item.label), Shown(value), why);
}

// Reading the records of the items, one after the other: record `r`, from its field `f` (past 0
// where an option group with nothing selected ran on into the same line).
class SetMatcher {
  public:
    SetMatcher(const SetRecords& file, InputSetContents& out)
        : file_(file), records_(file.records), out_(out) {}

    // Takes the item's record; false when the file is damaged there (`out` says where and why).
    bool take(size_t i, const InputSetItem& item);
    // After the last item: false when anything but blank lines is left.
    bool finish();

  private:
    bool damaged(int line, const QString& fault) {
        out_.status = InputSetContents::Status::Damaged;
        out_.line = line;
        out_.fault = fault;
        return false;
    }
    const SetRecords& file_;
    const std::vector<SetRecord>& records_;
    InputSetContents& out_;
    size_t r_ = 1;  // past the title line
    qsizetype f_ = 0;
};

bool SetMatcher::take(size_t i, const InputSetItem& item) {
    const bool choice = item.kind == InputSetItem::Kind::Choice;
    // A style B group with nothing selected has no line: the record is the next item's.
    const bool mayBeLeftOut = choice && item.style == ChoiceStyle::B;
    if (r_ >= records_.size()) {
        if (mayBeLeftOut) return true;
        return damaged(file_.lastLine + 1,
                       QStringLiteral("the file ends where the line %1 is expected").arg(Shown(item.label)));
    }
    const SetRecord& record = records_[r_];
    const QStringList& fields = record.fields;
    if (fields[f_].trimmed() != item.label) {
        if (mayBeLeftOut) return true;
        // Past the first field the group before ran on into this line: the line holds too much.
        if (f_ > 0) return damaged(record.line, CountFault(record, static_cast<int>(f_) + 1));
        return damaged(
            record.line,
            QStringLiteral("%1 where the label %2 is expected").arg(Shown(fields[f_]), Shown(item.label)));
    }
    const qsizetype rest = record.count - f_ - 1;
    out_.lines[i] = record.line;
    if (choice && item.style == ChoiceStyle::A && rest >= 2) {
        // Nothing selected: the label and its comma, and the next item's record in the same line.
        ++f_;
        return true;
    }
    if (rest != 1) return damaged(record.line, CountFault(record, static_cast<int>(f_) + 2));
    const QString& value = fields[f_ + 1];
    const QString fault = ValueFault(item, value);
    if (!fault.isEmpty()) return damaged(record.line, fault);
    out_.values[i] = value;
    ++r_;
    f_ = 0;
    return true;
}

bool SetMatcher::finish() {
    if (f_ > 0) return damaged(records_[r_].line, CountFault(records_[r_], static_cast<int>(f_) + 1));
    if (r_ < records_.size())
        return damaged(records_[r_].line, QStringLiteral("a line after the last line of the set"));
    return true;
}

}  // namespace

InputSetContents ReadInputSet(const QByteArray& bytes, const QString& title,
                              const std::vector<InputSetItem>& items) {
    InputSetContents out;
    const QString text = SetText(bytes);
    if (text.isEmpty()) {
        out.status = InputSetContents::Status::Empty;
        return out;
    }
    // The title's record, one for each item at most (option groups that run on share one), and one
    // more to tell a line after the last.
    const SetRecords file = SplitRecords(text, items.size() + 2, static_cast<qsizetype>(items.size()) + 3);
    const SetRecord& head = file.records[0];
    if (head.fields[0] != title) {
        out.status = InputSetContents::Status::WrongTitle;
        return out;
    }
    if (head.count != 1) {
        out.status = InputSetContents::Status::Damaged;
        out.line = 1;
        out.fault = CountFault(head, 1);
        return out;
    }
    out.values.assign(items.size(), std::nullopt);
    out.lines.assign(items.size(), 0);
    SetMatcher matcher(file, out);
    for (size_t i = 0; i < items.size(); ++i)
        if (!matcher.take(i, items[i])) break;
    if (out.status != InputSetContents::Status::Damaged && matcher.finish())
        out.status = InputSetContents::Status::Ok;
    if (out.status != InputSetContents::Status::Ok) out.values.clear();
    return out;
}

QString DamagedInputSetText(const QString& fileName, int line, const QString& fault) {
    return QStringLiteral("%1, line %2: %3. Nothing was loaded.").arg(fileName, NumberText(line), fault);
}

bool ApplyInputSetValue(const InputSetItem& item, const QString& value) {
    if (item.kind == InputSetItem::Kind::Value) return item.apply ? item.apply(value) : true;
    for (const InputSetOption& o : item.options) {
        if (o.word == value) {
            // Selecting the option already selected changes nothing, as a click on it would not.
            if (!(o.isSelected && o.isSelected()) && o.select) o.select();
            break;
        }
    }
    return true;
}

// ---- The procedures --------------------------------------------------------------------------

static FileDialogRequest DialogFor(const InputSet& inputSet, const QString& title, const QString& dataPath) {
    FileDialogRequest req;
    req.title = title;
    req.filter = kDataFileFilter;
    req.filterIndex = 1;
    req.startFolder = ResolvePath(dataPath);
    req.offeredName = inputSet.offeredName ? inputSet.offeredName() : inputSet.defaultFileName;
    req.confirmOverwrite = true;
    return req;
}

InputSetOutcome SaveInputSet(QWidget* window, const InputSet& inputSet, const QString& dataPath) {
    const auto path =
        platform().saveFileName(window, DialogFor(inputSet, inputSet.saveDialogTitle, dataPath));
    if (!path) return InputSetOutcome::Cancelled;

    const QByteArray bytes = EncodeInputSet(inputSet.title, CollectInputSetLines(inputSet.items));
    // Written beside the target and renamed into place, over a plain file or as a new name only:
    // an earlier file survives a failed save, and a folder, pipe or device at the name is left be.
    if (SaveFileBytes(*path, bytes) != WriteOutcome::Written) {
        Warn(window, kWriteErrorText);
        return InputSetOutcome::Failed;
    }
    if (inputSet.completed) inputSet.completed(*path);
    return InputSetOutcome::Done;
}

namespace {

const QString kNothingLoaded = QStringLiteral("nothing was loaded");

// The file read whole and checked; the message for a file that cannot be loaded, or none.
QString CheckSetFile(const QString& path, const InputSet& inputSet, InputSetContents& contents) {
    if (path.isEmpty()) return kReadErrorText;
    DataFileReport report(QFileInfo(path).fileName());
    // The file is read whole and released at once; nothing stays open whatever happens next.
    const std::optional<QByteArray> bytes = ReadDataFile(path, report);
    if (!bytes) return report.message(kNothingLoaded);
    contents = ReadInputSet(*bytes, inputSet.title, inputSet.items);
    switch (contents.status) {
        case InputSetContents::Status::Empty:
            report.setUsed(0);
            return report.message(kNothingLoaded);
        case InputSetContents::Status::Damaged:
            return DamagedInputSetText(report.fileName(), contents.line, contents.fault);
        case InputSetContents::Status::WrongTitle:
        case InputSetContents::Status::Ok:
            break;
    }
    return QString();
}

// Applies the checked values in item order, the deferred ones last; the item that could not be
// applied after all, or -1.
int ApplySet(const InputSet& inputSet, const InputSetContents& contents) {
    const int count = static_cast<int>(inputSet.items.size());
    const auto apply = [&](int i) {
        const std::optional<QString>& value = contents.values[static_cast<size_t>(i)];
        return !value || ApplyInputSetValue(inputSet.items[static_cast<size_t>(i)], *value);
    };
    for (int i = 0; i < count; ++i)
        if (!inputSet.items[static_cast<size_t>(i)].applyAfterAll && !apply(i)) return i;
    if (inputSet.beforeDeferred) inputSet.beforeDeferred();
    for (int i = 0; i < count; ++i)
        if (inputSet.items[static_cast<size_t>(i)].applyAfterAll && !apply(i)) return i;
    return -1;
}

}  // namespace

InputSetOutcome LoadInputSet(QWidget* window, const InputSet& inputSet, const QString& dataPath) {
    const auto path =
        platform().openFileName(window, DialogFor(inputSet, inputSet.loadDialogTitle, dataPath));
    if (!path) return InputSetOutcome::Cancelled;

    // The whole file is checked before anything is applied: a file that cannot be loaded leaves
    // every box, option and list as it was.
    InputSetContents contents;
    const QString refusal = CheckSetFile(*path, inputSet, contents);
    if (!refusal.isEmpty()) {
        Warn(window, refusal);
        return InputSetOutcome::Failed;
    }
    if (contents.status == InputSetContents::Status::WrongTitle) {
        platform().messageBox(window, kInvalidFileText, Msg::OkOnly, kAppTitle);
        return InputSetOutcome::Refused;
    }

    if (inputSet.beforeApply) inputSet.beforeApply();
    const int failed = ApplySet(inputSet, contents);
    if (inputSet.afterRead) inputSet.afterRead(failed < 0);
    if (failed >= 0) {
        // A value the check passed that the window could not take after all (its list changed
        // under an earlier value): the load stops there.
        const InputSetItem& item = inputSet.items[static_cast<size_t>(failed)];
        Warn(window, DamagedInputSetText(
                         QFileInfo(*path).fileName(), contents.lines[static_cast<size_t>(failed)],
                         QStringLiteral("the window cannot take the value of \"%1\"").arg(item.label)));
        return InputSetOutcome::Failed;
    }
    if (inputSet.afterLoad && !inputSet.afterLoad()) {
        Warn(window, kReadErrorText);
        return InputSetOutcome::Failed;
    }
    if (inputSet.completed) inputSet.completed(*path);
    return InputSetOutcome::Done;
}

}  // namespace kvt
