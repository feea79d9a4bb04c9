// The garbage-input sweep: every window the registry can show, in both unit systems, gets hostile
// texts typed into each of its boxes, its options and check boxes clicked, the first and last
// entry of its lists picked and its buttons pressed. After every step no box, label, list or grid
// cell may show a non-finite number, no real dialog may be waiting, and the program must still
// be running. A window added to the registry is swept without new test code here; a window the
// sweep sees refuse an entry must have its rows in the refusal table (test_refusals.cpp).
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "app/refusal_table.h"
#include "common/refusal.h"
#include "common/registry.h"
#include "shell/general.h"
#include "shell/mainform.h"
#include "shell/print/page_setup_window.h"
#include "shell/print/print_request.h"
#include "shell/splash_window.h"
#include "shell/viewers/display2_window.h"
#include "shell/viewers/display_window.h"
#include "support/test_run.h"

namespace kvt {
namespace {

using namespace test;

// Typed into every box in turn: empty, letters, signs, zero, the extremes of a double, a
// subnormal, a decimal comma, a hexadecimal literal and a number too long for any field.
const QStringList& HostileTexts() {
    static const QStringList texts = {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("-1"),
        QStringLiteral("0"),
        QStringLiteral("1e308"),
        QStringLiteral("-1e308"),
        QStringLiteral("1e-320"),
        QStringLiteral("1,5"),
        QStringLiteral("&HFFFFFFFF"),
        QString(10000, u'9'),
    };
    return texts;
}

QString Shown(const QString& text) {
    return text.size() > 24 ? QStringLiteral("%1 characters").arg(text.size()) : u'"' + text + u'"';
}

// Windows the sweep leaves alone, each with its reason (printed, so the gap stays visible).
const std::map<QString, QString>& SkippedWindows() {
    static const std::map<QString, QString> skipped = {
        {QString::fromLatin1(MAINFORM::kName),
         QStringLiteral("the menu strip: no boxes; its load runs the whole start-up with the start-up "
                        "window shown modally, and File > Exit ends the program")},
    };
    return skipped;
}

// Buttons whose work is to end the program (window name, button name).
const std::set<std::pair<QString, QString>>& ProgramEndingButtons() {
    static const std::set<std::pair<QString, QString>> enders = {
        {QString::fromLatin1(Splash::kName), QStringLiteral("btn_disagree")},
    };
    return enders;
}

// One way of showing a window: what the menu sets up before it shows the window.
struct Variant {
    QString label;
    std::function<void()> prepare;
};

std::vector<Variant> VariantsOf(const QString& name) {
    if (name == QLatin1String(DISPLAY::kName) || name == QLatin1String(DISPLAY2::kName)) {
        return {{QString(), [] { GENERAL().table_file = QStringLiteral("3PH-FLA.DAT"); }}};
    }
    if (name == QLatin1String(Page_Setup::kName)) {
        // A print request from a small window, as any Print button makes one.
        return {{QString(), [] {
                     static QWidget* source = [] {
                         auto* w = new QWidget;
                         w->resize(320, 200);
                         return w;
                     }();
                     PrintWindow(source);
                 }}};
    }
    if (name == QLatin1String("Wbeams") || name == QLatin1String("stl_chan") ||
        name == QLatin1String("SteelAng")) {
        // The shape browsers as the Structural menu opens them.
        const char* section = name == QLatin1String("Wbeams")     ? "[STEEL W-BEAMS]"
                              : name == QLatin1String("stl_chan") ? "[STEEL CHANNELS]"
                                                                  : "[STEEL UNEQUAL ANGLES]";
        return {{QString(), [section] {
                     GENERAL().shape_section = QString::fromLatin1(section);
                     GENERAL().shape_title = QStringLiteral("Shapes");
                     GENERAL().shape_material = QStringLiteral("Steel");
                 }}};
    }
    if (name == QLatin1String(Splash::kName)) {
        return {{QStringLiteral("start-up"), [] { GENERAL().about_mode = false; }},
                {QStringLiteral("About"), [] { GENERAL().about_mode = true; }}};
    }
    return {{QString(), [] {}}};
}

// A number text that is not finite, as Qt, the C library or an old runtime would write it:
// "nan", "-inf", "Infinity", "1.#INF", "-1.#IND". Words such as "Information", "Infinite" or
// "Ind" are not.
bool IsNonFiniteText(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s/\\\\,;:=()\\[\\]]+"));
    static const QRegularExpression bad(
        QStringLiteral("^[-+]?(nan|inf|infinity|\\d+\\.?\\d*#(inf|ind|nan|qnan|snan))$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& token : text.split(separators, Qt::SkipEmptyParts))
        if (token.size() <= 24 && bad.match(token).hasMatch()) return true;
    return false;
}

// Every text a user sees in one window: boxes, labels, lists, grid cells.
std::vector<std::pair<QString, QString>> VisibleTexts(QWidget* top) {
    std::vector<std::pair<QString, QString>> out;
    auto where = [top](QObject* o) {
        return top->objectName() + u'.' +
               (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                          : o->objectName());
    };
    for (QLineEdit* e : top->findChildren<QLineEdit*>()) out.emplace_back(where(e), e->text());
    for (QLabel* l : top->findChildren<QLabel*>()) out.emplace_back(where(l), l->text());
    for (QComboBox* c : top->findChildren<QComboBox*>()) out.emplace_back(where(c), c->currentText());
    for (QListWidget* l : top->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i) out.emplace_back(where(l), l->item(i)->text());
    for (QTableWidget* t : top->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* it = t->item(r, c))
                    out.emplace_back(where(t) + QStringLiteral("(%1,%2)").arg(r).arg(c), it->text());
    return out;
}

bool Usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Sweeps one window in one unit system and one variant.
class Sweeper {
  public:
    Sweeper(QString name, bool unitsSi, Variant variant)
        : name_(std::move(name)), si_(unitsSi), variant_(std::move(variant)) {
        label_ = name_ + (si_ ? QStringLiteral(" [SI") : QStringLiteral(" [US")) +
                 (variant_.label.isEmpty() ? QString() : u' ' + variant_.label) + u']';
        // Every button is pressed to see what happens: the boxes that brings up are answered with
        // their first button, and their texts are checked below.
        run_.fake().answerUnexpectedMessages = true;
        // A real dialog would block the sweep: note it and close it.
        watchdog_.setInterval(20);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { closeRealDialogs(); });
        watchdog_.start();
    }

    void run() {
        if (!load()) {
            fail(QStringLiteral("the window could not be loaded"));
            return;
        }
        const auto texts = HostileTexts();
        // Each box in turn takes each text, with Enter.
        for (int i = 0; i < count<QLineEdit>(); ++i)
            for (const QString& t : texts) typeInto(i, t);
        // Options, check boxes, lists and scroll bars with whatever the boxes now hold.
        for (int i = 0; i < count<QAbstractButton>(); ++i) clickOption(i);
        for (int i = 0; i < count<QComboBox>(); ++i) {
            pickEntry(i, true);
            pickEntry(i, false);
        }
        for (int i = 0; i < count<QListWidget>(); ++i) {
            pickRow(i, true);
            pickRow(i, false);
        }
        for (int i = 0; i < count<QAbstractSlider>(); ++i) {
            moveSlider(i, true);
            moveSlider(i, false);
        }
        // Every box holding the same text, then every button pressed.
        for (const QString& t : texts) {
            fillAll(t);
            for (int i = 0; i < count<QAbstractButton>(); ++i) {
                // A button that closed the window: the window comes back with the same boxes.
                if (filledAtLoad_ != loads_) fillAll(t);
                pressButton(i, t);
            }
        }
        // Timers run on (a window that closes itself after a while does so now).
        if (ensureLoaded()) {
            run_.fake().advance(5000);
            after(QStringLiteral("5 s of timers"));
        }
    }

    const QString& label() const { return label_; }
    int boxes() const { return static_cast<int>(boxes_.size()); }
    int options() const { return static_cast<int>(options_.size()); }
    int lists() const { return static_cast<int>(lists_.size()); }
    int buttons() const { return static_cast<int>(buttons_.size()); }
    int steps() const { return steps_; }
    int messages() { return static_cast<int>(run_.fake().messages.size()); }
    // True when the window refused an entry at any step.
    bool refused() const { return refused_; }
    const QStringList& failures() const { return failures_; }

  private:
    bool load() {
        GENERAL().units_si = si_;
        variant_.prepare();
        Settle();
        window_ = WindowRegistry::instance().show(name_);
        Settle();
        ++loads_;
        return !window_.isNull();
    }

    // A step may close the window (Exit, Cancel, a timer): the next step loads it again.
    bool ensureLoaded() {
        if (window_ && WindowRegistry::instance().find(name_) == window_ && window_->isVisible()) return true;
        if (load()) return true;
        fail(QStringLiteral("the window could not be loaded again"));
        return false;
    }

    template <class T>
    int count() {
        return ensureLoaded() ? static_cast<int>(window_->findChildren<T*>().size()) : 0;
    }
    template <class T>
    T* nth(int i) {
        if (!ensureLoaded()) return nullptr;
        const auto all = window_->findChildren<T*>();
        return i < all.size() ? all[i] : nullptr;
    }
    QString nameOf(QObject* o) const {
        return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                         : o->objectName();
    }

    void typeInto(int i, const QString& text) {
        QLineEdit* box = nth<QLineEdit>(i);
        if (!Usable(box) || box->isReadOnly()) return;
        boxes_.insert(nameOf(box));
        typeText(box, text);
        after(QStringLiteral("%1 typed into %2 with Enter").arg(Shown(text), nameOf(box)));
    }

    void fillAll(const QString& text) {
        filledAtLoad_ = loads_;
        for (int i = 0; i < count<QLineEdit>(); ++i) typeInto(i, text);
    }

    static void typeText(QLineEdit* box, const QString& text) {
        if (text.size() > 100) {
            // A long text arrives as one paste; typing it key by key only costs time.
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            box->insert(text);
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            test::TypeAndEnter(box, text);
        }
    }

    void clickOption(int i) {
        QAbstractButton* b = nth<QAbstractButton>(i);
        if (!Usable(b) || !(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))) return;
        options_.insert(nameOf(b));
        b->click();
        after(QStringLiteral("%1 clicked").arg(nameOf(b)));
    }

    void pressButton(int i, const QString& boxText) {
        QAbstractButton* b = nth<QAbstractButton>(i);
        if (!Usable(b) || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) return;
        if (ProgramEndingButtons().count({name_, b->objectName()})) return;
        buttons_.insert(nameOf(b));
        b->click();
        after(QStringLiteral("%1 (\"%2\") pressed with %3 in every box")
                  .arg(nameOf(b), b->text(), Shown(boxText)));
    }

    void pickEntry(int i, bool first) {
        QComboBox* c = nth<QComboBox>(i);
        if (!Usable(c) || c->count() == 0) return;
        lists_.insert(nameOf(c));
        // As the drop-down list does it: the entry becomes current, then the pick is reported.
        const int index = first ? 0 : c->count() - 1;
        c->setCurrentIndex(index);
        emit c->activated(index);
        emit c->textActivated(c->itemText(index));
        after(QStringLiteral("entry %1 of %2 picked").arg(index).arg(nameOf(c)));
    }

    void pickRow(int i, bool first) {
        QListWidget* l = nth<QListWidget>(i);
        if (!Usable(l) || l->count() == 0) return;
        lists_.insert(nameOf(l));
        const int row = first ? 0 : l->count() - 1;
        const QString where = QStringLiteral("row %1 of %2").arg(row).arg(nameOf(l));
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        after(where + QStringLiteral(" clicked"));
        // Opened, as a double click or Enter does (a folder list goes into the folder).
        l = nth<QListWidget>(i);
        if (!Usable(l) || row >= l->count()) return;
        l->scrollToItem(l->item(row));
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        after(where + QStringLiteral(" double-clicked"));
        l = nth<QListWidget>(i);
        if (!Usable(l)) return;
        QTest::keyClick(l, Qt::Key_Return);
        after(nameOf(l) + QStringLiteral(": Enter"));
    }

    void moveSlider(int i, bool first) {
        QAbstractSlider* s = nth<QAbstractSlider>(i);
        if (!Usable(s)) return;
        lists_.insert(nameOf(s));
        s->triggerAction(first ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum);
        after(QStringLiteral("%1 moved to its %2").arg(nameOf(s), first ? "minimum" : "maximum"));
    }

    // After every step: events run, then the checks over every window on the screen.
    void after(const QString& step) {
        ++steps_;
        Settle();
        if (window_ && RefusalCount(window_) > 0) refused_ = true;
        closeRealDialogs();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (qobject_cast<QDialog*>(top)) {
                fail(step + QStringLiteral(": a dialog is left open: ") + top->windowTitle());
                top->close();
                continue;
            }
            for (const auto& [where, text] : VisibleTexts(top))
                if (IsNonFiniteText(text))
                    fail(step + QStringLiteral(": %1 shows \"%2\"").arg(where, text.left(40)));
        }
        auto& shown = run_.fake().messages;
        for (; messagesChecked_ < shown.size(); ++messagesChecked_)
            if (IsNonFiniteText(shown[messagesChecked_].text))
                fail(step +
                     QStringLiteral(": a message reads \"%1\"").arg(shown[messagesChecked_].text.left(80)));
        if (run_.fake().quits > 0) {
            fail(step + QStringLiteral(": the program ended"));
            run_.fake().quits = 0;
        }
    }

    void closeRealDialogs() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(modal)) {
                fail(QStringLiteral("a real dialog opened: %1 \"%2\"")
                         .arg(QString::fromLatin1(d->metaObject()->className()), d->windowTitle()));
                d->reject();
            }
        }
    }

    void fail(const QString& what) {
        const QString line = label_ + QStringLiteral(": ") + what;
        if (!failures_.contains(line)) failures_ << line;
    }

    TestRun run_;
    QString name_;
    bool si_;
    Variant variant_;
    QString label_;
    QPointer<ToolWindow> window_;
    int loads_ = 0;
    int filledAtLoad_ = -1;
    QTimer watchdog_;
    std::set<QString> boxes_, options_, lists_, buttons_;
    int steps_ = 0;
    bool refused_ = false;
    size_t messagesChecked_ = 0;
    QStringList failures_;
};

// The offscreen platform's notes on raising windows and size hints, repeated for every window
// shown, would bury the sweep's own lines.
QtMessageHandler previousHandler = nullptr;
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

TEST(WindowSweep, HostileInputNeverShowsNonFiniteNumbersOrEndsTheProgram) {
    previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QElapsedTimer clock;
    clock.start();
    QStringList names;
    {
        TestRun run;  // registers every window
        names = WindowRegistry::instance().names();
    }
    ASSERT_FALSE(names.isEmpty());

    int swept = 0, totalBoxes = 0, totalOptions = 0, totalLists = 0, totalButtons = 0, totalSteps = 0;
    QStringList failures;
    for (const QString& name : names) {
        const auto skip = SkippedWindows().find(name);
        if (skip != SkippedWindows().end()) {
            std::cout << "[ sweep    ] " << name.toStdString() << ": skipped, " << skip->second.toStdString()
                      << '\n';
            continue;
        }
        ++swept;
        for (const Variant& variant : VariantsOf(name)) {
            for (bool si : {false, true}) {
                QElapsedTimer windowClock;
                windowClock.start();
                Sweeper sweeper(name, si, variant);
                sweeper.run();
                failures << sweeper.failures();
                if (sweeper.refused() && !WindowsWithRefusalRows().count(name))
                    failures << sweeper.label() + QStringLiteral(
                                                      ": refuses entries but has no row in the refusal table "
                                                      "(tests/app/test_refusals.cpp)");
                totalBoxes += sweeper.boxes();
                totalOptions += sweeper.options();
                totalLists += sweeper.lists();
                totalButtons += sweeper.buttons();
                totalSteps += sweeper.steps();
                std::cout << "[ sweep    ] " << sweeper.label().toStdString() << ": " << sweeper.boxes()
                          << " boxes, " << sweeper.options() << " options, " << sweeper.lists() << " lists, "
                          << sweeper.buttons() << " buttons, " << sweeper.steps() << " steps, "
                          << sweeper.messages() << " messages answered, " << windowClock.elapsed() << " ms\n";
            }
        }
    }
    std::cout << "[ sweep    ] " << swept << " of " << names.size() << " windows swept: " << totalBoxes
              << " boxes, " << totalOptions << " options, " << totalLists << " lists, " << totalButtons
              << " buttons, " << totalSteps << " steps in " << clock.elapsed() << " ms" << std::endl;
    qInstallMessageHandler(previousHandler);
    for (const QString& f : failures) ADD_FAILURE() << f.toStdString();
}

TEST(WindowSweep, NonFiniteTextsAreRecognisedAndWordsAreNot) {
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "+INF", "Infinity", "1.#INF", "-1.#IND", "1.#QNAN",
                            "x = nan", "(inf)", "12.5 / inf"})
        EXPECT_TRUE(IsNonFiniteText(QString::fromLatin1(bad))) << bad;
    for (const char* good : {"", "0", "-1", "Information", "Infinite beam", "Finance", "nano", "inflow.dat",
                             "/tmp/test_app-9inf2/data/", "Span (in)", "IND", "Ind. load", "Inf. span"})
        EXPECT_FALSE(IsNonFiniteText(QString::fromLatin1(good))) << good;
}

}  // namespace
}  // namespace kvt
