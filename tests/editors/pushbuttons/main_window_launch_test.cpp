#include "editors/pushbuttons/PushButtonFunctionEditor.h"
#include "link/image/ActionTriple.h"
#include "app/AppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using MainWindowLaunch = AppFixture;

// On the real main window: the relay panel's "Drukknoppen" opens the editor
// titled with the panel's address, selects the kind in the kind list, sets
// "Edit mode", and a cleared function enables the main window's send button.
TEST_F(MainWindowLaunch, RelayPanelButtonOpensTheEditorOverTheMainWindow)
{
    writeSettings(1);
    MainWindow& f = start();
    f.show();
    store.ModuleTypeCode = ModuleType::Relay;
    ActionTriple{67, 0, 1}.writeTo(store.ModuleImage, 0);
    f.panels->Combo2->clear();
    f.panels->Combo2->addItems({"B", "C"});
    f.panels->Combo2->setCurrentIndex(1);
    f.Command2->setEnabled(false);
    f.Text1->setText("Ready");

    QString title;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<PushButtonFunctionEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        title = w->windowTitle();
        EXPECT_EQ(w->cellText(1, 1), "C0101");
        w->Check2->setChecked(true);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    f.panels->Command7->setEnabled(true);
    f.panels->Command7->click();

    EXPECT_EQ(title, "Relaismodule KM2697 <adres = C>");
    EXPECT_EQ(f.Combo1->currentText(), "KM2697/KM3697");
    EXPECT_EQ(f.Text1->text(), "Edit mode");
    EXPECT_TRUE(f.Command2->isEnabled());
    EXPECT_EQ(store.changed.ModuleImageChanged, 1);
    EXPECT_EQ(store.ModuleImage.at(0), 42);
}

}  // namespace
