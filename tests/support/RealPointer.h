#pragma once

#include <QStringList>

class QWidget;

// The walk through the windows with the real pointer: on an X server (the
// program on the xcb platform under Xvfb), the X server's own pointer is
// moved onto each control and clicked with xdotool, and what Qt makes of the
// click is recorded before any widget acts on it (the click is swallowed, so
// the walk changes nothing). Not QTest, not accessibility actions: the
// click comes from the X server, as a user's does.
namespace realpointer {

// True when asked for (TQ_REAL_POINTER set) and the program runs on an X
// server with xdotool at hand.
bool enabled();

// Every visible, enabled control of the window clicked with the real
// pointer; each line names a control whose click Qt gave to another widget
// (or to none), with that widget.
QStringList missedControls(QWidget* window);

}  // namespace realpointer
