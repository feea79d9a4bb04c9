#pragma once
// The CAD drawing scripts of the sprocket window: an end view (one tooth space mirrored and
// repeated round the sprocket, with bore, keyseat and hub or bushing) and a side view (the plate
// with its chamfered teeth and the hub or bushing), each gathered into one block named after the
// chain and the tooth count. Each writer first writes its commands into the temporary script
// "T-E-M-P.SCR" in the data folder, every number with a blank before it (when not negative) and
// one after it and "~" for a line of one blank; the copy into the chosen file drops every blank
// and turns each "~" into a blank. Both files end their lines with CR LF.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "mechanical/drives/sprocket_calc.h"

namespace kvt {

// What a writer draws: the sprocket of the last calculation, the tooth count N as the box now
// reads it, the type box's text and the hub box's text (millimetres when `si`).
struct ScriptRequest {
    SprocketState sprocket;
    double teeth = 0;
    QString type_text;
    QString hub_text;
    bool si = false;
};

struct ScriptLines {
    QStringList temp;  // the temporary script's lines
    QStringList copy;  // the chosen file's lines
    // 0, or 11 when a number of the script has no finite value (a tooth count of 0 divides by
    // zero): the lines stop before the one that holds it.
    int error = 0;
};

ScriptLines EndViewScript(const ScriptRequest& r);
ScriptLines SideViewScript(const ScriptRequest& r);

// One line of the copy: blanks dropped, each "~" a blank.
QString CopyScriptLine(const QString& tempLine);

// The file's bytes: each line ended by CR LF.
QByteArray ScriptFileBytes(const QStringList& lines);

// ---- Files and their failures -------------------------------------------------------------------

// What went wrong with a script file, as far as it can be told.
struct ScriptFileFailure {
    QString drive;  // the drive letter of a drive that is not ready, where drives exist
    bool folder_missing = false;
    bool file_missing = false;  // reading a file that does not exist
    bool disk_full = false;
    bool denied = false;  // no permission
};

// The failure's error number: 68 drive not ready, 76 folder missing, 53 file missing, 61 disk
// full, 70 permission denied, 75 anything else.
int ScriptErrorNumber(const ScriptFileFailure& f);

// A script file refused before the system is asked to open it: something other than a plain file
// stands at its name (a folder, a named pipe, a device or a link to one), or it is larger than
// the program reads (kMaxReadFileBytes).
constexpr int kScriptNoPlainFile = -1;
constexpr int kScriptTooLarge = -2;
// The temporary script is the program's own file: a symbolic link at its name (to a plain file
// outside the data folder, leading nowhere, or round in a loop) is refused, never followed.
constexpr int kScriptLink = -3;

// The message for an error number ("ERROR 53: That file doesn't exist.", "ERROR 11 occurred.");
// the two refusals name the file at `path`.
QString ScriptErrorText(int number, const QString& drive = QString(), const QString& path = QString());

// Writes the lines to `path` (0, or the error number and, for 68, the drive), never to anything
// but a plain file and never waiting on a named pipe. `replaceWhole` (the chosen file) writes
// through a temporary file renamed into place, so a failed write leaves the old file whole;
// without it the file is the program's own temporary script, written in place, and a link at its
// name is refused (kScriptLink, or kScriptNoPlainFile for a link to a folder, pipe or device).
int WriteScriptFile(const QString& path, const QStringList& lines, bool replaceWhole, QString* drive);
// Reads the lines of the program's own temporary script at `path` through the bounded read of a
// plain file (0, or the error number and, for 68, the drive); a link at its name is refused as
// WriteScriptFile refuses it.
int ReadScriptFile(const QString& path, QStringList& lines, QString* drive);

}  // namespace kvt
