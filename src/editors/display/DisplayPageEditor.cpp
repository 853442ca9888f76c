/*
 * Page editor window (Form6) of a display module block. buildWindow creates the widgets,
 * connectHandlers wires them, and LoadForm sets the starting state. prepareHeldBlock shows a held
 * block at once. A read runs through prepareBlockRead, stepProgress for each step, and then
 * finishPageLoad, or showReadFailed, which leaves only the leave button. Picking a page in Combo1
 * first stores the page on screen into the image chosen by DisplaySelector, and leaving stores it
 * too. Without an image, page loads only set the type's default keys.
 */
#include "editors/display/DisplayPageEditor.h"

#include "editors/display/AutomationOutputs.h"
#include "editors/display/DisplayCellTexts.h"
#include "editors/display/DisplayEditorTexts.h"
#include "editors/display/PageTypeTable.h"
#include "editors/display/TypingLimit.h"
#include "link/decoders/DisplayTexts.h"
#include "link/image/ModuleStore.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>

using namespace displaylayout;

namespace {

// Status text of Text11 while editing; it is the same in both languages.
const QString EditMode = QStringLiteral("Edit mode");

// A list's text set by the program: the matching item becomes the current
// one (none for a text that is no item), and the text stands as given.
void setListText(QComboBox* list, const QString& text)
{
    // findText gives -1 for a text that is no item, which clears the selection; an editable list
    // then still shows the text.
    list->setCurrentIndex(list->findText(text));
    if (list->isEditable()) list->setEditText(text);
}

// New items for a list whose text stays as it was (adding the first item
// would otherwise make it the list's text).
void fillList(QComboBox* list, const QStringList& items)
{
    // clear() would empty the edit text, so the text is saved and put back.
    const QString text = list->currentText();
    list->clear();
    list->addItems(items);
    setListText(list, text);
}

QComboBox* outputList(QWidget* parent, const QString& name, int width)
{
    auto* list = named(new QComboBox(parent), name);
    // No insert policy and no completer: typed text is never added as an item nor completed.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setMaxVisibleItems(12);
    list->setFixedWidth(width);
    return list;
}

QLineEdit* textBox(QWidget* parent, const QString& name, int typed)
{
    auto* box = named(new QLineEdit(parent), name);
    limitTyping(box, typed);
    // Width is that of typed + 1 'W' characters plus 12, then three quarters of that, but at least
    // 48.
    const int width = box->fontMetrics().horizontalAdvance(QString(typed + 1, QLatin1Char('W'))) + 12;
    box->setMinimumWidth(std::max(48, width * 3 / 4));
    return box;
}

}  // namespace

DisplayPageEditor::DisplayPageEditor(ModuleStore& store, DisplayEditorHost host, QWidget* parent)
    : BlockEditorDialog(parent), store_(store), host_(std::move(host))
{
    setObjectName(QStringLiteral("Form6"));
    // The default asks through a modal box and answers true only for OK. ConfirmAutomationOutputs
    // treats an empty function as OK.
    askOkCancel = [this](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, this);
        return box.exec() == QMessageBox::Ok;
    };
    // Widgets must exist before they are connected, and LoadForm sets their texts and visibility
    // last.
    buildWindow();
    connectHandlers();
    LoadForm();
}

DisplayPageEditor::~DisplayPageEditor() = default;

int DisplayPageEditor::lang() const { return store_.settings.LanguageCode; }

Table* DisplayPageEditor::image() const
{
    // Any other DisplaySelector gives nullptr. Page loads then fall back to default keys, and
    // stores and output edits skip the image.
    if (store_.DisplaySelector == 0) return &store_.DisplayImage1;
    if (store_.DisplaySelector == 1) return &store_.DisplayImage2;
    return nullptr;
}

// ------------------------------------------------------------------ window

void DisplayPageEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);

    Frame3 = named(new QGroupBox(this), "Frame3");
    auto* f3 = new QGridLayout(Frame3);
    Combo1 = named(new QComboBox(Frame3), "Combo1");
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    Combo1->setMinimumWidth(110);
    Label2 = named(new QLabel(Frame3), "Label2");
    Text1 = textBox(Frame3, QStringLiteral("Text1"), TitleWidth);
    Label3 = named(new QLabel(Frame3), "Label3");
    Combo2 = named(new QComboBox(Frame3), "Combo2");
    // Combo2's width is fixed from a sample text plus 40 rather than from its items, which are
    // added later in LoadForm.
    Combo2->setMinimumWidth(Combo2->fontMetrics().horizontalAdvance(QStringLiteral("Verlichting AAN/UIT")) + 40);
    Label14 = named(new QLabel(Frame3), "Label14");
    Label16 = named(new QLabel(QStringLiteral("->"), Frame3), "Label16");
    Text13 = textBox(Frame3, QStringLiteral("Text13"), MainKeyWidth);
    Label17 = named(new QLabel(QStringLiteral(" <-"), Frame3), "Label17");
    Text15 = textBox(Frame3, QStringLiteral("Text15"), MainKeyWidth);
    f3->addWidget(Combo1, 0, 0);
    f3->addWidget(Label2, 0, 1, Qt::AlignRight);
    f3->addWidget(Text1, 0, 2, 1, 2);
    f3->addWidget(Label3, 0, 4, Qt::AlignRight);
    f3->addWidget(Combo2, 0, 5);
    auto* mainKeys = new QHBoxLayout;
    mainKeys->addWidget(Label16);
    mainKeys->addWidget(Text13);
    mainKeys->addSpacing(12);
    mainKeys->addWidget(Label17);
    mainKeys->addWidget(Text15);
    mainKeys->addStretch(1);
    f3->addWidget(Label14, 1, 1, Qt::AlignRight);
    f3->addLayout(mainKeys, 1, 2, 1, 4);
    f3->setColumnStretch(3, 1);
    root->addWidget(Frame3);

    Frame1 = named(new QGroupBox(this), "Frame1");
    auto* f1 = new QVBoxLayout(Frame1);
    auto* choices = new QGridLayout;
    // Both output list widths are measured before any captions exist, so they do not depend on
    // language.
    const int letterWidth = fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 40;
    const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("888")) + 40;
    // The choice captions are written when the first page shows; their
    // column is as wide from the start, so the window does not widen then.
    int captionWidth = 0;
    for (int k = 1; k <= Choices; ++k)
        captionWidth = std::max(captionWidth, fontMetrics().horizontalAdvance(displaytexts::choiceLabel(lang(), k)));
    for (int k = 1; k <= Choices; ++k) {
        const int i = k - 1;
        // Two choices per row, each taking three grid columns. Choice 5 sits at row 2, column 0;
        // choice 6 at row 2, column 4. Column 3 is a gap of at least 24.
        const int row = i / 2;
        const int column = (i % 2) * 4;
        // Names follow the program's numbering: Label4..Label13; Text2..Text10 and Text12 for
        // choice 10, since Text11 is the status field; Combo3/Combo4 for choice 1 up to
        // Combo21/Combo22 for choice 10.
        choiceLabels[i] = named(new QLabel(Frame1), QStringLiteral("Label%1").arg(k + 3));
        if (captionWidth > 0) choiceLabels[i]->setFixedWidth(captionWidth + 2);
        nameBoxes[i] = textBox(Frame1, QStringLiteral("Text%1").arg(k <= 9 ? k + 1 : 12), ChoiceNameWidth);
        auto* outputs = new QWidget(Frame1);
        auto* pair = new QHBoxLayout(outputs);
        pair->setContentsMargins(0, 0, 0, 0);
        letterLists[i] = outputList(outputs, QStringLiteral("Combo%1").arg(2 * k + 1), letterWidth);
        numberLists[i] = outputList(outputs, QStringLiteral("Combo%1").arg(2 * k + 2), numberWidth);
        pair->addWidget(letterLists[i]);
        pair->addWidget(numberLists[i]);
        outputButtons[i] = named(new QPushButton(Frame1), QStringLiteral("Command%1").arg(k + 1));
        outputButtons[i]->setAutoDefault(false);
        // The button lies over the choice's output lists on an automation page.
        auto* holder = new QWidget(Frame1);
        // Page 0 of the stack holds the two lists and page 1 the button; showOutputButtons
        // switches all ten at once.
        outputStacks_[i] = new QStackedLayout(holder);
        outputStacks_[i]->addWidget(outputs);
        outputStacks_[i]->addWidget(outputButtons[i]);
        choices->addWidget(choiceLabels[i], row, column);
        choices->addWidget(nameBoxes[i], row, column + 1);
        choices->addWidget(holder, row, column + 2);
        if (column == 0) choices->setColumnMinimumWidth(3, 24);
    }
    f1->addLayout(choices);

    auto* pageKeys = new QHBoxLayout;
    Label15 = named(new QLabel(Frame1), "Label15");
    Label18 = named(new QLabel(QStringLiteral("->"), Frame1), "Label18");
    Text14 = textBox(Frame1, QStringLiteral("Text14"), PageFirstKeyWidth - 1);
    Label19 = named(new QLabel(QStringLiteral("<-"), Frame1), "Label19");
    Text16 = textBox(Frame1, QStringLiteral("Text16"), PageSecondKeyWidth);
    pageKeys->addWidget(Label15);
    pageKeys->addWidget(Label18);
    pageKeys->addWidget(Text14);
    pageKeys->addSpacing(12);
    pageKeys->addWidget(Label19);
    pageKeys->addWidget(Text16);
    pageKeys->addStretch(1);
    f1->addLayout(pageKeys);

    Frame2 = named(new QGroupBox(Frame1), "Frame2");
    auto* f2 = new QGridLayout(Frame2);
    Label20 = named(new QLabel(Frame2), "Label20");
    Label21 = named(new QLabel(Frame2), "Label21");
    Combo23 = outputList(Frame2, QStringLiteral("Combo23"), letterWidth);
    Combo24 = outputList(Frame2, QStringLiteral("Combo24"), numberWidth);
    Combo25 = outputList(Frame2, QStringLiteral("Combo25"), letterWidth);
    Combo26 = outputList(Frame2, QStringLiteral("Combo26"), numberWidth);
    Command12 = named(new QPushButton(QStringLiteral("OK"), Frame2), "Command12");
    // Enter in a field presses none of the window's buttons: it would open
    // (and load) another choice's outputs, or confirm them, unasked.
    Command12->setAutoDefault(false);
    f2->addWidget(Label20, 0, 0, 1, 2);
    f2->addWidget(Label21, 0, 2, 1, 2);
    f2->addWidget(Combo23, 1, 0);
    f2->addWidget(Combo24, 1, 1);
    f2->addWidget(Combo25, 1, 2);
    f2->addWidget(Combo26, 1, 3);
    f2->addWidget(Command12, 1, 4);
    f2->setColumnStretch(5, 1);
    f1->addWidget(Frame2);
    root->addWidget(Frame1);
    // The page area keeps its room while a block loads, so the window opens
    // at the size it edits in; the automation outputs unfold below the
    // choices and fold away again (the window follows its contents).
    keepRoomWhenHidden(Frame1);
    // With SetFixedSize the window takes the layout's size hint, so showing or hiding Frame2 grows
    // or shrinks it.
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* bottom = new QHBoxLayout;
    Text11 = named(new QLineEdit(this), "Text11");
    Text11->setReadOnly(true);
    Text11->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    Command1 = named(new QPushButton(this), "Command1");
    Command1->setAutoDefault(false);
    bottom->addWidget(Text11, 2);
    bottom->addWidget(ProgressBar1, 1);
    bottom->addWidget(Command1);
    root->addLayout(bottom);
    root->addStretch(1);
    // The main-screen keys and the leave button are hidden while a block
    // loads; they keep their room too.
    for (QWidget* w : std::initializer_list<QWidget*>{Label14, Label16, Text13, Label17, Text15, Command1})
        keepRoomWhenHidden(w);
}

void DisplayPageEditor::connectHandlers()
{
    // activated fires only on a user's pick, so the program's setCurrentIndex calls do not reload
    // a page.
    connect(Combo1, &QComboBox::activated, this, [this](int) { LoadPage(); });
    // Typing in Combo1's text goes back to the first page.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { ResetPageEditor(); });
    connect(Combo2, &QComboBox::activated, this, [this](int) { ApplyPageType(); });
    // textEdited fires only on typing, so texts set by the program do not mark a change; LoadPage
    // marks one itself when a text differs.
    for (QLineEdit* box : textFields())
        connect(box, &QLineEdit::textEdited, this, [this](const QString&) { MarkDisplayChanged(); });
    for (int k = 1; k <= Choices; ++k) {
        // Typing in a choice's output list is undone at once from the image, so these fields
        // change only through a pick from the list.
        connect(letterLists[k - 1]->lineEdit(), &QLineEdit::textEdited, this,
                [this, k](const QString&) { RestoreOutputField(k, false); });
        connect(numberLists[k - 1]->lineEdit(), &QLineEdit::textEdited, this,
                [this, k](const QString&) { RestoreOutputField(k, true); });
        connect(outputButtons[k - 1], &QPushButton::clicked, this, [this, k] { EditAutomationOutputs(k); });
    }
    // The four Frame2 fields are checked as they are typed, not undone.
    for (QComboBox* field : {Combo23, Combo24, Combo25, Combo26})
        connect(field->lineEdit(), &QLineEdit::textEdited, this,
                [this, field](const QString&) { ValidateAutomationOutput(field); });
    // A pick in any of the 24 output lists marks the display changed.
    for (QComboBox* field : outputFields())
        connect(field, &QComboBox::activated, this, [this](int) { MarkDisplayChanged(); });
    connect(Command12, &QPushButton::clicked, this, &DisplayPageEditor::ConfirmAutomationOutputs);
    connect(Command1, &QPushButton::clicked, this, &DisplayPageEditor::ClosePageEditor);
}

// The window's load step: what every opening starts from.
void DisplayPageEditor::LoadForm()
{
    // PageLoaded 0 keeps the first LoadPage from storing fields that belong to no page.
    PageLoaded = 0;
    CurrentPage = 0;
    // Combo2 gets its type names once, with nothing selected.
    Combo2->addItems(pagetypes::names(lang()));
    Combo2->setCurrentIndex(-1);

    Frame2->setTitle(say(lang(), "Uitgangen automatisatie:", "Sortie automatisation:"));
    Label20->setText(say(lang(), "OP/OPEN", "LEVE/OUVERT"));
    Label21->setText(say(lang(), "NEER/DICHT", "BAISSE/FERMER"));
    Command1->setText(displaytexts::leaveCaption(lang()));
    for (QPushButton* b : outputButtons) b->setText(say(lang(), "Uitgangen", "Sorties"));

    Label2->setEnabled(false);
    Label3->setEnabled(false);
    Label14->setEnabled(false);
    Label14->hide();
    Combo2->setEnabled(false);
    Frame1->hide();
    Frame2->hide();
    // Placeholder captions stay until ResetPageEditor writes the real ones, which it does only for
    // language 1 or 2.
    for (int k = 1; k <= Choices; ++k) choiceLabels[k - 1]->setText(QStringLiteral("Label%1").arg(k + 3));
    Text1->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text13, Text15, Label16, Label17}) w->hide();
    // Every choice starts with its output lists showing, not its button.
    showOutputButtons(false);
}

std::array<QLineEdit*, 15> DisplayPageEditor::textFields() const
{
    // All 15 typed text boxes of the page; connectHandlers marks a change on any of them.
    return {Text1,        nameBoxes[0], nameBoxes[1], nameBoxes[2], nameBoxes[3],
            nameBoxes[4], nameBoxes[5], nameBoxes[6], nameBoxes[7], nameBoxes[8],
            nameBoxes[9], Text13,       Text14,       Text15,       Text16};
}

std::array<QComboBox*, 24> DisplayPageEditor::outputFields() const
{
    // Choice i has its letter list at 2i and its number list at 2i + 1; slots 20..23 are the
    // Frame2 fields.
    std::array<QComboBox*, 24> fields{};
    for (int i = 0; i < Choices; ++i) {
        fields[2 * i] = letterLists[i];
        fields[2 * i + 1] = numberLists[i];
    }
    fields[20] = Combo23;
    fields[21] = Combo24;
    fields[22] = Combo25;
    fields[23] = Combo26;
    return fields;
}

// ------------------------------------------------------------------ opening

void DisplayPageEditor::fillPageList(const QStringList& pages)
{
    Combo1->clear();
    Combo1->addItems(pages);
}

void DisplayPageEditor::prepareHeldBlock()
{
    const DisplayPagesFinish pages = display::pagesFinish(lang());
    Text11->setText(EditMode);
    Frame3->setTitle(say(lang(), "Hoofdscherm:", "Ecran principale:"));
    // Page names come from pagesFinish for the current language.
    fillPageList(pages.pages);
    Combo1->setEditText(pages.currentPage);
    // ResetPageEditor already loads page 0. The LoadPage below runs again with PageLoaded 1, so it
    // stores page 0 from those fields and loads it once more.
    ResetPageEditor();
    Label14->setText(pages.scrollCaption);
    Label15->setText(pages.scrollCaption);
    Label2->setText(say(lang(), "Omschrijving", "Description"));
    Label3->setText(say(lang(), "Type scherm", "Type écran"));
    Combo1->setCurrentIndex(0);
    LoadPage();
    Frame1->show();
}

void DisplayPageEditor::prepareBlockRead(const QString& status, int barMaximum)
{
    waiting_ = true;
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(barMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Text11->setText(status);
    Label2->setText(say(lang(), "Omschrijving", "Description"));
    Label3->setText(say(lang(), "Type scherm", "Type ecran"));
    Frame3->setTitle(say(lang(), "Hoofdscherm", "Ecran principale"));
    Label14->setText(QStringLiteral("Scroll"));
    Label15->setText(QStringLiteral("Scroll"));
    // During a read only the status and bar are live; hiding Command1 means the window cannot be
    // left mid-read.
    Command1->hide();
    Combo1->setEnabled(false);
    Frame3->setEnabled(false);
}

void DisplayPageEditor::stepProgress()
{
    // Steps past the maximum leave the bar full.
    if (ProgressBar1->value() < ProgressBar1->maximum()) ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void DisplayPageEditor::finishPageLoad(const DisplayPagesFinish& finish)
{
    // Once a read has failed, a late finish changes nothing and the window stays in its failed
    // state.
    if (failed_) return;
    waiting_ = false;
    Frame3->setTitle(finish.frameCaption);
    fillPageList(finish.pages);
    Combo1->setEditText(finish.currentPage);
    ResetPageEditor();
    Label14->setText(finish.scrollCaption);
    Label15->setText(finish.scrollCaption);
    ProgressBar1->hide();
    Command1->show();
    Combo1->setEnabled(true);
    Frame3->setEnabled(true);
}

void DisplayPageEditor::showReadFailed()
{
    // failed_ makes ClosePageEditor skip storing and skip enabling send.
    failed_ = true;
    waiting_ = false;
    ProgressBar1->hide();
    Text11->setText(displaytexts::readFailedNotice(lang()));
    Text11->setCursorPosition(0);
    // The tooltip holds the whole notice, and the cursor at 0 shows its start.
    Text11->setToolTip(Text11->text());
    Frame3->setEnabled(false);
    Frame1->setEnabled(false);
    Frame2->hide();
    Command1->setText(displaytexts::leaveCaption(lang()));
    Command1->show();
    Command1->setEnabled(true);
    Command1->setFocus();
}

// ------------------------------------------------------------------ pages

void DisplayPageEditor::ResetPageEditor()
{
    // Every opening fills the page list before it writes its text.
    if (Combo1->count() == 0) return;
    // The text typed into Combo1 is dropped in favour of the first page.
    Combo1->setCurrentIndex(0);
    LoadPage();
    Label2->setEnabled(true);
    Label3->setEnabled(true);
    Label14->setEnabled(true);
    // Languages other than 1 and 2 keep the placeholder captions.
    if (lang() == 1 || lang() == 2) {
        Label14->setText(QStringLiteral("Scroll"));
        Label15->setText(QStringLiteral("Scroll"));
        for (int k = 1; k <= Choices; ++k) choiceLabels[k - 1]->setText(displaytexts::choiceLabel(lang(), k));
    }
    Frame1->show();
    Combo2->setEnabled(true);
    Text11->setText(EditMode);
    ProgressBar1->hide();
    nameBoxes[0]->setEnabled(true);
    nameBoxes[1]->setEnabled(true);
    Label14->show();
}

bool DisplayPageEditor::setFieldText(QLineEdit* box, const QString& text)
{
    // Reports whether the text differed, so that callers mark a change only then.
    if (box->text() == text) return false;
    setLimitedText(box, text);
    return true;
}

void DisplayPageEditor::showOutputButtons(bool shown)
{
    for (QStackedLayout* stack : outputStacks_) stack->setCurrentIndex(shown ? 1 : 0);
}

void DisplayPageEditor::fillOutputLists(const QString& typeText)
{
    // The number lists hold "1" up to lists.lastNumber.
    const pagetypes::OutputLists lists = pagetypes::outputListsFor(typeText, lang());
    QStringList numbers;
    for (int n = 1; n <= lists.lastNumber; ++n) numbers << QString::number(n);
    for (int i = 0; i < Choices; ++i) {
        // fillList keeps each list's text, so outputs set before a refill survive it.
        fillList(letterLists[i], lists.letters);
        fillList(numberLists[i], numbers);
    }
    fillList(Combo23, lists.letters);
    fillList(Combo25, lists.letters);
    fillList(Combo24, numbers);
    fillList(Combo26, numbers);
}

void DisplayPageEditor::setDefaultKeys(const QString& typeText)
{
    const auto keys = defaultKeyLabels(typeText, lang());
    if (!keys) return;
    bool changed = setFieldText(Text14, keys->first);
    // changed comes second so that setFieldText always runs, even when Text14 already changed.
    changed = setFieldText(Text16, keys->second) || changed;
    if (changed) MarkDisplayChanged();
}

void DisplayPageEditor::LoadPage()
{
    const int p = Combo1->currentIndex();
    // No selected page, as with a text that is no item, loads nothing.
    if (p < 0) return;
    // The previous page is stored under CurrentPage before CurrentPage moves to p.
    if (PageLoaded == 1) StorePage();
    showOutputButtons(false);
    // Output lists are emptied here and refilled for the page's type after its texts are set.
    for (QComboBox* field : outputFields()) {
        field->clear();
        field->clearEditText();
    }
    PageLoaded = 1;
    CurrentPage = p;

    if (const Table* img = image()) {
        // The shown type is passed on, so a type cell that names no type keeps Combo2 as it is.
        const PageFields f = ::LoadPage(*img, p, lang(), Combo2->currentText());
        bool changed = setFieldText(Text1, f.title);
        Text1->setEnabled(true);
        for (int i = 0; i < Choices; ++i) {
            changed = setFieldText(nameBoxes[i], f.names[i]) || changed;
            nameBoxes[i]->setEnabled(true);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{Label16, Label17, Text13, Text15}) w->show();
        changed = setFieldText(Text13, f.mainFirstKey) || changed;
        changed = setFieldText(Text15, f.mainSecondKey) || changed;
        // findText gives -1 for a name not in the list, which leaves Combo2 with nothing selected.
        if (f.typeText != Combo2->currentText()) Combo2->setCurrentIndex(Combo2->findText(f.typeText));
        for (QWidget* w : std::initializer_list<QWidget*>{Label18, Label19, Text14, Text16}) w->show();
        changed = setFieldText(Text14, f.pageFirstKey) || changed;
        changed = setFieldText(Text16, f.pageSecondKey) || changed;
        for (int i = 0; i < Choices; ++i) {
            letterLists[i]->setEditText(f.letters[i]);
            numberLists[i]->setEditText(f.numbers[i]);
        }
        if (changed) MarkDisplayChanged();
    } else {
        // Without an image only the type's default page keys are set.
        setDefaultKeys(Combo2->currentText());
    }
    fillOutputLists(Combo2->currentText());
    // An automation page puts its buttons over the output lists.
    if (pagetypes::isAutomationName(Combo2->currentText())) showOutputButtons(true);
}

PageFields DisplayPageEditor::fieldsOnScreen() const
{
    PageFields f;
    f.title = Text1->text();
    for (int i = 0; i < Choices; ++i) {
        f.names[i] = nameBoxes[i]->text();
        f.letters[i] = letterLists[i]->currentText();
        f.numbers[i] = numberLists[i]->currentText();
    }
    f.mainFirstKey = Text13->text();
    f.mainSecondKey = Text15->text();
    f.pageFirstKey = Text14->text();
    f.pageSecondKey = Text16->text();
    f.typeText = Combo2->currentText();
    return f;
}

void DisplayPageEditor::StorePage()
{
    Table* img = image();
    if (!img) return;
    // f is a copy that ::StorePage may fill in with "#" and "1".
    PageFields f = fieldsOnScreen();
    ::StorePage(*img, CurrentPage, f);
    // An output left empty now reads "no output", as it was stored.
    for (int i = 0; i < Choices; ++i) {
        // Fields the store filled in are shown as stored.
        if (letterLists[i]->currentText() != f.letters[i]) setListText(letterLists[i], f.letters[i]);
        if (numberLists[i]->currentText() != f.numbers[i]) setListText(numberLists[i], f.numbers[i]);
    }
}

void DisplayPageEditor::ApplyPageType()
{
    // Any pick of a type marks a change, even a pick of the type already shown.
    MarkDisplayChanged();
    showOutputButtons(false);
    // Every output field is emptied; the image's outputs stay until the page is stored.
    for (QComboBox* field : outputFields()) {
        field->clear();
        field->clearEditText();
    }
    const QString type = Combo2->currentText();
    fillOutputLists(type);
    setDefaultKeys(type);
    if (pagetypes::isAutomationName(type)) showOutputButtons(true);
}

// ------------------------------------------------------------------ outputs

void DisplayPageEditor::RestoreOutputField(int k, bool numberField)
{
    const Table* img = image();
    const int p = Combo1->currentIndex();
    // A choice outside 1..10, or no page or image, leaves the field as typed.
    if (!img || p < 0 || k < 1 || k > Choices) return;
    if (numberField) setListText(numberLists[k - 1], displaycells::numberText(img->at(outputNumberCell(p, k))));
    else setListText(letterLists[k - 1], displaycells::letterText(img->at(outputLetterCell(p, k))));
}

void DisplayPageEditor::ValidateAutomationOutput(QComboBox* field)
{
    // Combo23 and Combo25 are the letter fields; Combo24 and Combo26 take numbers.
    const bool letter = field == Combo23 || field == Combo25;
    const QString text = field->currentText();
    const QString checked = letter ? automation::checkedLetter(text) : automation::checkedNumber(text);
    if (checked != text) setListText(field, checked);
}

void DisplayPageEditor::EditAutomationOutputs(int k)
{
    // The choice is remembered and Frame2 opened even when there is no image or page to read from.
    EditedChoice = k;
    Frame2->show();
    const Table* img = image();
    const int p = Combo1->currentIndex();
    if (!img || p < 0) return;
    const automation::OutputTexts t = automation::shownOutputs(*img, p, k);
    setListText(Combo23, t.upLetter);
    setListText(Combo24, t.upNumber);
    setListText(Combo25, t.downLetter);
    setListText(Combo26, t.downNumber);
}

void DisplayPageEditor::ConfirmAutomationOutputs()
{
    const automation::OutputTexts t{Combo23->currentText(), Combo24->currentText(), Combo25->currentText(),
                                    Combo26->currentText()};
    // With a field empty, OK keeps Frame2 open to finish it and Cancel folds it away; nothing is
    // written either way.
    if (!automation::complete(t)) {
        const bool ok = !askOkCancel
                        || askOkCancel(displaytexts::incompleteTitle(lang()), displaytexts::incompleteText(lang()));
        if (!ok) Frame2->hide();
        return;
    }
    // Frame2 folds away whatever confirmOutputs returns.
    if (Table* img = image()) automation::confirmOutputs(*img, Combo1->currentIndex(), EditedChoice, t);
    Frame2->hide();
}

void DisplayPageEditor::MarkDisplayChanged()
{
    // With both blocks loaded, both are marked changed.
    if (store_.loaded.DisplayNr1Loaded == 1) store_.changed.DisplayNr1Changed = 1;
    if (store_.loaded.DisplayNr2Loaded == 1) store_.changed.DisplayNr2Changed = 1;
}

void DisplayPageEditor::ClosePageEditor()
{
    // After a failed read only the block buttons are enabled; send stays as it was.
    if (failed_) {
        // The block did not arrive: nothing is stored, the image stays as the read left it.
        if (host_.enableBlockButtons) host_.enableBlockButtons();
        leave();
        return;
    }
    // A normal leave stores the page on screen, then enables the block buttons and send.
    if (PageLoaded == 1) StorePage();
    if (host_.enableBlockButtons) host_.enableBlockButtons();
    if (host_.enableSend) host_.enableSend();
    leave();
}
