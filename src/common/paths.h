#pragma once
// Turning the file names the program is written with (backslashes, any letter case) into real paths,
// and reading a file whole.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace kvt {

// Backslashes become the platform separator and doubled separators collapse (a leading "//" of a
// network path is kept). Where a component does not exist as written, it is matched
// case-insensitively among its folder's entries ("PERIODIC.DAT" finds "periodic.dat").
// A path that matches nothing is returned normalised, so a later open fails cleanly
// or a save creates the file as named.
QString ResolvePath(const QString& writtenName);

// Makes sure a folder name ends with exactly one separator (the form data_path keeps).
QString WithTrailingSeparator(const QString& folder);

// The largest file the program reads whole: 2 MiB. The largest file it ships is the help file
// (about 195 KB; the largest data file, MAIN.PLT, is about 54 KB), so this is ten times that and
// leaves room for a hand-edited table with a very long line, while a file that only grows (a log,
// a device behind a link) is refused long before it could fill the memory.
constexpr qint64 kMaxReadFileBytes = 2 * 1024 * 1024;

// What a message says of a file over the limit, after the file's name: "is larger than the 2 MB
// the program reads".
QString TooLargeText();

// Why a whole-file read gave nothing.
enum class ReadFault {
    None,
    CannotRead,  // missing, no plain file, or a read that failed
    TooLarge,    // a plain file larger than kMaxReadFileBytes
};

// The whole of a regular file of at most kMaxReadFileBytes, or nothing when it cannot be read
// that way: missing, a folder, a named pipe, a device or anything else that is not a plain file
// (checked before and after opening, and opened so that a pipe never blocks), larger than the
// limit, or a read that fails part-way (a file read only in part is never taken for the whole).
// `fault`, where given, says why nothing was read.
std::optional<QByteArray> ReadFileBytes(const QString& path, ReadFault* fault = nullptr);

// What the bounded write of a plain file found.
enum class WriteOutcome {
    Written,
    NoPlainFile,  // a folder, named pipe, device or a link to one stands at the path: left alone
    Failed,       // the open or the write failed: errno holds the system's code
};

// Writes `bytes` as the whole of the plain file at `path`, made when it is missing. Anything else
// in its place is refused without being written to, and a named pipe never blocks the write (it is
// opened without waiting and checked before anything is written or cut). `error`, where given,
// receives the file error of a failed write.
WriteOutcome WriteFileBytes(const QString& path, const QByteArray& bytes,
                            QFileDevice::FileError* error = nullptr);

// WriteFileBytes for a file the program keeps for itself in a folder it knows (a temporary script
// in the data folder): a symbolic link at its name is refused like a named pipe, whatever it
// points to, so a link leading out of the folder never has its target written, a dangling link
// never makes a file elsewhere and a link loop is refused as such.
WriteOutcome WriteOwnFileBytes(const QString& path, const QByteArray& bytes,
                               QFileDevice::FileError* error = nullptr);

// Whether a save may write at `path`: nothing stands there, or a plain file (or a link to one)
// does. A folder, a named pipe, a device, a link to one of them, a link that leads nowhere and a
// link loop are no place to save.
bool PlainFileOrNewName(const QString& path);

// Saves `bytes` as the whole of the file at `path`, written beside it into a temporary file that is
// renamed into place, so a failed save leaves an earlier file of that name whole. Only a plain file
// or a new name is written (PlainFileOrNewName, checked before writing and again before the
// rename); anything else is refused (NoPlainFile) and left as it is. A link to a plain file
// replaces the file it points to. `error`, where given, receives the file error of a failed save.
WriteOutcome SaveFileBytes(const QString& path, const QByteArray& bytes,
                           QFileDevice::FileError* error = nullptr);

// The platform's separator as text ("/" here, "\" on Windows).
QString PathSeparator();

}  // namespace kvt
