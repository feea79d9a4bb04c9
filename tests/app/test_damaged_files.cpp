// Every reader family through the window that reads it, over the damaged forms a data file takes
// on a disk or in an editor: a named pipe, a link to an endless device, an empty file, a file over
// the size limit, a file cut in the middle of a record or exactly at a field boundary, a record
// with a field missing, an extra field or a doubled comma, a record split over two lines, a line of
// junk put in, text, a negative figure or a figure beyond the range of a double where a number above
// zero belongs, a NUL byte, a byte that is no UTF-8 or a doubled leading quote in a field, a line of
// a megabyte, and binary junk. For each: the window opens without hanging or crashing, shows the
// good records exactly as it shows them from a file that lacks the damaged line (every record of
// the file where the damage is a line put in; for a table, every row the intact file shows but the
// damaged one, the last row included), and gives one message naming the file (and the damaged line
// where there is one).
// The forms an editor leaves on a good file (LF line ends, a byte-order mark, no final line end)
// read as the file itself, without a message.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "common/paths.h"
#include "common/registry.h"
#include "fluids/blower_window.h"
#include "fluids/pipe_data_window.h"
#include "fluids/safety_vent_window.h"
#include "materials/periodic_window.h"
#include "materials/sched40_window.h"
#include "materials/sheet_metal_window.h"
#include "materials/wbeams_window.h"
#include "math/areas_window.h"
#include "math/constant_window.h"
#include "math/unit_converter_window.h"
#include "mechanical/drives/screws_window.h"
#include "mechanical/drives/sprocket_window.h"
#include "mechanical/drives/vbelt_window.h"
#include "shell/general.h"
#include "shell/help_window.h"
#include "shell/table_request.h"
#include "shell/viewers/table_grid.h"
#include "support/damaged_bytes.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kvt::test {
namespace {

// ---- The damaged forms ----------------------------------------------------------------------------

enum class Form {
    Fifo,
    DevZero,
    Empty,
    OverLimit,
    Truncated,
    CutAtField,
    MissingField,
    ExtraField,
    DoubledComma,
    SplitLine,
    InsertedLine,
    TextInNumber,
    Negative,
    BeyondDouble,
    NulInField,
    NotUtf8InField,
    DoubledLeadingQuote,
    RowCountTooLarge,
    MegabyteLine,
    Junk,
    LfEnds,
    ByteOrderMark,
    NoFinalLineEnd,
};

// What the window tells about the file.
enum class Told {
    Nothing,  // read as the good file
    File,     // one message naming the file; nothing of it shown
    Line,     // one message naming the file and the damaged line; the good records shown
};

struct FormRow {
    Form form;
    const char* name;
    Told told;
};

const FormRow kForms[] = {
    {Form::Fifo, "a named pipe", Told::File},
    {Form::DevZero, "a link to /dev/zero", Told::File},
    {Form::Empty, "an empty file", Told::File},
    {Form::OverLimit, "a file over the size limit", Told::File},
    {Form::Truncated, "cut in the middle of its last record", Told::Line},
    {Form::CutAtField, "cut exactly at a field boundary of its last record", Told::Line},
    {Form::MissingField, "a field missing", Told::Line},
    {Form::ExtraField, "an extra field", Told::Line},
    {Form::DoubledComma, "a doubled comma", Told::Line},
    {Form::SplitLine, "a record split over two lines", Told::Line},
    {Form::InsertedLine, "a line of junk put in", Told::Line},
    {Form::TextInNumber, "text in a number field", Told::Line},
    {Form::Negative, "a negative figure", Told::Line},
    {Form::BeyondDouble, "a figure beyond the range of a double", Told::Line},
    {Form::NulInField, "a NUL byte in a field", Told::Line},
    {Form::NotUtf8InField, "a byte that is no UTF-8 in a field", Told::Line},
    {Form::DoubledLeadingQuote, "a doubled leading quote", Told::Line},
    {Form::RowCountTooLarge, "a table's row count too large to hold", Told::File},
    {Form::MegabyteLine, "a line of a megabyte", Told::Line},
    {Form::Junk, "binary junk", Told::File},
    {Form::LfEnds, "LF line ends", Told::Nothing},
    {Form::ByteOrderMark, "a byte-order mark", Told::Nothing},
    {Form::NoFinalLineEnd, "no line end after its last record", Told::Nothing},
};

// ---- The reader families ----------------------------------------------------------------------------

struct Family {
    const char* name;
    QString file;
    QByteArray fixture;  // a good file, CR LF line ends
    int line;            // the record line (from 1) that the line forms damage; not the last line
    int field;           // a field (from 0) of that record that must hold a number above zero
    // The window, or nullptr where it does not stay open (a table viewer without a table).
    std::function<QWidget*()> open;
    std::function<QStringList(QWidget*)> shown;
    // Messages from the file of the good records alone: the element data tells the elements it
    // lacks, a table the rows it states and lacks.
    int goodOnlyMessages = 0;
    // For a table: the line of its first row; what it shows is its caption, then one entry a row.
    int firstRowLine = 0;
};

QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

QStringList Items(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

template <class W>
std::function<QWidget*()> Opens() {
    return [] { return OpenActive<W>(QString::fromLatin1(W::kName)); };
}

// A table file as the menu asks a viewer for it; the viewer, or nullptr when it showed no table.
std::function<QWidget*()> OpensTable(const char* viewer, const char* file, int helpId) {
    return [=] {
        RequestTable(QString::fromLatin1(viewer), QString::fromLatin1(file), helpId);
        Settle();
        return static_cast<QWidget*>(WindowRegistry::instance().find(QString::fromLatin1(viewer)));
    };
}

// The viewer's caption and every row of its grid, its cells joined.
QStringList GridShown(QWidget* w) {
    const TableGrid* g = w->findChild<TableGrid*>(QStringLiteral("Grid1"));
    QStringList out = {w->windowTitle()};
    for (int r = 0; r < g->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c) cells << g->textAt(r, c);
        out << cells.join(QStringLiteral(" | "));
    }
    return out;
}

QByteArray PeriodicFixture() {
    QByteArray b = "heading one\r\nheading, two\r\n";
    for (int z = 1; z <= 110; ++z) {
        const QByteArray n = QByteArray::number(z);
        b += n + ",S" + n + ",E" + n + ",\"" + n + ".5\",2000,1000,0.5,7.5,\"2,3\",\"[Ar] 3d" + n +
             "\",8,Metal,cubic,\"Gray, hard metal\",0.4,300,12,0.1\r\n";
    }
    return b;
}

std::vector<Family> Families() {
    std::vector<Family> f;
    f.push_back({"sheave catalogue", "SHEAVES.dat",
                 "Type,Section,PD min,PD max,OD,Bore,Keyway,Part\r\nheading two\r\n"
                 "FIXED,A,3,3,3.25,H,in bushing,P3\r\nFIXED,A,4,4,4.25,H,in bushing,P4\r\n"
                 "FIXED,A,5,5,5.25,H,in bushing,P5\r\nFIXED,A,6,6,6.25,H,in bushing,P6\r\n"
                 "FIXED,A,7,7,7.25,H,in bushing,P7\r\n",
                 4, 2, Opens<V_BELT>(), [](QWidget* w) {
                     auto* v = static_cast<V_BELT*>(w);
                     return Items(v->CMB_DRIVER_PD) + Items(v->CMB_DRIVEN_PD)
                            << v->TXT_DRIVEN_PART_NUMBER->text();
                 }});
    f.push_back({"belt rating constants", "BELTDATA.DAT",
                 "A,1.004,1.652,0.0001547,0.2126,-0.0238699,0.268018,-1.10276,1.97151,-1.1129\r\n"
                 "B,1.769,4.372,0.0003081,0.3658,-0.0631715,0.709308,-2.91845,5.21759,-2.94528\r\n"
                 "C,3.325,12.07,0.0005828,0.6886,-0.174401,1.95822,-8.0571,14.4045,-8.13119\r\n",
                 1, 1, Opens<V_BELT>(), [](QWidget* w) {
                     // The rating of section A stands on the first record, that of B on the second.
                     auto* v = static_cast<V_BELT*>(w);
                     QStringList out = {v->TXT_HP_CORR->text()};
                     v->CMB_SECTION->setEditText(QStringLiteral("B"));
                     v->Command1_Click();
                     out << v->TXT_HP_CORR->text();
                     return out;
                 }});
    f.push_back({"sprocket hub catalogue", "SPROCKET.dat",
                 "40,9,0.4375,0.625,0.8125\r\n40,10,0.5625,0.625,1\r\n40,11,0.6875,0.6875,1.125\r\n"
                 "40,12,0.8125,0.6875,1.3125\r\n",
                 2, 4, Opens<SPROCKET>(), [](QWidget* w) {
                     auto* s = static_cast<SPROCKET*>(w);
                     s->CMB_SPROCKET_TYPE->setCurrentIndex(0);
                     s->CMB_SPROCKET_TYPE_Click();
                     QStringList out;
                     for (const char* teeth : {"9", "10", "12"}) {
                         EnterText(s->TXT_TEETH, QString::fromLatin1(teeth));
                         out << s->TXT_HUBDIA->text() << s->TXT_MAXBORE->text() << s->TXT_OALENGTH->text();
                     }
                     return out;
                 }});
    f.push_back({"screw thread table", "screwthd.dat",
                 "Size,Major,UNC,UNF,UNC drill,UNF drill,Flats,Corners\r\n"
                 "#4,.1120,40,48,#43 (.089),#42 (.0935),1/4 (.250),.289\r\n"
                 "#6,.1380,32,40,#36 (.1065),#33 (.113),5/16 (.312),.361\r\n"
                 "#8,.1640,32,36,#29 (.136),#29 (.136),11/32 (.344),.397\r\n"
                 "#10,.1900,24,32,#25 (.1495),#21 (.159),3/8 (.375),.433\r\n",
                 3, 1, Opens<screws>(), [](QWidget* w) {
                     auto* s = static_cast<screws*>(w);
                     return Items(s->Combo1) << s->mdia->text();
                 }});
    f.push_back({"blower wheel catalogue", "BLOWERS.dat",
                 "Wheel,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
                 "One,0,0,-5E-7,0,2,0,0,0,0.0002,0.1\r\nTwo,0,0,-5E-7,0,3,0,0,0,0.0002,0.2\r\n"
                 "Three,0,0,-5E-7,0,4,0,0,0,0.0002,0.3\r\n",
                 3, 5, Opens<BLOWERS>(),
                 [](QWidget* w) { return Items(static_cast<BLOWERS*>(w)->CMB_WHEEL); }});
    f.push_back({"solvent list", "solvents.dat",
                 "Acetone,1708\r\nToluene,2212\r\nXylene,2938\r\nHexane,2150\r\n", 2, 1, Opens<SAFEVENT>(),
                 [](QWidget* w) { return Items(static_cast<SAFEVENT*>(w)->Combo1); }});
    f.push_back(
        {"pipe table", "PIPETUBE.DAT",
         "Pipe and tubing\r\n[STEEL PIPE]\r\n\"Carbon steel\",7.85,29000000,0\r\n"
         "\"Size\",\"Schedule\",\"O.D.\",\"I.D.\"\r\n\"1\",\"40\",1.315,1.049\r\n\"2\",\"40\",2.375,2.067\r\n"
         "\"3\",\"40\",3.5,3.068\r\n\"4\",\"40\",4.5,4.026\r\n",
         6, 2, Opens<pipedata>(), [](QWidget* w) { return Items(static_cast<pipedata*>(w)->Combo2); }});
    f.push_back(
        {"structural shape table", "structre.dat",
         "[STEEL W-BEAMS]\r\nDesignation,Weight,d,tw,bf,tf,A,Ix,Iy\r\n\"\",lb/ft,in,in,in,in,in2,in4,in4\r\n"
         "W4X13,13.0,4.16,0.280,4.06,0.345,3.83,11.3,3.86\r\nW5X16,16.0,5.01,0.240,5.00,0.360,4.71,21.4,7."
         "51\r\n"
         "W5X19,19.0,5.15,0.270,5.03,0.430,5.56,26.3,9.13\r\nW6X9,9.0,5.90,0.170,3.94,0.215,2.68,16.4,2."
         "20\r\n",
         5, 2,
         [] {
             General& g = GENERAL();
             g.shape_section = QStringLiteral("[STEEL W-BEAMS]");
             g.shape_title = QStringLiteral("Steel W-Beams");
             return OpenActive<Wbeams>(QString::fromLatin1(Wbeams::kName));
         },
         [](QWidget* w) { return Items(static_cast<Wbeams*>(w)->Combo1); }});
    f.push_back({"schedule-40 pipe table", "sched-40.dat",
                 "Size,ID,OD,Wall,Wt,I,S,r,TPI,L2,FOD,BC,Bolt,N\r\n"
                 "\"1/2\",0.622,0.840,0.109,0.85,0.01709,0.04069,0.2613,14,0.5337,3.50,2.38,\"1/2\",4\r\n"
                 "\"3/4\",0.824,1.050,0.113,1.13,0.03704,0.07055,0.3337,14,0.5457,3.88,2.75,\"1/2\",4\r\n"
                 "\"1\",1.049,1.315,0.133,1.68,0.08734,0.1328,0.4205,11.5,0.6828,4.25,3.12,\"1/2\",4\r\n"
                 "\"2\",2.067,2.375,0.154,3.65,0.6657,0.5606,0.7871,11.5,0.7565,6.00,4.75,\"5/8\",4\r\n",
                 3, 2, Opens<Sched40>(), [](QWidget* w) { return Items(static_cast<Sched40*>(w)->Combo1); }});
    f.push_back({"sheet-metal gauge table", "sheetmtl.dat",
                 "Gauge,t,w,t,w,t,w,t,w\r\n\"10\",0.1345,5.625,0.1382,5.78125,0.1406,5.8515,0.1019,1.4376\r\n"
                 "\"12\",0.1046,4.375,0.1084,4.53125,0.1094,4.5531,0.0808,1.1399\r\n"
                 "\"14\",0.0747,3.125,0.0785,3.28125,0.0781,3.2508,0.0641,0.9006\r\n"
                 "\"16\",0.0598,2.5,0.0635,2.65625,0.0625,2.6013,0.0508,0.7132\r\n",
                 3, 1, Opens<SheetMet>(),
                 [](QWidget* w) { return Items(static_cast<SheetMet*>(w)->Combo1); }});
    f.push_back({"element data", "PERIODIC.DAT", PeriodicFixture(), 42, 7, Opens<PERIODIC>(),
                 [](QWidget* w) {
                     auto* p = static_cast<PERIODIC*>(w);
                     QStringList out = Items(p->List1);
                     for (int i : {39, 40, 41, 110}) out << p->Text1[i]->text();
                     return out;
                 },
                 1});
    f.push_back({"conversion table", "CONVERSN.dat",
                 "inches,millimeters,25.4,0,-1\r\nmillimeters,inches,25.4,0,0\r\nfeet,meters,0.3048,0,-1\r\n"
                 "meters,feet,0.3048,0,0\r\n",
                 2, 2, Opens<UnitConverter>(),
                 [](QWidget* w) { return Items(static_cast<UnitConverter*>(w)->List1); }});
    f.push_back({"constants list", "CONSTNTS.dat",
                 "Speed of light c,299792458 m/s\r\nPlanck constant h,6.62607015E-34 J s\r\n"
                 "Elementary charge e,1.602176634E-19 C\r\nBoltzmann constant k,1.380649E-23 J/K\r\n",
                 2, -1, Opens<CONSTANT>(),
                 [](QWidget* w) { return Items(static_cast<CONSTANT*>(w)->List1); }});
    f.push_back({"table in the general viewer", "friction.dat",
                 "Coefficients of friction\r\nCoefficients of Friction at 20 \xC2\xB0"
                 "C\r\n6,4,2,1\r\n1650,1650,840,1020\r\n"
                 "1,1,4,4\r\nMaterial,Against,Static,Kinetic\r\n\"\",\"\",Dry,Dry\r\n"
                 "Hard steel,Hard steel,0.78,0.42\r\nMild steel,Mild steel,0.74,0.57\r\n"
                 "Mild steel,Lead,0.95,0.95\r\nBrass,Cast iron,-,0.30\r\n",
                 9, -1, OpensTable(kTableViewer, "friction.dat", 1850), GridShown, 1, 6});
    f.push_back({"table in the motor viewer", "ACMOTORS.dat",
                 "Motor dimensions\r\nAC Motor Dimensions\r\n5,4,1,1\r\n900,1100,1100,1100\r\n4,4,4,4\r\n"
                 "Frame,D,E,F\r\n143T,3.50,2.75,2.00\r\n145T,3.50,2.75,2.50\r\n182T,4.50,3.75,2.25\r\n"
                 "184T,4.50,3.75,2.75\r\n",
                 8, -1, OpensTable(kMotorTableViewer, "ACMOTORS.dat", 1760), GridShown, 1, 6});
    f.push_back({"figure drawings", "MAIN.PLT",
                 "MAIN.PLT - figure drawings\r\n[SQUARE]\r\n3,0,0\r\n4,1000,0\r\n4,1000,1000\r\n4,0,1000\r\n"
                 "4,0,0\r\n",
                 4, 1, Opens<Areas>(), [](QWidget* w) {
                     QStringList out;
                     for (const PlotItem& i : static_cast<Areas*>(w)->PIC->items())
                         out << QStringLiteral("%1 %2 %3").arg(static_cast<int>(i.kind)).arg(i.x).arg(i.y);
                     return out;
                 }});
    return f;
}

// The file as each form leaves it, and the file of the good records alone.
struct Damaged {
    QByteArray bytes;
    QByteArray goodOnly;
    int line = 0;
    bool allKept = false;  // a line put in: every record of the file is shown
};

Damaged Damage(const Family& f, Form form) {
    const QList<QByteArray> lines = Lines(f.fixture);
    QList<QByteArray> bad = lines, good = lines;
    const int i = f.line - 1;
    good.removeAt(i);
    QList<QByteArray> fields = lines[i].split(',');
    switch (form) {
        case Form::Truncated:
        case Form::CutAtField: {
            QList<QByteArray> kept = lines;
            const QByteArray last = kept.takeLast();
            // In the middle of the record, or right after one of its first fields (before the
            // comma that would start the next).
            const QList<QByteArray> lastFields = last.split(',');
            const QByteArray cut =
                form == Form::Truncated
                    ? last.left(last.size() / 2)
                    : lastFields.mid(0, std::min<qsizetype>(3, lastFields.size() - 1)).join(',');
            return {Join(kept) + cut, Join(kept), static_cast<int>(lines.size())};
        }
        case Form::OverLimit:
            return {f.fixture + QByteArray(kMaxReadFileBytes + 1 - f.fixture.size(), '7'), {}, 0};
        case Form::LfEnds:
            return {QByteArray(f.fixture).replace("\r\n", "\n"), {}, 0};
        case Form::ByteOrderMark:
            return {"\xEF\xBB\xBF" + f.fixture, {}, 0};
        case Form::NoFinalLineEnd:
            return {f.fixture.chopped(2), {}, 0};
        case Form::MissingField:
            fields.removeLast();
            break;
        case Form::ExtraField:
            fields << "9";
            break;
        case Form::DoubledComma:
            fields.insert(1, QByteArray());
            break;
        case Form::SplitLine: {
            // Broken at the comma in its middle: two lines of too few fields.
            const qsizetype half = fields.size() / 2;
            bad[i] = fields.mid(0, half).join(',') + "\r\n" + fields.mid(half).join(',');
            return {Join(bad), Join(good), f.line};
        }
        case Form::RowCountTooLarge:
            if (f.firstRowLine == 0) return {};  // a table's own line
            bad[2] = "5000000000" + bad[2].mid(bad[2].indexOf(','));
            return {Join(bad), {}, 3};
        case Form::InsertedLine:
            bad.insert(i, "junk");
            return {Join(bad), f.fixture, f.line, true};
        case Form::BeyondDouble:
            if (f.field < 0) return {};
            fields[f.field] = "1e400";
            break;
        case Form::NulInField:
            fields[0].insert(1, '\0');
            break;
        case Form::NotUtf8InField:
            fields[0].insert(1, '\xff');
            break;
        case Form::DoubledLeadingQuote:
            fields[0] = "\"\"" + fields[0] + '"';
            break;
        case Form::TextInNumber:
            if (f.field < 0) return {};  // the constants hold no figure
            fields[f.field] = "abc";
            break;
        case Form::Negative:
            if (f.field < 0) return {};
            fields[f.field] = "-" + fields[f.field];
            break;
        case Form::MegabyteLine:
            fields = {QByteArray(1 << 20, '7')};
            break;
        default:
            return {};
    }
    bad[i] = fields.join(',');
    return {Join(bad), Join(good), f.line};
}

void Unload(const QString& name) {
    UnloadWindow(name);
    Settle();
}

QString WindowName(const QWidget* w) { return w->objectName(); }

// Opens the family's window on the file put in place, expecting `messages` messages; returns what
// it shows (nothing from a viewer that showed no table).
QStringList ShownWith(TestRun& run, const Family& f, int messages) {
    run.fake().expectMessages(messages);
    QWidget* w = f.open();
    const QStringList shown = w ? f.shown(w) : QStringList();
    if (w) Unload(WindowName(w));
    EXPECT_EQ(static_cast<int>(run.fake().messages.size()), messages);
    return shown;
}

TEST(DamagedFiles, EveryReaderFamilyThroughItsWindow) {
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.name);
        // What the window shows from the good file, and with no file at all.
        QStringList whole, none;
        {
            TestRun run;
            run.writeDataFile(f.file, f.fixture);
            whole = ShownWith(run, f, 0);
            EXPECT_FALSE(whole.isEmpty());
        }
        {
            TestRun run;
            QFile::remove(run.dataFolder() + f.file);
            none = ShownWith(run, f, 1);
            EXPECT_TRUE(run.fake().lastMessage().startsWith(f.file + QStringLiteral(" cannot be read, so ")))
                << run.fake().lastMessage().toStdString();
        }
        for (const FormRow& row : kForms) {
            SCOPED_TRACE(row.name);
            TestRun run;
            const QString path = run.dataFolder() + f.file;
            QFile::remove(path);
            Damaged d = Damage(f, row.form);
            switch (row.form) {
                case Form::Fifo:
#ifdef Q_OS_UNIX
                    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                    break;
#else
                    continue;
#endif
                case Form::DevZero:
#ifdef Q_OS_UNIX
                    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                    break;
#else
                    continue;
#endif
                case Form::Empty:
                    run.writeDataFile(f.file, QByteArray());
                    break;
                case Form::Junk:
                    run.writeDataFile(f.file, Junk());
                    break;
                default:
                    if (d.bytes.isEmpty()) continue;  // the form does not apply to this family
                    run.writeDataFile(f.file, d.bytes);
                    break;
            }
            const auto start = std::chrono::steady_clock::now();
            const QStringList shown = ShownWith(run, f, row.told == Told::Nothing ? 0 : 1);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
            if (row.told == Told::Nothing) {
                EXPECT_EQ(shown, whole);
                continue;
            }
            ASSERT_EQ(run.fake().messages.size(), 1u);
            const QString message = run.fake().messages[0].text;
            EXPECT_TRUE(message.startsWith(f.file)) << message.toStdString();
            EXPECT_EQ(run.fake().messages[0].title, QStringLiteral("Kestrand Volmar Tessix"));
            if (row.form == Form::RowCountTooLarge) {
                EXPECT_EQ(message,
                          QStringLiteral("%1, line 3: the number of rows (5000000000) is too large to "
                                         "hold, so the table cannot be shown.")
                              .arg(f.file));
            }
            if (row.form == Form::OverLimit) {
                EXPECT_TRUE(
                    message.startsWith(f.file + QStringLiteral(" is larger than the 2 MB the program reads")))
                    << message.toStdString();
            }
            if (row.told == Told::Line) {
                EXPECT_TRUE(message.startsWith(QStringLiteral("%1, line %2: ").arg(f.file).arg(d.line)))
                    << message.toStdString();
                // The good records, exactly as the window shows them from a file without the
                // damaged line.
                TestRun clean;
                clean.writeDataFile(f.file, d.goodOnly);
                EXPECT_EQ(shown, ShownWith(clean, f, d.allKept ? 0 : f.goodOnlyMessages));
                if (f.firstRowLine > 0) {
                    // Every row the intact table shows, but the damaged one: none lost at the end.
                    QStringList expected = whole;
                    if (!d.allKept) expected.removeAt(1 + d.line - f.firstRowLine);
                    EXPECT_EQ(shown, expected);
                }
            } else {
                EXPECT_EQ(shown, none);
            }
        }
    }
}

// The help file, through the help window: its records are the topic lines.
TEST(DamagedFiles, TheHelpFileThroughTheHelpWindow) {
    const QByteArray good =
        "#TOPIC 1000 Contents\r\n<p>contents</p>\r\n#TOPIC 1510 Power and Torque\r\n<p>power</p>\r\n"
        "#TOPIC 1520 Torsion\r\n<p>torsion</p>\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;  // the line named; 0: none
        bool shows1520;
        QString shown;  // what the window shows (part of it)
    };
    const QString torsion = QStringLiteral("torsion");
    const QString contents = QStringLiteral("contents");
    QByteArray joined;
    for (int i = 0; i < 256; ++i) joined += QByteArray(4000, 'a') + "<!--\r\n-->";
    joined += "\r\n";
    const Case cases[] = {
        {"a topic line without its number", QByteArray(good).replace("#TOPIC 1510", "#TOPIC x1510"), 3, true,
         torsion},
        {"a topic given twice", good + "#TOPIC 1520 Again\r\n<p>again</p>\r\n", 7, true, torsion},
        {"topic 0, never joined to the topic before", good + "#TOPIC 0 Zero\r\n<p>zero</p>\r\n", 7, true,
         torsion},
        {"a junk topic line, never joined to the topic before", good + "#TOPIC junk\r\n<p>junk</p>\r\n", 7,
         true, torsion},
        {"a line of a megabyte before the topics", QByteArray(1 << 20, '7') + "\r\n" + good, 1, true,
         torsion},
        {"a line of a megabyte inside the topic", good + QByteArray(1 << 20, '7') + "\r\n<p>more</p>\r\n", 7,
         true, QStringLiteral("torsion\nmore")},
        {"binary junk", Junk(), 1, false, {}},
        {"cut in the middle of a topic line", good.left(good.indexOf("#TOPIC 1520") + 7), 5, false, {}},
        // A topic line but for blanks, a tab, a NUL byte or its letter case is named and ends the
        // topic before it; the topic it would open is not in the file, so the contents show.
        {"a blank before a topic line", QByteArray(good).replace("#TOPIC 1520", " #TOPIC 1520"), 5, false,
         contents},
        {"a tab before a topic line", QByteArray(good).replace("#TOPIC 1520", "\t#TOPIC 1520"), 5, false,
         contents},
        {"a tab in a topic line", QByteArray(good).replace("#TOPIC 1520", "#TOPIC\t1520"), 5, false,
         contents},
        {"a NUL before a topic line",
         QByteArray(good).replace("#TOPIC 1520", QByteArray("\0#TOPIC 1520", 12)), 5, false, contents},
        {"a topic line in lower case", QByteArray(good).replace("#TOPIC 1520", "#topic 1520"), 5, false,
         contents},
        {"a topic with no lines", QByteArray(good).replace("<p>torsion</p>\r\n", ""), 5, false, contents},
        {"cut inside its first topic line", good.left(9), 1, false,
         QStringLiteral("could not be read, or it holds no contents topic")},
        // 256 lines of 4,000 letters joined by HTML comments would make one run of a megabyte,
        // which the window would take more than a minute to lay out: the first is shown.
        {"a megabyte of letters joined by comments", good + joined, 8, true,
         QStringLiteral("torsion\n") + QString(4000, u'a')},
        {"over the size limit", good + QByteArray(kMaxReadFileBytes, '7'), 0, false,
         QStringLiteral("is larger than the 2 MB the program reads")},
        {"LF line ends", QByteArray(good).replace("\r\n", "\n"), 0, true, torsion},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, 0, true, torsion},
        {"no line end after the last line", good.chopped(2), 0, true, torsion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        const QString file = run.appFolder() + QStringLiteral("/quillmrk.hlp");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(c.bytes) == c.bytes.size());
        out.close();
        const bool told = c.line > 0;
        if (told) run.fake().expectMessage();
        const auto start = std::chrono::steady_clock::now();
        HelpWindow* w = HelpWindow::open(file, 1520);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        ASSERT_EQ(run.fake().messages.size(), told ? 1u : 0u);
        if (c.line > 0) {
            EXPECT_TRUE(
                run.fake().messages[0].text.startsWith(QStringLiteral("quillmrk.hlp, line %1: ").arg(c.line)))
                << run.fake().messages[0].text.toStdString();
        }
        EXPECT_EQ(w->topicShown() == 1520, c.shows1520);
        const QString text = w->findChild<QTextBrowser*>("txt_help")->toPlainText();
        if (c.shows1520) {
            EXPECT_EQ(text, c.shown);  // nothing of the damaged lines after it joins it
        } else if (!c.shown.isEmpty()) {
            EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        }
        w->close();
        Settle();
    }
#ifdef Q_OS_UNIX
    // A named pipe and a link to an endless device: the window says it cannot read the file.
    for (const char* form : {"fifo", "zero"}) {
        SCOPED_TRACE(form);
        TestRun run;
        const QString file = run.appFolder() + QStringLiteral("/quillmrk.hlp");
        if (form == std::string("fifo"))
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
        HelpWindow* w = HelpWindow::open(file, 1000);
        EXPECT_EQ(w->topicShown(), 0);
        EXPECT_TRUE(
            w->findChild<QTextBrowser*>("txt_help")->toPlainText().contains(QStringLiteral("quillmrk.hlp")));
        w->close();
        Settle();
    }
#endif
}

// The sprocket's temporary script in the data folder, through the script buttons: something
// other than a plain file in its place (a named pipe, a link to an endless device, a folder) is
// refused at once with a message naming it, and neither it nor the chosen file is touched.
TEST(DamagedFiles, TheSprocketScriptFileThroughItsButtons) {
    const char* const forms[] = {
#ifdef Q_OS_UNIX
        "fifo",
        "zero",
#endif
        "folder",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        TestRun run;
        const QString temp = run.dataFolder() + QStringLiteral("T-E-M-P.SCR");
        QFile::remove(temp);
#ifdef Q_OS_UNIX
        if (form == std::string("fifo")) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(temp).constData(), 0600), 0);
        }
        if (form == std::string("zero")) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), temp));
        }
#endif
        if (form == std::string("folder")) {
            ASSERT_TRUE(QDir().mkpath(temp));
        }
        auto* w = OpenActive<SPROCKET>(QString::fromLatin1(SPROCKET::kName));
        EnterText(w->TXT_TEETH, "18");
        for (QPushButton* button : {w->BTN_END_VIEW, w->BTN_SIDE_VIEW}) {
            const QString chosen = run.appFolder() + QStringLiteral("/chosen.scr");
            run.fake().messages.clear();
            run.fake().fileAnswers.push_back(chosen);
            run.fake().expectMessage();
            const auto start = std::chrono::steady_clock::now();
            button->click();
            Settle();
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(
                run.fake().messages[0].text,
                QStringLiteral("The script file %1 is no plain file (a folder, a named pipe or a device "
                               "stands in its place), so no script was written.")
                    .arg(QDir::toNativeSeparators(temp)));
            EXPECT_FALSE(QFile::exists(chosen));
            const QFileInfo left(temp);
            EXPECT_TRUE(left.exists() && !left.isFile());
        }
        EXPECT_EQ(w->END_VIEW_COMPLETED->text(), QStringLiteral("FAILED"));
        EXPECT_EQ(w->SIDE_VIEW_COMPLETED->text(), QStringLiteral("FAILED"));
        Unload(QString::fromLatin1(SPROCKET::kName));
    }
}

}  // namespace
}  // namespace kvt::test
