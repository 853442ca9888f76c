#include "app/Form1.h"
#include "link/image/ModuleStore.h"
#include "platform/ProcessStarter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("TQtool");

    ModuleStore store;
    SystemProcessStarter process;
    Form1 window(store, process);
    window.show();
    return QApplication::exec();
}
