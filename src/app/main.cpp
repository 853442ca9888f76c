/*
 * Builds the module store and process starter, passes them to the main window and the module link,
 * shows the window and runs the event loop.
 */
#include "app/MainWindow.h"
#include "app/connect/ModuleLink.h"
#include "link/image/ModuleStore.h"
#include "platform/ProcessStarter.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("TQtool");

    // Declared before the window and the link, so both are destroyed before the store and the
    // process starter they were given.
    ModuleStore store;
    SystemProcessStarter process;
    MainWindow window(store, process);
    ModuleLink link(window, store);  // connect, send and the transfers with the module
    window.show();
    return QApplication::exec();
}
