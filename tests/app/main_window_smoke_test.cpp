/*
 * Builds the main window against a scratch home directory and checks that each listed control
 * exists by object name. It also checks the defaults: twelve entries in Combo1, and the ned and p1
 * choices checked.
 */
#include "app/MainWindow.h"
#include "link/image/ModuleStore.h"
#include "platform/ProcessStarter.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MainWindowSmoke, BuildsWithEveryNamedControl)
{
    QTemporaryDir home;
    // The variable is set before the window is built so that its construction sees it, and it is
    // unset at the end so later tests in the process do not.
    qputenv("TQTOOL_HOME", home.path().toUtf8());
    ModuleStore store;
    RecordingProcessStarter process;
    MainWindow form(store, process);
    for (const char* name :
         {"bestand",  "nieuw",    "openen",      "Bewaren",      "Bewaren_als", "Einde",     "taal",
          "frans",    "ned",      "settings",    "poort",        "p1",          "p8",        "instellingen",
          "Info",     "Web",      "Text1",       "ProgressBar1", "Command1",    "Command2",  "Combo1",
          "Frame3",   "Label2",   "Picture2",    "Command5",     "Command31",   "Command32", "Command19",
          "Command6", "PDFView1", "ModulePanels"}) {
        EXPECT_NE(form.findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    }
    EXPECT_EQ(form.Combo1->count(), 12);
    EXPECT_TRUE(form.ned->isChecked());
    EXPECT_TRUE(form.p1->isChecked());
    qunsetenv("TQTOOL_HOME");
}
