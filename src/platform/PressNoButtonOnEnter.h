#pragma once

#include <QPushButton>
#include <QWidget>

// Enter in a field of the window presses none of its buttons. A dialog's
// Enter presses its default button, else the push button the focus last
// passed over, else the next one in the focus chain: in an editor that may
// be a delete ("Bevestigen" under "Alles wissen !!"), a store or a leave.
// Call once the window has made all its buttons.
inline void pressNoButtonOnEnter(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
