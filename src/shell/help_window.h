#pragma once
// The help window: one window for the whole run showing one topic of quillmrk.hlp at a time in
// a text browser, with links between topics, Back and Contents. F1 and Help > Contents open it
// through the platform's help handler, which start-up installs.
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include "shell/help_file.h"

class QPushButton;
class QTextBrowser;

namespace kvt {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // Shows the help window (creating it when none is open) at a topic of the given help file.
    static HelpWindow* open(const QString& helpFile, int id);
    // The open help window, or nullptr.
    static HelpWindow* current();

    // Shows a topic; an id the file does not hold shows the contents topic.
    void showTopic(int id);
    // The id of the topic on display (0 when the file could not be read).
    int topicShown() const { return shown_; }

  private:
    explicit HelpWindow(const QString& helpFile);
    void createControls();
    void layOut();
    void wireFields();
    void reloadIfChanged();
    void display(int id, bool remember);
    void showHtml(const HelpTopic& topic);
    void linkClicked(const QUrl& url);
    void back();

    QString file_;
    qint64 stamp_ = -1;
    ReadFault readFault_ = ReadFault::None;  // why the file gave no bytes at its last reading
    QMap<int, HelpTopic> topics_;
    QSet<int> toldTables_;  // topics shown as plain text and told so since the file was read
    int shown_ = 0;
    QList<int> history_;
    QTextBrowser* txt_help = nullptr;
    QPushButton* btn_back = nullptr;
    QPushButton* btn_contents = nullptr;
};

// How deep tables nest in the help window at most. The browser lays out a table inside a table in
// about twice the time of the one inside, so tables twenty deep take minutes; a topic whose tables
// nest deeper is shown as plain text. The shipped topics nest none.
constexpr int kMaxHelpTables = 6;

// How deep the tables of a topic's HTML nest, as the text browser reads them (a cell without its
// table makes one).
int HelpTableNesting(const QString& html);

// Points F1 and Help > Contents at this help file (the platform's help handler).
void InstallHelpHandler(const QString& helpFile);

}  // namespace kvt
