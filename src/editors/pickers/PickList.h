#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QWidget;

// Makes `box` a list with an edit field whose text is never taken as a pick:
// no entry is added or completed from it, and leaving the field (the focus
// goes elsewhere, or Enter) does not pick the entry the text names. Qt's
// list would otherwise pick it, and a window's handler would store a value
// the program showed or put back after typing, also while the window
// closes. Picks come from `activated` only.
void typingIsNoPick(QComboBox* box);

// A drop-down list with an edit field, driven by the editor's event rules:
//
// - a user's pick (`activated`) runs the pick handler only;
// - typing (`textEdited`) runs the text-change handler;
// - the program's changes run their handler explicitly: setText() runs the
//   text-change handler when the text really changes, select() runs the
//   pick handler, clearItems() empties the text and so runs the text-change
//   handler when there was a text.
//
// Each handler runs to its end before the caller's next step. Setting a text
// leaves no entry selected.
class PickList {
public:
    PickList(QWidget* parent, const QString& objectName);
    ~PickList();
    PickList(const PickList&) = delete;
    PickList& operator=(const PickList&) = delete;

    QComboBox* box() const { return box_; }

    std::function<void()> onPick;
    std::function<void()> onTextChange;

    QString text() const;
    int position() const;
    int count() const;
    QString itemText(int i) const;

    void setText(const QString& text);
    void select(int position);
    void clearItems();
    // Removes every entry, adds `items` and leaves no entry selected.
    void fill(const QStringList& items);

    // The text a list has before any handler ran (as laid out), set without
    // running a handler.
    void setDesignText(const QString& text);

    void setVisible(bool v);
    void setEnabled(bool e);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void runTextChange();
    void runPick();

    QComboBox* box_;
    QMetaObject::Connection picked_, edited_;
};
