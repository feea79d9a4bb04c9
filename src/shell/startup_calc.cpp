#include "shell/startup_calc.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "common/paths.h"
#include "common/seq_reader.h"

namespace kvt {

namespace {

const QString kDataPathKey = QStringLiteral("DATA PATH = ");

}  // namespace

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    // Written to a temporary file and renamed into place, so a failed write keeps the old file.
    QSaveFile f(path);
    // A folder that takes no new file (a read-only program folder) but holds a writable
    // configuration file is still written, in place.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

namespace {

QString FallbackNote(const QString& folder) {
    return QStringLiteral(
               "The folder %1 is used as the data folder for this run; choose the data folder with "
               "File > Set Data Path.")
        .arg(folder);
}

}  // namespace

QString AppFolderFrom(const QString& programDir) {
    QString dir = programDir;
    if (dir.endsWith(u'/') || dir.endsWith(u'\\')) dir.chop(1);
    return dir;
}

std::optional<QString> DataPathFromIniLine(const QString& line) {
    if (line.size() <= kDataPathKey.size()) return std::nullopt;
    if (line.left(kDataPathKey.size()).compare(kDataPathKey, Qt::CaseInsensitive) != 0) return std::nullopt;
    return line.mid(kDataPathKey.size());
}

std::optional<QString> DataPathFromIni(const QByteArray& iniBytes) {
    SeqReader reader(iniBytes);
    while (auto line = reader.line()) {
        if (auto path = DataPathFromIniLine(*line)) return path;
    }
    return std::nullopt;
}

QString DefaultDataFolder(const QString& appFolder) {
    const QString shipped = ResolvePath(appFolder + QStringLiteral("/data"));
    return WithTrailingSeparator(QFileInfo(shipped).isDir() ? shipped : appFolder);
}

QByteArray DefaultIniBytes(const QString& dataFolder) {
    return (QStringLiteral("Data Path = ") + dataFolder).toUtf8() + "\r\n";
}

bool UnitsFileSelectsSi(const QByteArray& unitsBytes) {
    SeqReader reader(unitsBytes);
    if (!reader.line()) return false;
    const auto code = reader.line();
    return code && code->startsWith(QLatin1String("SI"), Qt::CaseSensitive);
}

QByteArray UnitsFileBytes(bool unitsSi) {
    return "Generated file - do not edit!\r\n" + UnitCode(unitsSi).toLatin1() + "\r\n \r\n";
}

StartupConfig ReadStartupConfig(const QString& appFolder) {
    StartupConfig cfg;
    const QString fallback = DefaultDataFolder(appFolder);
    const QString iniPath = ResolvePath(appFolder + u'/' + kIniFileName);

    std::optional<QByteArray> ini;
    if (!QFileInfo::exists(iniPath)) {
        // A first start names the data folder shipped with the program.
        const QByteArray bytes = DefaultIniBytes(fallback);
        if (!WriteWhole(iniPath, bytes)) {
            cfg.warnings << QStringLiteral("The configuration file %1 could not be created in %2.\n%3")
                                .arg(kIniFileName, QDir::toNativeSeparators(appFolder),
                                     FallbackNote(fallback));
            cfg.data_path = fallback;
            return cfg;
        }
        cfg.created_ini = true;
        ini = bytes;
    } else {
        ReadFault fault = ReadFault::None;
        ini = ReadFileBytes(iniPath, &fault);
        if (!ini) {
            const QString why =
                fault == ReadFault::TooLarge ? TooLargeText() : QStringLiteral("could not be read");
            cfg.warnings << QStringLiteral("The configuration file %1 %2.\n%3")
                                .arg(QDir::toNativeSeparators(iniPath), why, FallbackNote(fallback));
            cfg.data_path = fallback;
            return cfg;
        }
    }

    const auto named = DataPathFromIni(*ini);
    if (!named) {
        cfg.warnings << QStringLiteral("The configuration file %1 names no data folder.\n%2")
                            .arg(QDir::toNativeSeparators(iniPath), FallbackNote(fallback));
        cfg.data_path = fallback;
        return cfg;
    }
    // A folder written without its root ("data\") lies in the program folder, wherever the
    // program was started from.
    QString folder = *named;
    const QString slashed = QString(folder).replace(u'\\', u'/');
    const bool drive = slashed.size() >= 2 && slashed[1] == u':';
    if (QDir::isRelativePath(slashed) && !drive) folder = appFolder + u'/' + folder;
    const QString path = WithTrailingSeparator(folder);
    if (!QFileInfo(ResolvePath(path)).isDir()) {
        cfg.warnings << QStringLiteral("The data folder %1 named in %2 was not found.\n%3")
                            .arg(path, kIniFileName, FallbackNote(fallback));
        cfg.data_path = fallback;
        return cfg;
    }
    cfg.data_path = path;
    return cfg;
}

bool ReadUnitsSi(const QString& dataPath) {
    const auto bytes = ReadFileBytes(ResolvePath(dataPath + kUnitsFileName));
    return bytes && UnitsFileSelectsSi(*bytes);
}

bool WriteUnitsFile(const QString& dataPath, bool unitsSi) {
    return WriteWhole(ResolvePath(dataPath + kUnitsFileName), UnitsFileBytes(unitsSi));
}

QString UnitsNotSavedMessage(const QString& dataPath) {
    return QStringLiteral(
               "The unit system could not be saved in %1%2.\nThe new units apply until the program ends; "
               "the next start uses the units saved before.")
        .arg(dataPath, kUnitsFileName);
}

QString AnimationCaption(int gap) {
    const QString s(gap, u' ');
    return s + QStringLiteral("Kestrand") + s + QStringLiteral("Volmar") + s + QStringLiteral("Tessix");
}

QStringList AnimationCaptions() {
    QStringList captions;
    for (int gap = 50; gap >= 2; --gap) captions << AnimationCaption(gap);
    return captions;
}

}  // namespace kvt
