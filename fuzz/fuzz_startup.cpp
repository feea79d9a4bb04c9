// Fuzzes the start-up files: the same bytes read as quillmrk.ini and as Units.dat. Start-up never
// fails and never rewrites the configuration file: whatever the file holds, the program comes up
// with a data folder that ends with a separator and with at most one warning.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/paths.h"
#include "common/seq_reader.h"
#include "shell/startup_calc.h"

// Qt's warnings about file names holding NUL characters would drown the fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The first qualifying line wins; a line that qualifies gives a non-empty folder.
    const auto named = kvt::DataPathFromIni(bytes);
    if (named && named->isEmpty()) std::abort();
    {
        kvt::SeqReader lines(bytes);
        std::optional<QString> firstQualifying;
        while (auto line = lines.line()) {
            if ((firstQualifying = kvt::DataPathFromIniLine(*line))) break;
        }
        if (firstQualifying != named) std::abort();
    }

    // Units.dat: metric only when the second line starts with the capitals "SI".
    const bool si = kvt::UnitsFileSelectsSi(bytes);
    {
        kvt::SeqReader lines(bytes);
        (void)lines.line();
        const auto second = lines.line();
        if (si != (second && second->startsWith(QLatin1String("SI")))) std::abort();
    }

    // The whole start-up reading over a program folder holding these bytes as quillmrk.ini.
    static QTemporaryDir app;
    static const bool made = QDir().mkpath(app.path() + QStringLiteral("/data"));
    if (!made) std::abort();
    const QString iniPath = app.path() + u'/' + kvt::kIniFileName;
    {
        QFile ini(iniPath);
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) || ini.write(bytes) != bytes.size())
            std::abort();
    }
    const kvt::StartupConfig cfg = kvt::ReadStartupConfig(app.path());
    if (cfg.created_ini || cfg.warnings.size() > 1) std::abort();
    if (cfg.data_path.isEmpty() || !cfg.data_path.endsWith(kvt::PathSeparator())) std::abort();
    if (cfg.warnings.isEmpty() && (!named || !QFileInfo(kvt::ResolvePath(cfg.data_path)).isDir()))
        std::abort();
    if (!cfg.warnings.isEmpty() && cfg.data_path != kvt::DefaultDataFolder(app.path())) std::abort();
    {
        QFile ini(iniPath);
        if (!ini.open(QIODevice::ReadOnly) || ini.readAll() != bytes) std::abort();
    }

    // Units.dat read from the data folder agrees with the bytes.
    const QString dataPath = kvt::WithTrailingSeparator(app.path() + QStringLiteral("/data"));
    {
        QFile units(dataPath + kvt::kUnitsFileName);
        if (!units.open(QIODevice::WriteOnly | QIODevice::Truncate) || units.write(bytes) != bytes.size())
            std::abort();
    }
    if (kvt::ReadUnitsSi(dataPath) != si) std::abort();
    return 0;
}
