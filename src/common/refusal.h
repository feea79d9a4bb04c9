#pragma once
// One way to refuse an entry, for every window. A calculation that finds an impossible figure in a
// box hands back the box and the message naming it (see common/input_limits.h); the window calls
// Refuse, which shows the message, puts the box's last accepted text back, selected so the user
// types over it, and gives it the focus. After a refusal every box the window shows agrees with
// its results: nothing computed from the refused figure is shown, and no later calculation reads
// it. A window whose design refuses with the beep alone calls RefuseWithBeep.
//
// A box's accepted text is the text it showed when its window last agreed with its boxes: when
// the window was loaded, and when a user action that wrote results ended without a refusal (the
// result writer of the action takes the window's texts then, see ResultWriter in
// common/fields.h). A text the user typed is accepted only where it is a figure, or empty: a typed
// text that is no number keeps the box's earlier accepted text. What the window wrote itself is
// accepted as it shows. A box the user emptied is no refusal: what a calculation
// does with an empty box is its own.
//
// An action that meets a refusal anywhere but in the box it was entered in (a pick from a list, an
// option, a click, an Enter in another box, a load) settles it first: the refused box shows its
// accepted text again, as for Enter, and the action then takes effect on the boxes as they now
// show (SettleRefusals), so the selection, every box and every result agree.
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace kvt {

// A refused entry as a calculation reports it: the box, named as the calculation names its boxes
// (a field of its texts struct, an enum), and the message naming the box and its allowed range.
template <class Box>
struct Refusal {
    Box box;
    QString message;
};

// The refusal of a calculation that works on a struct of box texts: the box is the field it shows.
template <class Texts>
using BoxRefusal = Refusal<QString Texts::*>;

// A refusal a window's own check finds, named by the box itself (a window whose calc works on
// numbers, or the binding's refusal turned into its box).
using EntryRefusal = Refusal<QLineEdit*>;

// True when `text` is one a box may hold as accepted: empty, or a figure (thousands commas, as
// masks write them, allowed).
bool IsAcceptableText(const QString& text);

// Takes the text of every box of `window` as its accepted text.
void AcceptEntries(QWidget* window);

// The text `box` showed when its window last accepted its entries; its own text where the window
// has accepted none yet.
QString AcceptedText(const QLineEdit* box);

// How many refusals `window` has made; a result writer that wrote during a refusal leaves the
// entries unaccepted.
int RefusalCount(const QWidget* window);

// Refuses the entry in `box`: the message, with the product's title and an exclamation icon; then
// the box's accepted text put back, selected, and the focus in the box. A box the user emptied
// keeps its emptiness (it holds no figure to take back).
void Refuse(QLineEdit* box, const QString& message);

// The same for a window that refuses with a beep and no message.
void RefuseWithBeep(QLineEdit* box);

// Settles the refusals an action meets before it takes effect: runs `check` on the boxes as they
// show and refuses what it finds (Refuse, or RefuseWithBeep where `beep`), which puts the box's
// accepted text back, then checks again. True when the boxes as they now show are refused no more
// and the action may go on with them. False, and the action stops, when the refused box is
// `entered`, the box whose Enter the action is (its entry is what was refused), when a refused box
// already shows its accepted text (there is nothing to put back), or when a refusal names no box.
bool SettleRefusals(const std::function<std::optional<EntryRefusal>()>& check,
                    const QLineEdit* entered = nullptr, bool beep = false);

}  // namespace kvt
