#pragma once

#include "editors/pickers/ActionPicker.h"
#include "editors/programs/ProgramKind.h"

#include <QWidget>
#include <functional>

// The pickers of a program entry besides its action: the time and the day
// of a time program, the direction and the level of a light program. They
// stand beside the action's value pickers and come and go with them.
class ProgramFields : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The entry frame opens: lists filled, texts emptied, fields hidden.
    virtual void prepare() = 0;
    // A kind was picked (its value pickers are set up): the fields come up, emptied.
    virtual void kindPicked() = 0;
    // The type list's guard hid the value pickers: the fields go with them.
    virtual void pickersHidden() = 0;
    // A letter pick ended; after a known kind, kindPicked() has run already.
    virtual void letterPicked(ActionPicker::LetterOutcome outcome) = 0;
    // The store closes the frame.
    virtual void hideCaptions() = 0;
    // What the store reads of the fields.
    virtual void collect(programs::ProgramPicks& picks) const = 0;
    // A control of the fields that stands below the entry frame (the
    // calendar), or none.
    virtual QWidget* belowFrame() const { return nullptr; }

    // Enables or disables the frame's confirm and cancel buttons.
    std::function<void(bool)> setButtonsEnabled;

protected:
    // The fields keep their room while hidden, so that the window keeps its
    // size as they come and go.
    static void keepRoom(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
    }
};
