/*
 * Wraps an editable QComboBox so that only `activated` counts as a user's pick and `textEdited` as
 * typing. Program changes run with the box's signals blocked and call the matching handler
 * explicitly, so a handler runs once, at a known step. The two stored connections are cut in the
 * destructor because the box can outlive the wrapper.
 */
#include "editors/pickers/PickList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

void typingIsNoPick(QComboBox* box)
{
    box->setEditable(true);
    // NoInsert stops a typed text from becoming an entry, and the null completer stops it from
    // being completed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // Removes every connection from the edit field's editingFinished to the box, through which
    // Qt's list picks the entry the text names.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
}

PickList::PickList(QWidget* parent, const QString& objectName) : box_(new QComboBox(parent))
{
    box_->setObjectName(objectName);
    typingIsNoPick(box_);
    box_->setDuplicatesEnabled(true);
    // Kept so the destructor can cut exactly these two connections.
    picked_ = QObject::connect(box_, &QComboBox::activated, box_, [this](int) { runPick(); });
    edited_ = QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, box_,
                               [this](const QString&) { runTextChange(); });
}

PickList::~PickList()
{
    // The box may outlive this object (its parent deletes it later).
    QObject::disconnect(picked_);
    QObject::disconnect(edited_);
}

QString PickList::text() const { return box_->currentText(); }
int PickList::position() const { return box_->currentIndex(); }
int PickList::count() const { return box_->count(); }
QString PickList::itemText(int i) const { return box_->itemText(i); }

void PickList::setText(const QString& text)
{
    // Returns early only when the text is already the same and is either empty or not tied to an
    // entry; the same text with an entry selected passes, drops the selection and runs no handler.
    if (box_->currentText() == text && (text.isEmpty() || box_->currentIndex() < 0)) return;
    const bool changed = box_->currentText() != text;
    {
        const QSignalBlocker block(box_);
        // Clearing the index first keeps the new text from being tied to an entry.
        box_->setCurrentIndex(-1);
        box_->setEditText(text);
    }
    if (changed) runTextChange();
}

void PickList::select(int position)
{
    // An out-of-range position is ignored and runs no handler.
    if (position < 0 || position >= box_->count()) return;
    {
        const QSignalBlocker block(box_);
        box_->setCurrentIndex(position);
    }
    runPick();
}

void PickList::clearItems()
{
    // Read before clearing, so the handler runs only when a text really disappears.
    const bool hadText = !box_->currentText().isEmpty();
    {
        const QSignalBlocker block(box_);
        box_->clear();
        box_->setCurrentIndex(-1);
        box_->setEditText(QString());
    }
    if (hadText) runTextChange();
}

void PickList::fill(const QStringList& items)
{
    // clearItems may run the text-change handler, which may set a new text; the lines below keep
    // that text.
    clearItems();
    // Adding entries leaves the text (which the text-change handler may have
    // set) as it is. A list that was empty selects its first entry on
    // insertion; undo that: no entry is selected after a fill.
    const QString text = box_->currentText();
    const QSignalBlocker block(box_);
    box_->addItems(items);
    box_->setCurrentIndex(-1);
    box_->setEditText(text);
}

void PickList::setDesignText(const QString& text)
{
    // Signals are blocked and no handler is called.
    const QSignalBlocker block(box_);
    box_->setCurrentIndex(-1);
    box_->setEditText(text);
}

void PickList::setVisible(bool v) { box_->setVisible(v); }
void PickList::setEnabled(bool e) { box_->setEnabled(e); }

void PickList::runTextChange()
{
    if (onTextChange) onTextChange();
}

void PickList::runPick()
{
    if (onPick) onPick();
}
