// Kestrand Volmar Tessix: the program starts the shell, which shows the menu strip.
#include <QApplication>

#include "app/windows.h"
#include "common/registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrand Volmar Tessix"));
    kvt::RegisterAllWindows();
    if (!kvt::WindowRegistry::instance().show(QStringLiteral("MAINFORM"))) return 1;
    return QApplication::exec();
}
