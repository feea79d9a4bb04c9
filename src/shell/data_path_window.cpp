#include "shell/data_path_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "common/fields.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/window_parts.h"
#include "shell/general.h"
#include "shell/startup_calc.h"

namespace kvt {

// ---------------------------------------------------------------------------------------------
// Folder and configuration logic

QByteArray DataPathIniBytes(const QString& dataPath) {
    return "Generated file - do not edit.\r\n" + (QStringLiteral("Data Path = ") + dataPath).toUtf8() +
           "\r\n";
}

bool WriteDataPathIni(const QString& appFolder, const QString& dataPath) {
    return WriteWhole(ResolvePath(appFolder + u'/' + kIniFileName), DataPathIniBytes(dataPath));
}

QString DataPathNotSavedMessage(const QString& dataPath, const QString& appFolder) {
    return QStringLiteral(
               "The data folder could not be saved in the configuration file %1.\n%2 is the data folder "
               "until "
               "the program ends; the next start uses the data folder saved before.")
        .arg(QDir::toNativeSeparators(appFolder + u'/' + kIniFileName), dataPath);
}

QStringList OrderedDriveRoots(const QStringList& volumeRoots) {
    const QString systemRoot = QDir::rootPath();
    QStringList others;
    bool hasSystemRoot = false;
    for (const QString& root : volumeRoots) {
        if (root == systemRoot)
            hasSystemRoot = true;
        else if (!others.contains(root))
            others << root;
    }
    std::sort(others.begin(), others.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (hasSystemRoot) others.prepend(systemRoot);
    return others;
}

QStringList DriveRoots() {
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // Only volumes that can be browsed as folders (a container also mounts single files).
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir()) roots << v.rootPath();
    }
    roots << QDir::rootPath();
    return OrderedDriveRoots(roots);
}

QStringList FolderFiles(const QString& folder, const QString& pattern) {
    const QString filter = pattern == kPatternAll ? QStringLiteral("*") : pattern;
    // Name filters match regardless of letter case unless asked otherwise.
    return QDir(folder).entryList({filter}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::vector<FolderEntry> FolderEntries(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList chain{path};
    QDir walk(path);
    while (walk.cdUp()) chain.prepend(walk.absolutePath());

    std::vector<FolderEntry> entries;
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        entries.push_back({p, name, depth++, true});
    }
    const QFileInfoList subs =
        QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subs)
        entries.push_back({QDir::cleanPath(sub.absoluteFilePath()), sub.fileName(), depth, false});
    return entries;
}

// ---------------------------------------------------------------------------------------------
// Window

namespace {

const QString kCaption = QStringLiteral("Locate the folder containing the Volmar Tessix data files (*.dat)");

constexpr int kClientWidthTwips = 6096;
constexpr int kClientHeightTwips = 4332;
constexpr int kIndentPx = 12;

}  // namespace

frm_get_data_path::frm_get_data_path() : ToolWindow(QString::fromLatin1(kName)) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Set  Data  File  Path"));
    setHelpContextId(0);
    // The dialog keeps its fixed size, which is laid out for an 8-point dialog font.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    createControls();
    layOut();
    wireFields();
}

void frm_get_data_path::createControls() {
    // Created in tab order.
    btnOpen = NewButton(this, "btnOpen", QStringLiteral("OK"), 0);
    btnCancel = NewButton(this, "btnCancel", QStringLiteral("Cancel"), 0);
    lblFolders = NewLabel(this, "lblFolders");
    Drive1 = NewCombo(this, "Drive1", 0);
    Dir1 = NewList(this, "Dir1", 0);
    comboFileTypes = NewCombo(this, "comboFileTypes", 0);
    Label3 = NewCaption(this, "Label3", QStringLiteral("Look on Drive:"));
    Label5 = NewLabel(this, "Label5", QStringLiteral("Path:"));
    Label1 = NewCaption(this, "Label1", QStringLiteral("Files of Type:"));
    File1 = NewList(this, "File1", 0);

    // The chosen folder on a box's colour with a single border.
    lblFolders->setFrameStyle(QFrame::Box | QFrame::Plain);
    PaintFace(lblFolders, lblFolders->palette().color(QPalette::Base));
    lblFolders->setIndent(3);
    // The folder list shows each folder indented by its depth, as a folder tree reads.
    IndentByDepth(Dir1, kIndentPx);
    // The file list is for looking only.
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
}

void frm_get_data_path::layOut() {
    PlaceInTwips({{btnOpen, 5100, 3600, 852, 288},
                  {btnCancel, 5100, 3960, 852, 288},
                  {lblFolders, 650, 120, 5292, 312},
                  {Drive1, 1320, 3600, 3612, 288},
                  {Dir1, 2940, 600, 3012, 2664},
                  {comboFileTypes, 1320, 3960, 3612, 288},
                  {Label3, 180, 3636, 1032, 192},
                  {Label5, 120, 180, 360, 192},
                  {Label1, 120, 3960, 1092, 192},
                  {File1, 120, 600, 2772, 2760}});
    // The fonts here may need more room than the design's did.
    for (QLabel* l : {Label3, Label5, Label1}) FitLabel(l);
    for (QWidget* w : std::initializer_list<QWidget*>{btnOpen, btnCancel, Drive1, comboFileTypes})
        FitToFontHeight(w);
    FixedTwipSize(this, kClientWidthTwips, kClientHeightTwips);
}

void frm_get_data_path::wireFields() {
    SetTabOrder({btnOpen, btnCancel, Drive1, Dir1, comboFileTypes, File1});
    connect(btnOpen, &QPushButton::clicked, this, &frm_get_data_path::btnOpen_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frm_get_data_path::btnCancel_Click);
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Dir1_Open(Dir1->row(item)); });
    Dir1->installEventFilter(this);
}

frm_get_data_path::~frm_get_data_path() = default;

void frm_get_data_path::Form_Load() {
    setWindowTitle(kCaption);
    fillDrives();

    // The lists start in the data folder; one that has gone starts them in the program folder
    // (or at the root), so the dialog stays usable.
    const General& g = GENERAL();
    const QStringList starts = {ResolvePath(g.data_path), ResolvePath(g.app_folder), QDir::rootPath()};
    for (const QString& start : starts) {
        if (!start.isEmpty() && setDirPath(start)) break;
    }

    comboFileTypes->addItems({kPatternData, kPatternAll});
    comboFileTypes->setCurrentIndex(0);
    connect(comboFileTypes, &QComboBox::currentIndexChanged, this, [this] { comboFileTypes_Click(); });
    btnOpen->setFocus();
}

void frm_get_data_path::Form_Activate() {
    if (!dir_path_.isEmpty()) setFolderLabel(WithTrailingSeparator(dir_path_));
}

void frm_get_data_path::fillDrives() {
    Drive1->clear();
    for (const QString& root : DriveRoots()) Drive1->addItem(QDir::toNativeSeparators(root), root);
}

void frm_get_data_path::showDrive() {
    const QString root = QStorageInfo(dir_path_).rootPath();
    int index = Drive1->findData(root);
    if (index < 0) {
        Drive1->addItem(QDir::toNativeSeparators(root), root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
}

bool frm_get_data_path::setDirPath(const QString& folder) {
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable()) return false;
    dir_path_ = path;
    drive_folder_.insert(QStorageInfo(path).rootPath(), path);
    fillFolders();
    showDrive();
    Dir1_Change();
    return true;
}

void frm_get_data_path::fillFolders() {
    Dir1->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QListWidgetItem* current = nullptr;
    for (const FolderEntry& e : FolderEntries(dir_path_)) {
        auto* item = new QListWidgetItem(e.open ? openIcon : closedIcon, e.name, Dir1);
        item->setData(Qt::UserRole, e.path);
        SetEntryDepth(item, e.depth);
        item->setToolTip(QDir::toNativeSeparators(e.path));
        if (e.path == dir_path_) current = item;
    }
    // The folder the list stands in is highlighted, as after opening it.
    if (current) Dir1->setCurrentItem(current);
}

void frm_get_data_path::fillFiles() {
    File1->clear();
    File1->addItems(FolderFiles(dir_path_, pattern_));
}

void frm_get_data_path::setFolderLabel(const QString& text) {
    lblFolders->setText(text);
    lblFolders->setToolTip(text);
    // A path longer than the box shows its end, where the folder's own name is.
    const bool tooLong =
        lblFolders->fontMetrics().horizontalAdvance(text) > lblFolders->contentsRect().width() - 6;
    lblFolders->setAlignment((tooLong ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void frm_get_data_path::Drive1_Change() {
    const QString root = Drive1->currentData().toString();
    if (root.isEmpty() || QStorageInfo(dir_path_).rootPath() == root) return;
    const QString last = drive_folder_.value(root, root);
    if (setDirPath(last) || (last != root && setDirPath(root))) return;
    // A volume that cannot be read leaves the lists where they were.
    showDrive();
    Warn(this, QStringLiteral("The drive %1 cannot be read.").arg(QDir::toNativeSeparators(root)));
}

void frm_get_data_path::Dir1_Open(int row) {
    const QListWidgetItem* item = Dir1->item(row);
    if (!item) return;
    const QString path = item->data(Qt::UserRole).toString();
    if (path == dir_path_) return;
    if (setDirPath(path)) return;
    // A folder that has gone or cannot be read: the lists stay where they were, refreshed.
    fillFolders();
    Warn(this, QStringLiteral("The folder %1 cannot be opened.").arg(QDir::toNativeSeparators(path)));
}

void frm_get_data_path::Dir1_Change() {
    fillFiles();
    setFolderLabel(WithTrailingSeparator(dir_path_));
}

void frm_get_data_path::comboFileTypes_Click() {
    pattern_ = comboFileTypes->currentText();
    fillFiles();
}

void frm_get_data_path::btnOpen_Click() {
    General& g = GENERAL();
    // In force at once, whether or not it can be remembered for the next start.
    g.data_path = WithTrailingSeparator(lblFolders->text());
    if (!WriteDataPathIni(g.app_folder, g.data_path))
        Warn(this, DataPathNotSavedMessage(g.data_path, g.app_folder));
    unloadSelf();
}

void frm_get_data_path::btnCancel_Click() { unloadSelf(); }

bool frm_get_data_path::eventFilter(QObject* obj, QEvent* e) {
    // Enter opens the highlighted folder, as a double click does.
    if (obj == Dir1 && IsEnterKey(e, EnterHeld::Any)) {
        Dir1_Open(Dir1->currentRow());
        return true;
    }
    return ToolWindow::eventFilter(obj, e);
}

}  // namespace kvt
