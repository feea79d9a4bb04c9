#include "shell/help_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/window_parts.h"

namespace kvt {

namespace {
QPointer<HelpWindow> g_help;

int FrameDepth(const QTextFrame* frame) {
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames()) deepest = std::max(deepest, FrameDepth(child) + 1);
    return deepest;
}
}  // namespace

int HelpTableNesting(const QString& html) {
    // Reading the HTML into a document is quick (what grows with the depth is laying the tables
    // out), and the help file's bounds keep it so.
    QTextDocument document;
    document.setHtml(html);
    return FrameDepth(document.rootFrame());
}

HelpWindow* HelpWindow::open(const QString& helpFile, int id) {
    if (g_help && g_help->file_ != helpFile) g_help->close();
    if (!g_help || g_help->file_ != helpFile) g_help = new HelpWindow(helpFile);
    g_help->showTopic(id);
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    return g_help;
}

HelpWindow* HelpWindow::current() { return g_help; }

HelpWindow::HelpWindow(const QString& helpFile) : QWidget(nullptr, Qt::Window), file_(helpFile) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kProductTitle + QStringLiteral(" Help"));
    createControls();
    layOut();
    wireFields();
}

void HelpWindow::createControls() {
    txt_help = NewTextView(this, "txt_help");
    btn_back = NewButton(this, "btn_back", QStringLiteral("Back"), 0);
    btn_contents = NewButton(this, "btn_contents", QStringLiteral("Contents"), 0);
}

void HelpWindow::layOut() {
    // Back and Contents above the topic, which takes the rest of the window.
    setLayout(Column({Row({btn_back, btn_contents, Stretch()}), Stretched(txt_help, 1)}));
    SizeInTwips(this, Twips(640), Twips(560));
    // Centred on the screen, clear of the menu strip in the top-left corner.
    CentreOnScreen(this, ScreenArea::Available);
}

void HelpWindow::wireFields() {
    connect(txt_help, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
    connect(btn_back, &QPushButton::clicked, this, &HelpWindow::back);
    connect(btn_contents, &QPushButton::clicked, this, [this] { display(kContentsTopic, true); });
}

void HelpWindow::reloadIfChanged() {
    // Read again whenever the file changes, so a rebuilt help file shows without a restart.
    const QFileInfo info(ResolvePath(file_));
    const qint64 stamp = info.exists() ? info.lastModified().toMSecsSinceEpoch() ^ info.size() : -2;
    if (stamp == stamp_) return;
    stamp_ = stamp;
    topics_.clear();
    toldTables_.clear();
    const std::optional<QByteArray> bytes = ReadFileBytes(info.filePath(), &readFault_);
    if (!bytes) return;  // the window itself says that the file cannot be read
    // A damaged help file is told once each time it is read; the good topics are shown.
    DataFileReport report(info.fileName());
    topics_ = ParseHelpFile(*bytes, &report);
    TellDataFile(this, report, QStringLiteral("no help topic can be shown"));
}

void HelpWindow::showTopic(int id) { display(id, true); }

void HelpWindow::display(int id, bool remember) {
    reloadIfChanged();
    const auto topic = TopicFor(topics_, id);
    if (!topic) {
        shown_ = 0;
        setWindowTitle(kProductTitle + QStringLiteral(" Help"));
        txt_help->setPlainText(
            readFault_ == ReadFault::TooLarge
                ? QStringLiteral("The help file %1 %2.").arg(QDir::toNativeSeparators(file_), TooLargeText())
                : QStringLiteral("The help file %1 could not be read, or it holds no contents topic.")
                      .arg(QDir::toNativeSeparators(file_)));
        return;
    }
    if (remember && shown_ != 0 && shown_ != topic->id) history_.append(shown_);
    shown_ = topic->id;
    setWindowTitle(kProductTitle + QStringLiteral(" Help - ") + topic->title);
    showHtml(*topic);
    btn_back->setEnabled(!history_.isEmpty());
}

void HelpWindow::showHtml(const HelpTopic& topic) {
    const int tables = HelpTableNesting(topic.html);
    if (tables <= kMaxHelpTables) {
        txt_help->setHtml(topic.html);
        return;
    }
    // Every word of the topic is shown, without its layout; the file's name says where to mend it.
    QTextDocument document;
    document.setHtml(topic.html);
    txt_help->setPlainText(document.toPlainText());
    if (toldTables_.contains(topic.id)) return;
    toldTables_.insert(topic.id);
    Warn(this, QStringLiteral("%1, topic %2: its tables nest %3 deep, more than the %4 the help window "
                              "lays out, so it is shown as plain text.")
                   .arg(QFileInfo(ResolvePath(file_)).fileName(), NumberText(topic.id), NumberText(tables),
                        NumberText(kMaxHelpTables)));
}

void HelpWindow::linkClicked(const QUrl& url) {
    if (const auto id = LinkedTopic(url.toString())) display(*id, true);
}

void HelpWindow::back() {
    if (history_.isEmpty()) return;
    display(history_.takeLast(), false);
}

void InstallHelpHandler(const QString& helpFile) {
    SetHelpHandler([helpFile](int id) { HelpWindow::open(helpFile, id); });
}

}  // namespace kvt
