#pragma once

#include "app/panels/PanelPlan.h"
#include "platform/InstallFolder.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

class ModulePanels;
class ModuleStore;
class PdfView;
class ProcessStarter;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The main window (Form1): menus, the module kind list with its picture and manual
// buttons, the connect and send buttons, the module panels, the status line
// and the manual viewer. The serial line is not here: the transfer engine
// owns it and reads the COM port from the store's settings.
//
// Every control is a public member named (and objectName'd) as the program
// refers to it, so that the other windows and the link can reach it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs the start-up step (settings files, captions,
    // lists, check marks). The upgrade hand-over follows 50 ms after the
    // event loop runs.
    MainWindow(ModuleStore& store, ProcessStarter& process, QWidget* parent = nullptr);
    ~MainWindow() override;

    // --- menus ---
    QMenu* bestand = nullptr;
    QAction* nieuw = nullptr;
    QAction* openen = nullptr;
    QAction* Bewaren = nullptr;
    QAction* Bewaren_als = nullptr;
    QAction* Einde = nullptr;
    QMenu* taal = nullptr;
    QAction* frans = nullptr;
    QAction* ned = nullptr;
    QMenu* settings = nullptr;
    QMenu* poort = nullptr;
    QAction* p1 = nullptr;
    QAction* p2 = nullptr;
    QAction* p3 = nullptr;
    QAction* p4 = nullptr;
    QAction* p5 = nullptr;
    QAction* p6 = nullptr;
    QAction* p7 = nullptr;
    QAction* p8 = nullptr;
    QAction* instellingen = nullptr;
    QMenu* Info = nullptr;
    QAction* Web = nullptr;

    // --- top band ---
    QLabel* Label1 = nullptr;         // "Module:"
    QComboBox* Combo1 = nullptr;      // module kind list
    QLabel* Label2 = nullptr;         // the chosen kind's name, in red
    QPushButton* Command6 = nullptr;  // closes the manual

    // --- work area ---
    QGroupBox* Frame1 = nullptr;      // "Actie:"
    QPushButton* Command1 = nullptr;  // connect
    QPushButton* Command2 = nullptr;  // send
    ModulePanels* panels = nullptr;   // Frame2, Frame4, Frame5, Frame22, Frame11 ...
    QGroupBox* Frame3 = nullptr;      // kind frame
    QLabel* Picture2 = nullptr;
    QPushButton* Command5 = nullptr;   // "Meer info..."
    QPushButton* Command31 = nullptr;  // dimmer family sheets
    QPushButton* Command32 = nullptr;
    QPushButton* Command19 = nullptr;
    PdfView* PDFView1 = nullptr;

    // --- status ---
    QLineEdit* Text1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    QTimer* Timer13 = nullptr;  // upgrade hand-over, once

    // Panel frames whose visibility a manual saves: Frame2, Frame22, Frame4, Frame5.
    std::array<int, 4> SavedFrameVisibility{};

    ModuleStore& store() { return store_; }
    int language() const;
    const InstallFolder& installFolder() const { return install_; }
    QAction* portItem(int n) const;                            // p1..p8, nullptr outside 1..8
    const QString& webAddress() const { return webAddress_; }  // what `Web` opens

    static QString mainTitle() { return QStringLiteral("QUILMO TQ-TOOL"); }

    // Enables or disables the menus bestand, taal, settings, Info and the
    // module kind list together (a transfer takes them, its end gives them back).
    void enableMenus(bool enabled);
    void setStatus(const QString& text);

    // Sets the kind list to `entry` as a user's pick does and shows that
    // kind (name, picture, manual buttons). An empty text chooses nothing.
    // The entry of a module file's kind whose panel is kept (keepFileIdentity)
    // shows that panel's own name, frame caption and manual buttons again.
    void setKindListText(const QString& entry);

    // The name, frame caption and manual buttons that the panel of a module
    // file just opened shows: they stay while its module is held, whatever
    // window the program opens on it, until another module is loaded,
    // another file opened or a new module begun (nothing: none kept).
    void keepFileIdentity(std::optional<panels::KindIdentity> identity);

    // Puts a widget in the right-hand column, in the place of the kind
    // frame (the master configuration frame goes there).
    void placeInKindArea(QWidget* widget);

    // The module panel as it is with no module held: the relay family's
    // frame empty (no editor button, no address), the other panel frames
    // and the master configuration frame hidden.
    void clearModulePanel();

    // --- handlers (menu items and buttons call these) ---
    void loadMainWindow();
    void upgradeHandOver();
    void newModule();
    void exitProgram();
    void switchLanguage(int languageCode);
    void selectComPort(int n);
    void openWebSite();
    void showTypeInfo();
    void showManual();
    void showDimmerManual(int sheet);  // 0 Command31, 1 Command32, 2 Command19
    void closeManual();

signals:
    // The port menu chose port n: an open serial port is to be closed; the
    // next transfer opens port n.
    void comPortSelected(int n);

private:
    void buildMenus();
    void buildWindow();
    void writeCaptions();
    void fillLists();
    void tickLanguage();
    void openManualFile(const QString& fileName);
    QWidget* control(const char* name) const;

    ModuleStore& store_;
    ProcessStarter& process_;
    InstallFolder install_;
    QVBoxLayout* kindArea_ = nullptr;
    QString webAddress_;
    std::optional<panels::KindIdentity> fileIdentity_;
};
