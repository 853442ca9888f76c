#pragma once

#include <QStringList>

// The main window's controls (by object name) that a send disables and
// gives back. Menus and lists are named like the buttons: "bestand",
// "taal", "settings", "Info" and "Combo1".
namespace SendControls {

// The menus and the module kind list, disabled for the whole send.
QStringList menusAndKindList();

// The panel controls of the kind that the send button disables.
QStringList panelDisabledAtStart(int moduleTypeCode);

// Everything the send button disables: the menus, the kind list, the
// panel controls of the kind, the send and connect buttons.
QStringList disabledAtStart(int moduleTypeCode);

// Hidden by every send: the master's configuration frame.
QStringList hiddenAtStart();

// What the end of a completed send enables: the connect button, the
// kind's panel controls, the menus and the kind list. The send button stays
// disabled until the next edit.
QStringList enabledAtEnd(int moduleTypeCode);

// What a send that failed gives back: everything the send button disabled,
// the send button included, so that the user can try again.
QStringList enabledAfterFailure(int moduleTypeCode);

}  // namespace SendControls
