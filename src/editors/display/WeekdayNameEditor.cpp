/*
 * Builds a window of seven day labels over seven name boxes, each box limited to three typed
 * characters. It opens either on the names already held (prepareHeldBlock) or empty and disabled
 * while they are read (prepareBlockRead). A read then ends in finishWeekdayLoad or in
 * showReadFailed. The waiting_ and failed_ flags record where that read stands, and once failed_
 * is set a late load is ignored. Command1 either writes the boxes back into WeekdayNameImage or,
 * after a failure, only leaves.
 */
#include "editors/display/WeekdayNameEditor.h"

#include "editors/display/DisplayEditorTexts.h"
#include "editors/display/TypingLimit.h"
#include "link/decoders/DisplayTexts.h"
#include "link/image/ModuleStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using weekdays::Days;

WeekdayNameEditor::WeekdayNameEditor(ModuleStore& store, DisplayEditorHost host, QWidget* parent)
    : BlockEditorDialog(parent), store_(store), host_(std::move(host))
{
    setObjectName(QStringLiteral("Form7"));
    auto* root = new QVBoxLayout(this);
    auto* days = new QGridLayout;
    // Four of the wide letter W plus 16 pixels, so a three-character name fits in its box with
    // some margin.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 16;
    for (int d = 0; d < Days; ++d) {
        dayLabels[d] = new QLabel(this);
        dayLabels[d]->setObjectName(QStringLiteral("Label%1").arg(d + 1));
        nameBoxes[d] = new QLineEdit(this);
        nameBoxes[d]->setObjectName(QStringLiteral("Text%1").arg(d + 1));
        nameBoxes[d]->setFixedWidth(boxWidth);
        limitTyping(nameBoxes[d], weekdays::NameWidth);
        days->addWidget(dayLabels[d], 0, d, Qt::AlignHCenter);
        days->addWidget(nameBoxes[d], 1, d, Qt::AlignHCenter);
        // textEdited fires only on the user's own edits, not on setText, so filling the boxes from
        // the program does not pass through here. showNames marks that change itself.
        connect(nameBoxes[d], &QLineEdit::textEdited, this, [this](const QString&) { MarkWeekdayNamesChanged(); });
    }
    days->setHorizontalSpacing(14);
    root->addLayout(days);
    ReadFailedNotice = new QLabel(this);
    ReadFailedNotice->setObjectName(QStringLiteral("ReadFailedNotice"));
    ReadFailedNotice->setWordWrap(true);
    ReadFailedNotice->hide();
    root->addWidget(ReadFailedNotice);
    auto* bottom = new QHBoxLayout;
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    keepRoomWhenHidden(Command1);  // hidden while the names load: the window keeps its size
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    root->addLayout(bottom);
    connect(Command1, &QPushButton::clicked, this, &WeekdayNameEditor::StoreWeekdayNames);
}

WeekdayNameEditor::~WeekdayNameEditor() = default;

int WeekdayNameEditor::lang() const { return store_.settings.LanguageCode; }

void WeekdayNameEditor::showDayLabels()
{
    const auto labels = weekdays::dayLabels(lang());
    for (int d = 0; d < Days; ++d) dayLabels[d]->setText(labels[d]);
}

void WeekdayNameEditor::showNames(const std::array<QString, Days>& names)
{
    bool changed = false;
    for (int d = 0; d < Days; ++d) {
        // A box that already shows its name is left alone and does not count as a change.
        if (nameBoxes[d]->text() == names[d]) continue;
        // A name longer than the typing limit stays whole instead of being cut to three
        // characters.
        setLimitedText(nameBoxes[d], names[d]);
        changed = true;
    }
    // Filling the boxes counts as a change of the names.
    if (changed) MarkWeekdayNamesChanged();
}

void WeekdayNameEditor::prepareHeldBlock()
{
    showDayLabels();
    // Emptying the boxes first means every non-empty name counts as a change. If all seven names
    // are empty, nothing is marked.
    for (QLineEdit* box : nameBoxes) box->clear();
    showNames(display::weekdayNames(store_.WeekdayNameImage));
}

void WeekdayNameEditor::prepareBlockRead()
{
    // Stays true until finishWeekdayLoad or showReadFailed. While it is true, the boxes are
    // disabled so nothing can be typed before the names arrive.
    waiting_ = true;
    showDayLabels();
    for (QLineEdit* box : nameBoxes) {
        box->clear();
        box->setEnabled(false);
    }
    Command1->hide();
}

void WeekdayNameEditor::finishWeekdayLoad(const std::array<QString, 7>& names)
{
    // After a failed read, a load that still arrives is dropped, so the boxes stay disabled and
    // Command1 keeps its leave caption.
    if (failed_) return;
    waiting_ = false;
    Command1->show();
    showNames(names);
    for (QLineEdit* box : nameBoxes) box->setEnabled(true);
}

void WeekdayNameEditor::showReadFailed()
{
    failed_ = true;
    waiting_ = false;
    for (QLineEdit* box : nameBoxes) box->setEnabled(false);
    ReadFailedNotice->setText(displaytexts::readFailedNotice(lang()));
    ReadFailedNotice->show();
    Command1->setText(displaytexts::leaveCaption(lang()));
    Command1->show();
    Command1->setEnabled(true);
    Command1->setFocus();
}

void WeekdayNameEditor::StoreWeekdayNames()
{
    // The image is not written and the send button is not enabled on this path.
    if (failed_) {
        // The names did not arrive: the block stays as the read left it.
        if (host_.enableBlockButtons) host_.enableBlockButtons();
        leave();
        return;
    }
    std::array<QString, Days> names;
    // Each box's whole text is passed on; StoreWeekdayNames keeps only its first three characters.
    for (int d = 0; d < Days; ++d) names[d] = nameBoxes[d]->text();
    weekdays::StoreWeekdayNames(store_.WeekdayNameImage, names);
    if (host_.enableBlockButtons) host_.enableBlockButtons();
    if (host_.enableSend) host_.enableSend();
    leave();
}

void WeekdayNameEditor::MarkWeekdayNamesChanged() { store_.changed.WeekdayNamesChanged = 1; }
