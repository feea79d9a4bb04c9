#pragma once
// The boxes of a window bound to the fields of its calc struct, declared once. A calculator whose
// calc functions work on box texts (a struct of QStrings in, the new texts out) declares in
// wireFields() which box shows which field:
//
//     boxes = {{FORCE, &HpTorqueTexts::force}, {RADIUS, &HpTorqueTexts::radius}, ...};
//
// and its handlers read and write through that one list:
//
//     void HP_TORQUE::FORCE_KeyPress() { boxes.write(EnterInForce(boxes.read(), si())); }
//
// Tests reach a box by its field (w->boxes.of(&HpTorqueTexts::rpm)), show a whole case in the
// window (w->boxes.write(in, false)) and compare the window with the expected texts
// (EXPECT_EQ(w->boxes.read(), out)).
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/fields.h"
#include "common/platform.h"
#include "common/refusal.h"

namespace kvt {

template <class Texts>
class BoxBinding {
  public:
    using Field = QString Texts::*;

    // One box and the field it shows. A list (combo box) is read by its text and never written: it
    // holds an input the calculation reads.
    struct Bound {
        Bound(QLineEdit* b, Field f) : box(b), field(f) {}
        Bound(QComboBox* l, Field f) : list(l), field(f) {}
        QLineEdit* box = nullptr;
        QComboBox* list = nullptr;
        Field field = nullptr;
    };

    BoxBinding() = default;
    BoxBinding(std::initializer_list<Bound> bound) : bound_(bound) {}

    // The texts of every bound box, each in its field; fields bound to no box keep the value a
    // default-made Texts gives them (a window sets those itself, after reading).
    Texts read() const {
        Texts t{};
        for (const Bound& b : bound_) t.*b.field = b.box ? b.box->text() : b.list->currentText();
        return t;
    }

    // Writes each field into its box through `out`, the writer of the user's action: only the
    // boxes whose text changes are written (a box the run left alone keeps its caret and undo
    // history), and the window beeps once, however many boxes failed, when `failed` (a result with
    // no value: its text is already empty). Lists are not written. With `only`, just those fields.
    void write(ResultWriter& out, const Texts& t, bool failed, std::initializer_list<Field> only = {}) const {
        for (const Bound& b : bound_) {
            if (!b.box || !Wanted(b.field, only)) continue;
            out.writeText(b.box, t.*b.field);
        }
        if (failed) out.fail();
    }
    // The same, for an action that writes once: a writer of its own.
    void write(const Texts& t, bool failed, std::initializer_list<Field> only = {}) const {
        ResultWriter out;
        write(out, t, failed, only);
    }
    // A calc function's result as most return it: the new `texts` and whether a result had no
    // value (`failed`). A result that refuses an entry (`std::optional<BoxRefusal<Texts>>
    // refused`, see common/refusal.h) writes nothing: the refused box is refused.
    template <class Result>
    void write(ResultWriter& out, const Result& r) const {
        if (refusedIn(r)) return;
        write(out, r.texts, r.failed);
    }
    template <class Result>
    void write(const Result& r) const {
        if (refusedIn(r)) return;
        write(r.texts, r.failed);
    }

    // Refuses the entry a refusal names (common/refusal.h): its message, the box's accepted text
    // put back and the focus in it. False, doing nothing, without a refusal.
    bool refuse(const std::optional<BoxRefusal<Texts>>& refused) const {
        if (!refused) return false;
        if (QLineEdit* box = of(refused->box))
            Refuse(box, refused->message);
        else
            Warn(nullptr, refused->message);
        return true;
    }

    // Settles the refusals an action meets before it takes effect (SettleRefusals in
    // common/refusal.h): `check` takes the texts the boxes show and returns the refusal of one of
    // them, or nothing. An Enter names its box in `entered`: its own entry refused stops the action,
    // any other box refused is put back and the Enter goes on. True when the action may go on with
    // the boxes as they now show.
    template <class Check>
    bool settle(Check check, Field entered = nullptr, bool beep = false) const {
        return SettleRefusals(
            [&]() -> std::optional<EntryRefusal> {
                const std::optional<BoxRefusal<Texts>> r = check(read());
                if (!r) return std::nullopt;
                return EntryRefusal{of(r->box), r->message};
            },
            entered ? of(entered) : nullptr, beep);
    }

    // The box that shows `field` (nullptr where it is bound to a list, or to nothing).
    QLineEdit* of(Field field) const {
        for (const Bound& b : bound_)
            if (b.field == field) return b.box;
        return nullptr;
    }

    const std::vector<Bound>& bound() const { return bound_; }

  private:
    static bool Wanted(Field field, std::initializer_list<Field> only) {
        if (only.size() == 0) return true;
        for (Field f : only)
            if (f == field) return true;
        return false;
    }

    template <class Result>
    bool refusedIn(const Result& r) const {
        if constexpr (requires { r.refused; })
            return refuse(r.refused);
        else
            return false;
    }

    std::vector<Bound> bound_;
};

}  // namespace kvt
