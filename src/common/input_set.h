#pragma once
// Saved input sets: the Save and Load buttons of the calculators. A window describes its set once
// (title line, default file name, dialog titles, ordered items, hooks) and its buttons call
// SaveInputSet and LoadInputSet; the service runs the file dialog, writes or reads the "*.dta"
// file and shows the messages. No window writes file code of its own.
//
// The file: the title line alone, then one line per item, "label,value", every line ending in
// CR LF. Option groups are written in one of two styles (ChoiceStyle); a check box is an option
// group with the words "Yes" and "No"; a number (a list position) is written with a blank before
// it (a minus sign when negative) and a blank after it, " 3 ". A value holding a comma, a double
// quote at its start or a line end is written in double quotes with inner quotes doubled, so it
// reads back whole and the later lines keep their places; every other value is written as it is.
//
// Reading checks the whole file before anything is applied, record by record as the data files
// are checked (ReadInputSet). A record is a line of comma-separated fields, read as the sequential
// reader reads them (blanks before a field dropped, a quoted field whole, commas and line ends
// included); its line is the line it starts on. The title line must hold the title alone. Then
// each item's record must be its label and one value, in the window's order: a record with another
// label, with a field too many or too few, a word that is none of its group's options, or a value
// the item cannot take (a list position its list does not have) makes the file damaged, and the
// load names the file and that line ("torsion.dta, line 7: ...") and applies nothing. What the
// writer leaves out is read as written: a style B group with nothing selected has no record (the
// next record then belongs to the next item), and a style A group with nothing selected gives its
// label and a comma with the next item's record running on in the same line (or, last in the
// file, an empty value). Lines of nothing but blanks are passed over; a comma that ends the file
// gives a final empty value. CR LF, LF or CR line ends, a byte-order mark and a missing final line
// end read as the file itself. The text is taken as UTF-8 where it is valid, else as Latin-1.
// A box's text is loaded as saved, whether it holds a figure or not: the window's calculation
// judges it afterwards.
//
// Load, in order: the dialog (cancel: nothing happens); the file read whole and released; the
// title check ("Invalid data file.": nothing changes, no hook runs); the check of every record;
// beforeApply; each value applied in item order (items marked applyAfterAll wait); beforeDeferred;
// the waiting items; afterRead(true); afterLoad; completed(path). A file that cannot be read,
// holds nothing or is damaged shows one message naming it (and the damaged line) and nothing
// changes, no hook runs.
// An after-load step that fails shows "Error reading data file." with the loaded values kept.
// Save, in order: the dialog (cancel: nothing); each item asked for its value; the file written
// through a temporary file renamed into place, and only over a plain file or as a new name (a
// folder, a named pipe, a device or a link to one is left untouched); completed(path); or
// "Error writing data file." with any earlier file left whole.
//
// A typical window:
//
//     InputSet inputSet;
//     inputSet.title = "TORSIONAL DEFLECTION";
//     inputSet.defaultFileName = "torsion.dta";
//     inputSet.loadDialogTitle = "Load data...";
//     inputSet.items = {Field("Length", txt_L), Field("Diameter", txt_d), ...};
//     inputSet.afterLoad = [this] { CalcFromDiameter(); return true; };   // or leave empty
//     ...
//     void Command6_Click() { SaveInputSet(this, inputSet, GENERAL().data_path); }
//     void Command5_Click() { LoadInputSet(this, inputSet, GENERAL().data_path); }
//
// Option buttons: the service selects an option with setChecked(true), which emits toggled but
// not clicked. A window whose options must run their click handler on a load connects toggled
// (checked == true) to that handler, so the user's click and the load run the same code once per
// change of selection. Check boxes: connect toggled; it fires only when the value changes.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace kvt {

// How an option group (or a check box) is written.
enum class ChoiceStyle {
    // One line: label, comma and the selected option's word ("Beam Type,Simple"). With no option
    // selected the label and the comma are written with no word and no line end.
    A,
    // One whole line "label,word" for each selected option; none selected writes no line.
    B,
};

// One option of a group: the word saved for it, whether it is selected, and how to select it
// (as a click would: the window's handler runs when the selection changes).
struct InputSetOption {
    QString word;
    std::function<bool()> isSelected;
    std::function<void()> select;
};

struct InputSetItem {
    enum class Kind { Value, Choice };
    Kind kind = Kind::Value;
    QString label;

    // Value items (fields, masked fields, numbers): the text written after the comma, and how a
    // value read from the file is applied. `apply` returns false when the value cannot be applied
    // after all: the load then stops there with a message naming the line.
    std::function<QString()> save;
    std::function<bool(const QString&)> apply;
    // Value items: why a value read from the file cannot be applied ("is no position of its
    // list"), or an empty text when it can. Asked of every value before any is applied, so that a
    // load that fails changes nothing. No function: every value can.
    std::function<QString(const QString&)> check;

    // Choice items: the words are compared exactly (same letters, same case, no trimming); a word
    // that is none of the group's makes the file damaged. An empty value in a style A group (its
    // line as written with nothing selected) leaves the group as it was. An option that is already
    // selected is not selected again, so its handler does not run; a window whose handler must run
    // on every load gives an isSelected that answers false.
    ChoiceStyle style = ChoiceStyle::A;
    std::vector<InputSetOption> options;

    // Applied only once every item has been read (after InputSet::beforeDeferred), in item
    // order: for a window that reads its section first but must apply it last.
    bool applyAfterAll = false;
};

// ---- Item builders ---------------------------------------------------------------------------

// A box's text, character for character; read back into the box as text.
InputSetItem Field(const QString& label, QLineEdit* box);
// A text the window supplies and takes back (the text of an editable list, for example).
InputSetItem Field(const QString& label, std::function<QString()> get,
                   std::function<void(const QString&)> set);
// A box's text written through a numeric mask (its number read leniently); read back as text.
InputSetItem MaskedField(const QString& label, QLineEdit* box, const QString& mask);
// An option group.
InputSetItem Choice(const QString& label, ChoiceStyle style, std::vector<InputSetOption> options);
InputSetOption Option(const QString& word, QRadioButton* button);
// An option button whose click handler the window runs itself: a load selects the button and runs
// `onChosen`, as a click on it does.
InputSetOption Option(const QString& word, QRadioButton* button, std::function<void()> onChosen);
InputSetOption Option(const QString& word, std::function<bool()> isSelected, std::function<void()> select);
// A check box: "Yes" when checked, "No" when unchecked, no word while grayed. "Yes" checks it,
// "No" clears it, anything else leaves it.
InputSetItem CheckBox(const QString& label, ChoiceStyle style, QCheckBox* box);
// A number written " 3 " (NumberWithBlanks). On load the value must be a number (blanks around
// it allowed); it is rounded to a whole number, halves to even, and given to `apply`. A value that
// is not a number, or a number `accepts` refuses (a position the window's list does not have),
// makes the file damaged.
InputSetItem Number(const QString& label, std::function<double()> get, std::function<bool(int)> apply,
                    std::function<bool(int)> accepts = {});
// A list's position (0 = first entry). Saved: the entry whose text equals the list's text (the
// selected entry of a list that cannot be typed into), or `whenNone` when there is none. Loaded:
// selects that position (-1 clears the selection); a position the list does not have makes the
// file damaged. The selection is made with setCurrentIndex, so currentIndexChanged fires only on a
// change.
InputSetItem ListPosition(const QString& label, QComboBox* list, int whenNone);
// The check of a value that must be a position of `list` (InputSetItem::check): a whole number
// from -1 (no entry) to the list's last position.
std::function<QString(const QString&)> ListPositionCheck(const QComboBox* list);
// Anything else: the exact text written after the comma and how to apply the value read.
InputSetItem Value(const QString& label, std::function<QString()> save,
                   std::function<bool(const QString&)> apply);

// ---- The window's description ------------------------------------------------------------------

struct InputSet {
    QString title;            // title line, upper case ("BEAMS")
    QString defaultFileName;  // offered in both dialogs ("beams.dta")
    QString saveDialogTitle = QStringLiteral("Save as...");
    QString loadDialogTitle = QStringLiteral("Load data...");
    std::vector<InputSetItem> items;

    // Hooks, all optional.
    // The name offered in both dialogs instead of defaultFileName (a window that remembers the
    // last name chosen).
    std::function<QString()> offeredName;
    // Runs with the chosen path after a save, or a load with its after-load step, that ran to its
    // end (not after a cancel, a failure or a refused title).
    std::function<void(const QString& path)> completed;
    // Load: runs once the title line is accepted, before the first value is applied.
    std::function<void()> beforeApply;
    // Load: runs once every item has been read and applied, before the items marked applyAfterAll.
    std::function<void()> beforeDeferred;
    // Load: runs when reading stops and the file is released, whether every item was read
    // (complete) or a read error ended it; clears what beforeApply set. Runs whenever beforeApply ran.
    std::function<void(bool complete)> afterRead;
    // Load: the after-load step (the window's recalculation), run only when every item was read.
    // Returning false reports "Error reading data file." (a calculation the loaded values fail).
    std::function<bool()> afterLoad;
};

enum class InputSetOutcome {
    Done,       // written, or read and applied with the after-load step run
    Cancelled,  // the dialog was cancelled: nothing touched
    Refused,    // Load: the title line differs ("Invalid data file."): nothing changed
    Failed,     // "Error writing data file." / "Error reading data file." was shown
};

// The window's Save button. `dataPath` is the data folder (GENERAL().data_path), where the dialog
// opens. The file is written through a temporary file renamed into place, so a failed save leaves
// an earlier file of that name whole.
InputSetOutcome SaveInputSet(QWidget* window, const InputSet& inputSet, const QString& dataPath);
// The window's Load button.
InputSetOutcome LoadInputSet(QWidget* window, const InputSet& inputSet, const QString& dataPath);

// The messages, as shown.
inline const QString kWriteErrorText = QStringLiteral("Error writing data file.");
inline const QString kReadErrorText = QStringLiteral("Error reading data file.");
inline const QString kInvalidFileText = QStringLiteral("Invalid data file.");
inline const QString kDataFileFilter = QStringLiteral("Data files (*.dta)|*.dta|All Files (*.*)|*.*");

// ---- The file format, without dialogs or widgets (tests call these directly) -------------------

// One written line: label, comma, value, and the line end unless a style A group had no selection.
struct InputSetLine {
    QString label;
    QString value;
    bool lineEnd = true;
};

// The lines the items give now (asks each item for its value or selection).
std::vector<InputSetLine> CollectInputSetLines(const std::vector<InputSetItem>& items);
// The value as written: quoted, inner quotes doubled, when it holds a comma or a line end or
// starts (after blanks) with a double quote; otherwise unchanged.
QString QuoteInputSetValue(const QString& value);
// The file's bytes: title line and lines, CR LF line ends, in UTF-8 (plain ASCII for the usual
// texts; the reader also takes 8-bit Latin-1 files).
QByteArray EncodeInputSet(const QString& title, const std::vector<InputSetLine>& lines);
// A number as the file writes it: " 3 ", "-1 ".
QString NumberWithBlanks(double value);
// A number value as Load takes it: the whole text (less blanks around it) one number, rounded to
// a whole number, halves to even; nullopt for anything else. For Value items that write their
// number in a form of their own ("0" with no blanks for no selection).
std::optional<int> InputSetWholeNumber(const QString& text);

// What reading a set's file found (ReadInputSet).
struct InputSetContents {
    enum class Status {
        Ok,          // the title matched and every record fits the window's items
        WrongTitle,  // the first field is not the title line
        Empty,       // the file holds nothing at all
        Damaged,     // a record does not fit: `line` and `fault` say which and why
    };
    Status status = Status::Empty;
    // One per item, in item order: the value read, or nothing for an option group whose line the
    // writer left out (nothing selected). Empty unless the status is Ok.
    std::vector<std::optional<QString>> values;
    // One per item: the line its value was read from (0 where it has none).
    std::vector<int> lines;
    int line = 0;   // the damaged record's line, from 1
    QString fault;  // why it is damaged: "3 fields where 2 are expected"
};
// Reads and checks a file's bytes against the window's title and items; nothing is applied.
InputSetContents ReadInputSet(const QByteArray& bytes, const QString& title,
                              const std::vector<InputSetItem>& items);
// The message for a damaged set: "torsion.dta, line 7: 3 fields where 2 are expected. Nothing was
// loaded."
QString DamagedInputSetText(const QString& fileName, int line, const QString& fault);

// Applies one value to an item as Load does; false when the value cannot be applied.
bool ApplyInputSetValue(const InputSetItem& item, const QString& value);

}  // namespace kvt
