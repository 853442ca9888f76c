#pragma once

#include <QString>
#include <optional>

// What the main window shows when a transfer has identified its module:
// worked out from the kind, the command code, the direction and the language
// alone, so that the widgets only carry it out.
namespace panels {

// The manual buttons of the kind frame: each shown with its caption, or
// hidden where it has none.
struct ManualButtons {
    std::optional<QString> command5, command31, command32, command19;
};

// Name, picture, frame and manual buttons of a kind.
struct KindIdentity {
    QString combo1Text;    // entry of the module kind list
    QString name;          // Label2
    QString bitmapFile;    // file name in the install folder
    QString frameCaption;  // Frame3
    ManualButtons manuals;
};
// As an identification shows it; nothing for a code of no kind.
std::optional<KindIdentity> kindIdentity(int typeCode, int languageCode);
// As reading a module file of the kind shows it: the same, but for the
// reader's own texts (the DC relay's and the display's frame captions, the
// dimmer's French name and its three sheet buttons) and the dimmer sheet
// button Command19 hidden for every other kind.
std::optional<KindIdentity> openedKindIdentity(int typeCode, int languageCode);

// The window a block load opens while its transfer runs.
enum class BlockWindow { None, Temperature, DisplayPage, WeekdayNames };

// The frame of the work area that a kind's panel lives in.
enum class PanelFrame { Frame2, Frame4, Frame5, Frame22 };
PanelFrame panelFrameOf(int typeCode);

struct PanelPlan {
    int typeCode = 99;
    bool send = false;

    // Identity (skipped by the master's module scan).
    bool identity = true;
    std::optional<KindIdentity> kind;

    // Main progress bar: when barMaximum is set, value 0 then that maximum.
    std::optional<int> barMaximum;
    bool hideBar = false;
    std::optional<QString> status;  // Text1

    // Diagnostics window (Form5): its status and, when set, its bar maximum.
    std::optional<QString> diagStatus;
    std::optional<int> diagBarMaximum;

    // Block window opened while the block loads.
    BlockWindow window = BlockWindow::None;
    int windowBarMaximum = 0;
    QString windowStatus;

    // Plain load: the kind's panel captions and buttons.
    bool plainLoad = false;
};

// The whole panel operation for one identified transfer.
PanelPlan planModulePanel(int typeCode, const QString& pendingCommand, int operationMode, int languageCode);

}  // namespace panels
