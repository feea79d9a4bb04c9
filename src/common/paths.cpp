#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kvt {

QString PathSeparator() { return QDir::toNativeSeparators(QStringLiteral("/")); }

namespace {

// Reads what an open file holds, refusing more than the limit: a file that grows while it is read
// counts as too large.
std::optional<QByteArray> ReadOpenFile(QFile& file) {
    QByteArray bytes = file.read(kMaxReadFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxReadFileBytes) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QByteArray> ReadFileBytes(const QString& path) {
    if (path.isEmpty() || path.contains(QChar(0))) return std::nullopt;
    // The kind and size first: a named pipe, a device or a folder is never opened.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxReadFileBytes) return std::nullopt;
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a name switched to a pipe after the check cannot hang the
    // read, and checked again on the open file, which is what is read.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxReadFileBytes) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return ReadOpenFile(file);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadOpenFile(file);
#endif
}

static QString Normalise(const QString& name) {
    QString s = name;
    s.replace(u'\\', u'/');
    const bool unc = s.startsWith(QLatin1String("//"));
    while (s.contains(QLatin1String("//"))) s.replace(QLatin1String("//"), QLatin1String("/"));
    if (unc) s.prepend(u'/');
    return s;
}

QString WithTrailingSeparator(const QString& folder) {
    QString s = Normalise(folder);
    if (!s.endsWith(u'/')) s += u'/';
    return QDir::toNativeSeparators(s);
}

QString ResolvePath(const QString& writtenName) {
    const QString norm = Normalise(writtenName);
    if (norm.isEmpty() || QFileInfo::exists(norm)) return QDir::toNativeSeparators(norm);

    // Walk the components, matching each one that does not exist as written.
    const bool absolute = norm.startsWith(u'/');
    QStringList parts = norm.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    if (!absolute && !parts.isEmpty() && parts.first().size() == 2 && parts.first()[1] == u':') {
        current = parts.takeFirst() + u'/';  // a drive letter stays as written
    }
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString candidate =
            current.isEmpty() ? part : current + (current.endsWith(u'/') ? "" : "/") + part;
        if (!QFileInfo::exists(candidate)) {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            QString found;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
            }
            if (found.isEmpty()) {
                // A new file in a folder that exists keeps the folder's real name.
                if (i + 1 < parts.size()) return QDir::toNativeSeparators(norm);
                found = part;
            }
            current = current.isEmpty() ? found : current + (current.endsWith(u'/') ? "" : "/") + found;
        } else {
            current = candidate;
        }
    }
    if (norm.endsWith(u'/') && !current.endsWith(u'/')) current += u'/';
    return QDir::toNativeSeparators(current);
}

}  // namespace kvt
