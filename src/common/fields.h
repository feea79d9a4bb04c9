#pragma once
// The behaviour every box of a calculator shares, as one event filter installed per box:
// a numeric box selects its whole text when it receives the focus; a plain box never does, by Tab
// either (the caret stays where it was); Enter runs the window's handler for the box, swallows
// the key and then (after the handler has returned) sends a Tab; a skip box (a result the user
// cannot enter) passes the focus on as soon as it gets it.
#include <QObject>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QEvent;
class QLineEdit;
class QWidget;

namespace kvt {

// Whether `e` is the press of Enter: Return or the keypad's Enter. With Ctrl or Alt held it is no
// Enter for a box (those keys are left to the control); EnterHeld::Any counts them as Enter too,
// for a filter that must keep every Enter from the control it watches.
enum class EnterHeld { None, Any };
bool IsEnterKey(const QEvent* e, EnterHeld held = EnterHeld::None);

// Numeric: selects its whole text on arrival. Skip: passes the focus on. Plain: keeps its caret
// and selects nothing on arrival, whatever brings the focus.
enum class FieldKind { Numeric, Skip, Plain };
enum class AfterEnter { Tab, NoTab };

class FieldFilter : public QObject {
    Q_OBJECT
  public:
    // Installs the filter on `box` (it becomes the filter's parent).
    static FieldFilter* install(QLineEdit* box, FieldKind kind, std::function<void()> onEnter = {},
                                AfterEnter after = AfterEnter::Tab);

    // A skip box that sends the focus straight to `target` instead of passing it on with a Tab.
    void setSkipTarget(QWidget* target) { skipTarget_ = target; }
    void setAfterEnter(AfterEnter a) { after_ = a; }

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    FieldFilter(QLineEdit* box, FieldKind kind, std::function<void()> onEnter, AfterEnter after);
    QLineEdit* box_;
    FieldKind kind_;
    std::function<void()> onEnter_;
    AfterEnter after_;
    QPointer<QWidget> skipTarget_;
};

// Shortcuts used by every window.
FieldFilter* NumericField(QLineEdit* box, std::function<void()> onEnter = {},
                          AfterEnter after = AfterEnter::Tab);
FieldFilter* SkipField(QLineEdit* box, std::function<void()> onEnter = {});

// Boxes of one kind whose Enter runs the window's handler for the box: {box, &W::box_KeyPress}.
template <class W>
void EnterFields(W* window, FieldKind kind, AfterEnter after,
                 std::initializer_list<std::pair<QLineEdit*, void (W::*)()>> boxes) {
    for (const auto& [box, handler] : boxes)
        FieldFilter::install(
            box, kind, [window, h = handler] { (window->*h)(); }, after);
}

// A box whose `handler(enter)` sees every character key before the box takes it (Enter and
// Backspace included; Tab, Delete and the arrows are no characters) and swallows the key when it
// returns true. The focus arriving by Tab or a shortcut leaves the box's caret and selection as
// they were. For a box that vets each key as it is typed (the decimal - fraction converter).
void CharacterKeyField(QLineEdit* box, std::function<bool(bool enter)> handler);

// Enter in an editable list, whether the key reaches the list or its text box: runs `onEnter`
// (when given), swallows the key and, with AfterEnter::Tab, sends a Tab once the handler has
// returned. The list's own Enter behaviour (matching the text to an entry) never runs.
void ListEnterField(QComboBox* list, std::function<void()> onEnter, AfterEnter after = AfterEnter::Tab);

// An editable list whose text is selected whole on every arrival of the focus: by Tab, by the
// window's own code and by a click into its text (the click places no caret). The focus coming
// back from the list's own drop-down is no arrival.
void SelectOnArrival(QComboBox* list);

// Sets a window's tab order from a list of its controls, first to last.
void SetTabOrder(std::initializer_list<QWidget*> order);
// The same, for an order a window makes from a table of its controls.
void SetTabOrder(const std::vector<QWidget*>& order);

// The window side of a calculation run: writes its results into their boxes. A value with no
// result (NaN or infinite) never reaches a box: the box is emptied and the window beeps, once per
// writer however many values fail (one writer per user action). Texts a calc function worked out
// (see common/results.h) are written only where they differ from the box, so a box the run did not
// change keeps its caret and undo history.
class ResultWriter {
  public:
    ResultWriter() = default;
    // The end of the action: see finish().
    ~ResultWriter() { finish(); }
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    // Through a mask ("#.###", "0.00", ...).
    void write(QLineEdit* box, double value, const QString& mask);
    // By the plain conversion (NumberText).
    void writePlain(QLineEdit* box, double value);
    // A text a calc function made; written only when it differs from the box's text.
    void writeText(QLineEdit* box, const QString& text);
    // Writes each box's new text (only those that changed) and beeps once when `failed`.
    void writeTexts(std::initializer_list<std::pair<QLineEdit*, const QString&>> boxes, bool failed);
    bool failed() const { return failed_; }
    // Marks the run as failed (beeps once) without writing.
    void fail();
    // Ends the action and starts the next one afresh. An action that wrote its results and made
    // no refusal after its first write leaves every box of the window agreeing with them: their
    // texts become the window's accepted entries (common/refusal.h).
    void finish();
    // Ends the action without taking the texts: its window is going away.
    void drop() {
        window_ = nullptr;
        failed_ = false;
    }

  private:
    // The window of the first box written, and its count of refusals at that moment.
    void wrote(QLineEdit* box);
    bool failed_ = false;
    QPointer<QWidget> window_;
    int refusals_ = 0;
};

// The writer of one user action whose handlers run one another: an Enter whose handler selects an
// option whose handler computes again, a load that restores several choices, each running the
// calculation. Every handler opens a Scope on the window's ActionWriter and writes through
// writer(); the scopes inside the outermost one share its ResultWriter, so the action beeps once
// however many of its steps fail, and the next action starts afresh.
class ActionWriter {
  public:
    class Scope {
      public:
        explicit Scope(ActionWriter& action) : action_(action) { ++action_.depth_; }
        ~Scope() {
            if (--action_.depth_ == 0) action_.writer_.finish();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ActionWriter& action_;
    };

    ActionWriter() = default;
    // A window's writer ends with its window, which takes no texts any more.
    ~ActionWriter() { writer_.drop(); }
    ActionWriter(const ActionWriter&) = delete;
    ActionWriter& operator=(const ActionWriter&) = delete;

    // The writer of the action in progress.
    ResultWriter& writer() { return writer_; }

  private:
    int depth_ = 0;
    ResultWriter writer_;
};

}  // namespace kvt
