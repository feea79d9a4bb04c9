#pragma once
// The data folder dialog: the user browses volumes and folders, sees which data files a folder
// holds, and takes a folder with OK. The folder becomes data_path at once and is written to
// quillmrk.ini beside the program, so the next start uses it too. Cancel changes nothing.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/tool_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kvt {

// ---------------------------------------------------------------------------------------------
// Folder and configuration logic: no widgets.

// The two file patterns the dialog offers, the first one at load.
inline const QString kPatternData = QStringLiteral("*.dat");
inline const QString kPatternAll = QStringLiteral("*.*");

// quillmrk.ini as OK writes it: "Generated file - do not edit." and "Data Path = " followed by
// the folder (which ends with a separator), each line ending in CR LF.
QByteArray DataPathIniBytes(const QString& dataPath);

// Replaces quillmrk.ini in appFolder with DataPathIniBytes; false when it could not be written,
// in which case the previous file is left whole.
bool WriteDataPathIni(const QString& appFolder, const QString& dataPath);

// The warning OK gives when quillmrk.ini cannot be written.
QString DataPathNotSavedMessage(const QString& dataPath, const QString& appFolder);

// The drive list: the root "/" first, then the other volume roots in name order, each once.
QStringList OrderedDriveRoots(const QStringList& volumeRoots);
// The roots of the mounted volumes that can be browsed, in drive list order.
QStringList DriveRoots();

// The files of `folder` that match a pattern: "*.dat" in any letter case, or "*.*" for every
// file; in name order, letter case ignored.
QStringList FolderFiles(const QString& folder, const QString& pattern);

// One line of the folder list: the folder's ancestors from the root down (open), the folder
// itself (open), then its subfolders (closed), each indented by its depth.
struct FolderEntry {
    QString path;  // the folder the line stands for
    QString name;  // as the line shows it
    int depth = 0;
    bool open = false;
};
std::vector<FolderEntry> FolderEntries(const QString& folder);

// ---------------------------------------------------------------------------------------------

class frm_get_data_path : public ToolWindow {
    Q_OBJECT
  public:
    static constexpr char kName[] = "frm_get_data_path";
    static constexpr char kMenuItem[] = "Set_Path";

    frm_get_data_path();
    ~frm_get_data_path() override;

    void Form_Load() override;
    void Form_Activate() override;

    void Drive1_Change();
    void Dir1_Change();
    void comboFileTypes_Click();
    void btnOpen_Click();
    void btnCancel_Click();

    // The folder the folder list stands in (Qt form, no trailing separator except at a root).
    QString dirPath() const { return dir_path_; }
    // Opens a line of the folder list, as a double click or Enter on it does.
    void Dir1_Open(int row);

    QPushButton* btnOpen = nullptr;  // "OK"
    QPushButton* btnCancel = nullptr;
    QLabel* lblFolders = nullptr;  // the folder the lists stand in
    QComboBox* Drive1 = nullptr;   // the volumes
    QListWidget* Dir1 = nullptr;   // the folders: ancestors, the folder, its subfolders
    QComboBox* comboFileTypes = nullptr;
    QLabel* Label3 = nullptr;      // "Look on Drive:"
    QLabel* Label5 = nullptr;      // "Path:"
    QLabel* Label1 = nullptr;      // "Files of Type:"
    QListWidget* File1 = nullptr;  // the folder's files of the chosen type

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void createControls();
    void layOut();
    void wireFields();
    bool setDirPath(const QString& folder);
    void fillDrives();
    void showDrive();
    void fillFolders();
    void fillFiles();
    void setFolderLabel(const QString& text);

    QString dir_path_;
    QString pattern_ = kPatternData;
    // The last folder visited on each volume, so that picking a volume again returns there.
    QHash<QString, QString> drive_folder_;
};

}  // namespace kvt
