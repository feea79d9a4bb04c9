#include "mechanical/drives/sprocket_scripts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <array>
#include <cerrno>
#include <cmath>
#include <initializer_list>

#include "common/arcs.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/seq_reader.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// The bushing hubs the drawings take, by the type box's text: the blocks the CAD program holds
// for the end and side views, the hub's length L1 from the plate face to the block's insertion
// point, the two steps L2 and L3 (L3 single) and its diameter D.
struct BushingDrawing {
    const char* type;
    const char* end_block;
    const char* side_block;
    double L1;
    double L2;
    float L3;
    double D;
};
constexpr std::array<BushingDrawing, 4> kBushingDrawings = {{
    {"G BUSHING", "BUSH-G-E", "BUSH-G-S", 1.031, 0.188, 0.25f, 2},
    {"H BUSHING", "BUSH-H-E", "BUSH-H-S", 1.125, 0.188, 0.25f, 2.5},
    {"P1 BUSHING", "BUSHP1-E", "BUSHP1-S", 1.656, 0.219, 0.406f, 3},
    {"Q1 BUSHING", "BUSHQ1-E", "BUSHQ1-S", 2.219, 0.219, 0.531f, 4.125},
}};

const BushingDrawing* BushingFor(const QString& typeText) {
    for (const BushingDrawing& b : kBushingDrawings)
        if (typeText == QLatin1String(b.type)) return &b;
    return nullptr;
}

// The lines of one script. A number is written in the general form, single-precision values to
// 7 digits and double-precision ones to 15; a line holding a number with no finite value is not
// written and ends the script with error 11.
class Script {
  public:
    QString n(double v) { return number(std::isfinite(v), SignSpaceText(v)); }
    QString n(float v) { return number(std::isfinite(v), SignSpaceText(v)); }
    template <class X, class Y>
    QString pt(X x, Y y) {
        return n(x) + u',' + n(y);
    }
    // A relative point by distance and angle: "@d<a".
    template <class D, class A>
    QString polar(D d, A a) {
        return u'@' + n(d) + u'<' + n(a);
    }

    void add(const QString& line) {
        if (error_) return;
        if (bad_) {
            error_ = 11;
            return;
        }
        lines_ << line;
    }
    void add(std::initializer_list<const char*> words) {
        for (const char* w : words) add(QString::fromLatin1(w));
    }

    // MIRROR the last object about the line from the origin at `angle` degrees, keeping it.
    void mirrorLast(double angle) {
        add({"MIRROR", "LAST", "", "0,0"});
        add(QStringLiteral("@1<") + n(angle));
        add("N");
    }

    ScriptLines finish() const {
        ScriptLines out;
        out.temp = lines_;
        out.error = error_;
        for (const QString& l : lines_) out.copy << CopyScriptLine(l);
        return out;
    }

  private:
    QString number(bool finite, const QString& text) {
        if (!finite) bad_ = true;
        return text + u' ';
    }
    QStringList lines_;
    bool bad_ = false;
    int error_ = 0;
};

QString BlockName(double chain, double teeth, char view) {
    return NumberText(chain) + u'B' + NumberText(teeth) + QLatin1Char(view);
}

}  // namespace

QString CopyScriptLine(const QString& tempLine) {
    QString out;
    out.reserve(tempLine.size());
    for (QChar c : tempLine) {
        if (c == u'~')
            out += u' ';
        else if (c != u' ')
            out += c;
    }
    return out;
}

QByteArray ScriptFileBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += l.toLatin1();
        out += "\r\n";
    }
    return out;
}

namespace {

// One tooth space of the end view: the seating curve, then the working curve, the straight flank
// and the topping curve, each mirrored about the tooth's centre line, and the tooth tip.
void AddToothSpace(Script& sc, const ToothGeometry& g, double N) {
    const double R = g.R, Rp = g.Rp, A = g.A;
    // The seating curve.
    sc.add({"ARC", "C"});
    sc.add(QStringLiteral("0,") + sc.n(Rp));
    sc.add(sc.polar(R, 180 + A));
    sc.add(sc.polar(R, 360 - A));
    // The working curve.
    sc.add({"ARC", "C"});
    sc.add(sc.pt(g.xc, g.yc));
    sc.add(sc.pt(g.xs, g.ys));
    sc.add(sc.pt(g.xw, g.yw));
    sc.mirrorLast(90 - 180 / N);
    // The straight flank.
    sc.add("LINE");
    sc.add(sc.pt(g.xw, g.yw));
    sc.add(sc.pt(g.xl, g.yl));
    sc.add("");
    sc.mirrorLast(90 - 180 / N);
    // The topping curve.
    sc.add({"ARC", "C"});
    sc.add(sc.pt(g.xt, g.yt));
    sc.add(sc.pt(g.xo, g.yo));
    sc.add(sc.pt(g.xl, g.yl));
    sc.mirrorLast(90 - 180 / N);
    // The tooth tip.
    sc.add("LINE");
    sc.add(sc.pt(g.xo, g.yo));
    sc.add(sc.polar(g.C, -g.G));
    sc.add("");
}

// The end view's centre: the bore (with its keyseat), the hub of a finished bore, the bushing's
// block.
void AddBoreAndHub(Script& sc, const ScriptRequest& r) {
    const SprocketState& s = r.sprocket;
    if (s.bore > 0 && s.keyseat == 0) {
        sc.add({"CIRCLE", "0,0", "D"});
        sc.add(sc.n(s.bore));
    }
    if (s.bore > 0 && s.keyseat > 0) {
        // The bore from the keyseat's left side round through the bottom to its right side, then
        // three sides of the keyseat.
        const double radius = s.bore / 2;
        const std::optional<double> angle = ArcCos((s.keyseat / 2) / radius);
        const double a = angle ? kSprocketRadToDeg * *angle : std::nan("");
        const float aSingle = static_cast<float>(a);
        sc.add({"ARC", "C", "0,0"});
        sc.add(sc.n(radius) + u'<' + sc.n(180 - a));
        sc.add(sc.n(radius) + u'<' + sc.n(aSingle));
        sc.add("LINE");
        sc.add(sc.n(radius) + u'<' + sc.n(aSingle));
        sc.add(QStringLiteral("@0,") + sc.n(s.keyseat / 2));
        sc.add(QStringLiteral("@-") + sc.n(s.keyseat) + QStringLiteral(",0"));
        sc.add(QStringLiteral("@0,-") + sc.n(s.keyseat / 2));
        sc.add("");
    }
    const double h = ReadNumber(r.hub_text) / (r.si ? kMmPerInch : 1.0);
    if (r.type_text == QLatin1String("FINISHED BORE") && h > 0) {
        sc.add({"CIRCLE", "0,0"});
        sc.add(sc.n(h / 2));
    }
    if (const BushingDrawing* b = BushingFor(r.type_text)) {
        sc.add("INSERT");
        sc.add(QString::fromLatin1(b->end_block));
        sc.add({"0,0", "1", "1", "0"});
    }
}

}  // namespace

ScriptLines EndViewScript(const ScriptRequest& r) {
    const SprocketState& s = r.sprocket;
    const ToothGeometry& g = s.geometry;
    const double N = r.teeth;
    const double R = g.R, Rp = g.Rp;
    const float Ro = g.Ro;
    Script sc;

    sc.add({"ORTHO", "OFF", "ZOOM", "WINDOW"});
    sc.add(sc.pt(-R * 1.5, Rp - R * 1.5));
    sc.add(sc.pt(g.xo + R * 1.5, Ro + R));
    AddToothSpace(sc, g, N);
    sc.add({"ZOOM", "WINDOW"});
    sc.add(sc.pt(-Ro * 1.2, -Ro * 1.2));
    sc.add(sc.pt(Ro * 1.2, Ro * 1.2));
    // The tooth round the sprocket.
    sc.add({"ARRAY", "WINDOW"});
    sc.add(sc.pt(-R, Rp - R * 8));
    sc.add(sc.pt(R * 8, Ro + R * 8));
    sc.add("");
    sc.add({"POLAR", "0,0"});
    sc.add(sc.n(N));
    sc.add({"~", "~", "~"});

    AddBoreAndHub(sc, r);

    const QString block = BlockName(s.chain_number, N, 'E');
    sc.add({"CHPROP", "WINDOW"});
    sc.add(sc.pt(-Ro * 1.2, -Ro * 1.2));
    sc.add(sc.pt(Ro * 1.2, Ro * 1.2));
    sc.add({"", "C", "BYBLOCK", "LT", "BYBLOCK", "", "BLOCK"});
    sc.add(block);
    sc.add({"0,0", "PREVIOUS", "LAST", "", "INSERT"});
    sc.add(block);
    sc.add({"0,0", "1", "1", "0", "REDRAW"});
    return sc.finish();
}

ScriptLines SideViewScript(const ScriptRequest& r) {
    const SprocketState& s = r.sprocket;
    const ToothGeometry& g = s.geometry;
    const float T = s.plate_thickness, Ro = g.Ro, H = g.H, OD = s.outside_dia;
    const double Db = g.Db, F = g.F;
    Script sc;

    sc.add({"ORTHO", "OFF", "ZOOM", "WINDOW"});
    sc.add(sc.pt(-Ro, -Ro * 1.2));
    sc.add(sc.pt(Ro, Ro * 1.2));
    // The plate up to the bottom diameter.
    sc.add("LINE");
    sc.add(QStringLiteral("0,") + sc.n(-Db / 2));
    sc.add(QStringLiteral("@0,") + sc.n(Db));
    sc.add(u'@' + sc.n(T) + QStringLiteral(",0"));
    sc.add(QStringLiteral("@0,-") + sc.n(Db));
    sc.add("CLOSE");
    // The chamfer of one tooth face, mirrored to the other face.
    sc.add({"ARC", "C"});
    sc.add(sc.pt(F, Db / 2));
    sc.add(sc.polar(F, 180 - g.beta));
    sc.add(u'@' + sc.n(F) + QStringLiteral("<180"));
    sc.add({"MIRROR", "LAST", ""});
    sc.add(sc.n(T / 2) + QStringLiteral(",0"));
    sc.add(sc.n(T / 2) + QStringLiteral(",1"));
    sc.add("N");
    // The tooth tip.
    sc.add("LINE");
    sc.add(sc.pt((T - g.W) / 2, Ro));
    sc.add(u'@' + sc.n(g.W) + QStringLiteral(",0"));
    sc.add("");
    // The tooth mirrored to the lower side.
    sc.add({"MIRROR", "LAST", "F"});
    sc.add(QStringLiteral("0,") + sc.n(Ro - H / 2));
    sc.add(u'@' + sc.n(T) + QStringLiteral(",0"));
    sc.add({"", "", "0,0", "1,0", "N"});

    if (r.type_text == QLatin1String("FINISHED BORE")) {
        // The hub from the plate face to the catalogue length (of zero height without a hub).
        const float h = static_cast<float>(ReadNumber(r.hub_text) / (r.si ? kMmPerInch : 1.0));
        const double L = s.catalogue_length;
        sc.add("LINE");
        sc.add(sc.pt(T, -h / 2));
        sc.add(u'@' + sc.n(L - T) + QStringLiteral(",0"));
        sc.add(QStringLiteral("@0,") + sc.n(h));
        sc.add(u'@' + sc.n(-(L - T)) + QStringLiteral(",0"));
        sc.add("");
    }
    if (const BushingDrawing* b = BushingFor(r.type_text)) {
        sc.add("INSERT");
        sc.add(QString::fromLatin1(b->side_block));
        sc.add(sc.n(T + b->L1) + QStringLiteral(",0"));
        sc.add({"1", "1", "0", "LINE"});
        sc.add(sc.pt(T, -b->D / 2));
        sc.add(sc.pt(T + b->L1 - b->L2 - b->L3, -b->D / 2));
        sc.add(QStringLiteral("@0,") + sc.n(b->D));
        sc.add(sc.pt(T, b->D / 2));
        sc.add("");
    }

    const QString block = BlockName(s.chain_number, r.teeth, 'S');
    sc.add({"CHPROP", "WINDOW"});
    sc.add(sc.pt(-T, -OD));
    sc.add(sc.pt(OD, OD));
    sc.add({"", "C", "BYBLOCK", "LT", "BYBLOCK", "", "BLOCK"});
    sc.add(block);
    sc.add({"0,0", "W"});
    sc.add(sc.pt(-T, -OD));
    sc.add(sc.pt(OD, OD));
    sc.add({"", "INSERT"});
    sc.add(block);
    sc.add({"0,0", "1", "1", "0", "REDRAW"});
    return sc.finish();
}

// ---- Files -------------------------------------------------------------------------------------------

int ScriptErrorNumber(const ScriptFileFailure& f) {
    if (!f.drive.isEmpty()) return 68;
    if (f.folder_missing) return 76;
    if (f.file_missing) return 53;
    if (f.disk_full) return 61;
    if (f.denied) return 70;
    return 75;
}

QString ScriptErrorText(int number, const QString& drive, const QString& path) {
    switch (number) {
        case kScriptNoPlainFile:
            return QStringLiteral(
                       "The script file %1 is no plain file (a folder, a named pipe or a device "
                       "stands in its place), so no script was written.")
                .arg(QDir::toNativeSeparators(path));
        case kScriptLink:
            return QStringLiteral(
                       "The script file %1 is a symbolic link, which the program does not write or read "
                       "through for its own file, so no script was written.")
                .arg(QDir::toNativeSeparators(path));
        case kScriptTooLarge:
            return QStringLiteral("The script file %1 %2, so no script was written.")
                .arg(QDir::toNativeSeparators(path), TooLargeText());
        case 53:
            return QStringLiteral("ERROR 53: That file doesn't exist.");
        case 68:
            return QStringLiteral("ERROR 68: Drive ") + drive + QStringLiteral(": not available.");
        case 76:
            return QStringLiteral("ERROR 76: That path doesn't exist.");
        default:
            return QStringLiteral("ERROR ") + NumberText(number) + QStringLiteral(" occurred.");
    }
}

namespace {

// Works out why opening, reading or writing `path` failed, from the file system as it stands
// and the system's own error code where one was left.
ScriptFileFailure Diagnose(const QString& path, bool writing, QFileDevice::FileError error, int code) {
    ScriptFileFailure f;
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // A drive letter whose drive is not ready (a removable drive without its medium).
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) {
        const QStorageInfo drive(path.left(2) + u'/');
        if (!drive.isValid() || !drive.isReady()) {
            f.drive = path.left(1).toUpper();
            return f;
        }
    }
    if (!QFileInfo(folder).isDir()) {
        f.folder_missing = true;
        return f;
    }
    if (!writing && !file.exists()) {
        f.file_missing = true;
        return f;
    }
#ifdef ENOSPC
    if (code == ENOSPC) f.disk_full = true;
#endif
    if (error == QFileDevice::ResourceError) f.disk_full = true;
    if (code == EACCES || code == EPERM || code == EROFS) f.denied = true;
    if (writing ? (file.exists() && !file.isWritable()) || !QFileInfo(folder).isWritable()
                : !file.isReadable())
        f.denied = true;
    return f;
}

int Failed(const QString& path, bool writing, QFileDevice::FileError error, int code, QString* drive) {
    const ScriptFileFailure f = Diagnose(path, writing, error, code);
    if (drive) *drive = f.drive;
    return ScriptErrorNumber(f);
}

// Something other than a plain file stands at `path`.
bool NoPlainFileAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

// The refusal of the program's own file when something stands at its name: a link to a folder, a
// named pipe or a device is told as that thing, any other link (to a plain file, leading nowhere or
// round in a loop) as a link; 0 where nothing is refused.
int OwnFileRefusal(const QString& path) {
    if (NoPlainFileAt(path)) return kScriptNoPlainFile;
    if (QFileInfo(path).isSymLink()) return kScriptLink;
    return 0;
}

}  // namespace

int WriteScriptFile(const QString& path, const QStringList& lines, bool replaceWhole, QString* drive) {
    const QByteArray bytes = ScriptFileBytes(lines);
    errno = 0;
    // A folder, a named pipe or a device is left as it is: never replaced, written to or waited on.
    if (NoPlainFileAt(path)) return kScriptNoPlainFile;
    if (replaceWhole) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return Failed(path, true, file.error(), errno, drive);
        file.write(bytes);
        errno = 0;
        if (!file.commit()) return Failed(path, true, file.error(), errno, drive);
        return 0;
    }
    // The program's own file: a link at its name is refused, whatever it points to.
    if (const int refusal = OwnFileRefusal(path)) return refusal;
    QFileDevice::FileError error = QFileDevice::NoError;
    switch (WriteOwnFileBytes(path, bytes, &error)) {
        case WriteOutcome::Written:
            return 0;
        case WriteOutcome::NoPlainFile: {
            const int refusal = OwnFileRefusal(path);
            return refusal ? refusal : kScriptNoPlainFile;
        }
        case WriteOutcome::Failed:
            break;
    }
    return Failed(path, true, error, errno, drive);
}

int ReadScriptFile(const QString& path, QStringList& lines, QString* drive) {
    lines.clear();
    errno = 0;
    if (QFileInfo(path).isSymLink()) return OwnFileRefusal(path);
    ReadFault fault = ReadFault::None;
    const std::optional<QByteArray> bytes = ReadFileBytes(path, &fault);
    if (!bytes) {
        if (fault == ReadFault::TooLarge) return kScriptTooLarge;
        if (NoPlainFileAt(path)) return kScriptNoPlainFile;
        return Failed(path, false, QFileDevice::ReadError, errno, drive);
    }
    SeqReader reader(*bytes);
    while (std::optional<QString> line = reader.line()) lines << *line;
    return 0;
}

}  // namespace kvt
