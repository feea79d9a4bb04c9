#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>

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
std::optional<QByteArray> ReadOpenFile(QFile& file, ReadFault& fault) {
    QByteArray bytes = file.read(kMaxReadFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    if (bytes.size() > kMaxReadFileBytes) {
        fault = ReadFault::TooLarge;
        return std::nullopt;
    }
    fault = ReadFault::None;
    return bytes;
}

// Writes the whole of `bytes` into an open file and closes it.
WriteOutcome WriteOpenFile(QFile& file, const QByteArray& bytes, QFileDevice::FileError* error) {
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int code = errno;
        if (error) *error = file.error();
        errno = code;
        return WriteOutcome::Failed;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.error();
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

}  // namespace

QString TooLargeText() {
    return QStringLiteral("is larger than the %1 MB the program reads")
        .arg(kMaxReadFileBytes / (1024 * 1024));
}

std::optional<QByteArray> ReadFileBytes(const QString& path, ReadFault* fault) {
    ReadFault own = ReadFault::None;
    ReadFault& why = fault ? *fault : own;
    why = ReadFault::CannotRead;
    if (path.isEmpty() || path.contains(QChar(0))) return std::nullopt;
    // The kind and size first: a named pipe, a device or a folder is never opened.
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    if (info.size() > kMaxReadFileBytes) {
        why = ReadFault::TooLarge;
        return std::nullopt;
    }
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a name switched to a pipe after the check cannot hang the
    // read, and checked again on the open file, which is what is read.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxReadFileBytes) {
        if (S_ISREG(st.st_mode) && st.st_size > kMaxReadFileBytes) why = ReadFault::TooLarge;
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return ReadOpenFile(file, why);
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadOpenFile(file, why);
#endif
}

namespace {

// The bounded write of WriteFileBytes; with `followLinks` false a symbolic link at the name is
// refused (and never opened through).
WriteOutcome WritePlainFile(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error,
                            bool followLinks) {
    if (error) *error = QFileDevice::OpenError;
    if (path.isEmpty() || path.contains(QChar(0))) {
        errno = ENOENT;
        return WriteOutcome::Failed;
    }
    // The kind first: a folder, a named pipe or a device (or a link to one) is never opened.
    const QFileInfo info(path);
    if (!followLinks && info.isSymLink()) return WriteOutcome::NoPlainFile;
    if (info.exists() && !info.isFile()) return WriteOutcome::NoPlainFile;
#ifdef Q_OS_UNIX
    // Opened without waiting and without cutting it, then checked on the open file: a name switched
    // to a pipe or a device after the check is refused before anything is written to it.
    const QByteArray native = QFile::encodeName(path);
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(native.constData(), flags, 0666);
    // ENXIO: a pipe with no reader; ELOOP: a link where none is followed.
    if (fd < 0) return errno == ENXIO || errno == ELOOP ? WriteOutcome::NoPlainFile : WriteOutcome::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return WriteOutcome::NoPlainFile;
    }
    if (::ftruncate(fd, 0) != 0) {
        const int code = errno;
        ::close(fd);
        if (error) *error = QFileDevice::ResizeError;
        errno = code;
        return WriteOutcome::Failed;
    }
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return WriteOutcome::Failed;
    }
    return WriteOpenFile(file, bytes, error);
#else
    errno = 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error) *error = file.error();
        return WriteOutcome::Failed;
    }
    return WriteOpenFile(file, bytes, error);
#endif
}

}  // namespace

WriteOutcome WriteFileBytes(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
    return WritePlainFile(path, bytes, error, true);
}

WriteOutcome WriteOwnFileBytes(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
    return WritePlainFile(path, bytes, error, false);
}

bool PlainFileOrNewName(const QString& path) {
    const QFileInfo info(path);
    // A link that leads nowhere, or round in a loop, does not exist itself.
    if (info.isSymLink() && !info.exists()) return false;
    return !info.exists() || info.isFile();
}

WriteOutcome SaveFileBytes(const QString& path, const QByteArray& bytes, QFileDevice::FileError* error) {
    if (error) *error = QFileDevice::OpenError;
    if (path.isEmpty() || path.contains(QChar(0))) {
        errno = ENOENT;
        return WriteOutcome::Failed;
    }
    if (!PlainFileOrNewName(path)) return WriteOutcome::NoPlainFile;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.error();
        return WriteOutcome::Failed;
    }
    // The explicit flush matters: a write the disk refuses part-way may only show there, and the
    // temporary file must then be discarded rather than committed.
    errno = 0;
    bool ok = file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    // Asked again just before the rename: a name switched meanwhile to something else stays as it is.
    if (ok && !PlainFileOrNewName(path)) {
        file.cancelWriting();
        return WriteOutcome::NoPlainFile;  // the temporary file goes with `file`
    }
    if (ok) ok = file.commit();
    if (!ok) {
        const int code = errno;
        if (error) *error = file.error();
        if (file.isOpen()) file.cancelWriting();
        errno = code;
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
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
