/*
 * Builds the work area's four per-kind panel frames and the master configuration frame, then
 * switches their captions, visibility, enabled state and list texts as a module is identified,
 * loaded or refused. The constructor builds each frame through makeFrame and layOut. Every button
 * and list is made by makeButton or makeList, which record it in lookup tables keyed by object
 * name or list id. Button clicks go through hooks_, looked up at click time, and list picks and
 * typing go through the selectors functions into the shared ModuleStore. applyPanel,
 * plainLoadPanel and showOnly decide which frame and which controls show for a kind.
 */
#include "app/panels/ModulePanels.h"

#include "app/launchers/ButtonEditorLaunchers.h"
#include "app/master/MasterConfigFrame.h"
#include "app/panels/Identification.h"
#include "texts/Texts.h"
#include "link/image/ModuleStore.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using panels::PanelFrame;
using selectors::List;

namespace {

// A sunken horizontal rule, placed between the field rows of a panel.
QFrame* makeLine(const QString& name, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* makeLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Each group box is kept at least 300 px wide so that its button column and field column are not
// squeezed together.
QGroupBox* makeFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setMinimumWidth(300);
    return frame;
}

// A panel frame's layout: the buttons in a column on the left, the address
// and header lists with their labels on the right, the version below them.
struct PanelLayout {
    QVBoxLayout* buttons;
    QGridLayout* fields;
};

// The button column gets stretch 3 and the field grid gets stretch 2, so any spare width is split
// three fifths to two fifths. The top margin of 16 leaves room under the group box title. Once
// added, both inner layouts are owned by the outer layout.
PanelLayout layOut(QGroupBox* frame)
{
    auto* outer = new QHBoxLayout(frame);
    outer->setContentsMargins(12, 16, 12, 12);
    outer->setSpacing(16);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(6);
    outer->addLayout(buttons, 3);
    outer->addLayout(fields, 2);
    return {buttons, fields};
}

}  // namespace

ModulePanels::ModulePanels(ModuleStore& store, QWidget* parent) : QWidget(parent), store_(store)
{
    setObjectName("ModulePanels");
    buildRelayPanel();
    buildAlarmPanel();
    buildAudioPanel();
    buildTemperaturePanel();
    buildMasterFrame();

    // All four panel frames share grid cell (0,0) and overlap, so visibility alone decides which
    // one is seen. Frame11 sits in column 1.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Frame2, 0, 0);
    grid->addWidget(Frame4, 0, 0);
    grid->addWidget(Frame5, 0, 0);
    grid->addWidget(Frame22, 0, 0);
    grid->addWidget(Frame11, 0, 1);
    // The panel frames take the width of the work area's left column; the
    // configuration frame is usually moved to the main window's right column.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    // Row 1 is empty, and giving it the stretch keeps the frames at their natural height at the
    // top.
    grid->setRowStretch(1, 1);

    // Frame2 is the only panel left visible at start.
    Frame4->hide();
    Frame5->hide();
    Frame22->hide();
    Frame11->hide();
    // retranslate writes to every label and calls Frame11->retranslate, so it must run after all
    // the build steps.
    retranslate(store_.settings.LanguageCode);
    // The push-button and press-time buttons open the push-button editor.
    InstallButtonEditorLaunchers(*this, store_);
}

// The button is recorded in buttons_ under its name, and a later button with the same name would
// replace that entry.
QPushButton* ModulePanels::makeButton(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setMinimumHeight(28);
    b->setMinimumWidth(220);
    // Controls that open a module's data start hidden and disabled; the
    // panel shows them and the end of the load enables them.
    b->hide();
    b->setEnabled(false);
    buttons_.insert(name, b);
    // The hook is looked up when the button is clicked, not when it is made, so a hook set after
    // construction still takes effect. A missing or empty hook makes the click do nothing.
    connect(b, &QPushButton::clicked, this, [this, name] {
        if (auto it = hooks_.find(name); it != hooks_.end() && *it) (*it)();
    });
    return b;
}

QComboBox* ModulePanels::makeList(List which, QWidget* parent)
{
    // The list is recorded in lists_ under the int value of its List enum.
    auto* c = new QComboBox(parent);
    c->setObjectName(selectors::objectName(which));
    // The list is editable so a value can be typed, while NoInsert keeps typed text out of the
    // item list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(selectors::items(which));
    setListText(c, QString());
    c->setEnabled(false);
    c->setMinimumWidth(70);
    c->setMaximumWidth(120);
    lists_.insert(static_cast<int>(which), c);
    // Qt emits activated and textEdited only on user action, not on setCurrentIndex or
    // setEditText. So setListText never triggers onPicked or onTyped.
    connect(c, &QComboBox::activated, this, [this, which](int index) { onPicked(which, index); });
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, which](const QString& text) { onTyped(which, text); });
    return c;
}

void ModulePanels::buildRelayPanel()
{
    // makeButton leaves these buttons hidden and disabled; plainLoadPanel shows the ones the
    // loaded kind uses. The field rows are address label, list, rule, version label and rule, and
    // the stretch on row 5 pushes them to the top.
    Frame2 = makeFrame("Frame2", this);
    auto l = layOut(Frame2);
    for (auto* b : {Command7 = makeButton("Command7", Frame2), Command8 = makeButton("Command8", Frame2),
                   Command9 = makeButton("Command9", Frame2), Command10 = makeButton("Command10", Frame2),
                   Command11 = makeButton("Command11", Frame2), Command20 = makeButton("Command20", Frame2),
                   Command12 = makeButton("Command12", Frame2)})
        l.buttons->addWidget(b);
    l.buttons->addStretch();
    Label4 = makeLabel("Label4", Frame2);
    Combo2 = makeList(List::Combo2, Frame2);
    Line2 = makeLine("Line2", Frame2);
    Label5 = makeLabel("Label5", Frame2);
    Line3 = makeLine("Line3", Frame2);
    l.fields->addWidget(Label4, 0, 0);
    l.fields->addWidget(Combo2, 1, 0);
    l.fields->addWidget(Line2, 2, 0);
    l.fields->addWidget(Label5, 3, 0);
    l.fields->addWidget(Line3, 4, 0);
    l.fields->setRowStretch(5, 1);
}

void ModulePanels::buildAlarmPanel()
{
    Frame4 = makeFrame("Frame4", this);
    auto l = layOut(Frame4);
    for (auto* b : {Command14 = makeButton("Command14", Frame4), Command13 = makeButton("Command13", Frame4),
                   Command4 = makeButton("Command4", Frame4), Command3 = makeButton("Command3", Frame4)}) {
        // The alarm buttons are visible from the start but stay disabled until a load enables
        // them.
        b->show();
        l.buttons->addWidget(b);
    }
    l.buttons->addStretch();
    Label8 = makeLabel("Label8", Frame4);
    Combo5 = makeList(List::Combo5, Frame4);
    Label7 = makeLabel("Label7", Frame4);
    Combo4 = makeList(List::Combo4, Frame4);
    Label3 = makeLabel("Label3", Frame4);
    l.fields->addWidget(Label8, 0, 0);
    l.fields->addWidget(Combo5, 1, 0);
    l.fields->addWidget(Label7, 2, 0);
    l.fields->addWidget(Combo4, 3, 0);
    l.fields->addWidget(makeLine("Line4", Frame4), 4, 0);
    l.fields->addWidget(Label3, 5, 0);
    l.fields->setRowStretch(6, 1);
}

void ModulePanels::buildAudioPanel()
{
    Frame5 = makeFrame("Frame5", this);
    auto l = layOut(Frame5);
    for (auto* b : {Command15 = makeButton("Command15", Frame5), Command16 = makeButton("Command16", Frame5),
                   Command17 = makeButton("Command17", Frame5)}) {
        b->show();
        l.buttons->addWidget(b);
    }
    l.buttons->addStretch();
    Label9 = makeLabel("Label9", Frame5);
    Combo3 = makeList(List::Combo3, Frame5);
    Label6 = makeLabel("Label6", Frame5);
    l.fields->addWidget(Label9, 0, 0);
    l.fields->addWidget(Combo3, 1, 0);
    l.fields->addWidget(makeLine("Line1", Frame5), 2, 0);
    l.fields->addWidget(Label6, 3, 0);
    l.fields->setRowStretch(4, 1);
}

void ModulePanels::buildTemperaturePanel()
{
    Frame22 = makeFrame("Frame22", this);
    auto l = layOut(Frame22);
    // The temperature and display buttons stay hidden here; plainLoadPanel or the opened-file plan
    // shows them.
    for (auto* b : {Command38 = makeButton("Command38", Frame22), Command39 = makeButton("Command39", Frame22),
                   Command40 = makeButton("Command40", Frame22)})
        l.buttons->addWidget(b);
    l.buttons->addStretch();
    Label37 = makeLabel("Label37", Frame22);
    Combo35 = makeList(List::Combo35, Frame22);
    Line5 = makeLine("Line5", Frame22);
    Label38 = makeLabel("Label38", Frame22);
    Combo36 = makeList(List::Combo36, Frame22);
    Line6 = makeLine("Line6", Frame22);
    Label39 = makeLabel("Label39", Frame22);
    Combo37 = makeList(List::Combo37, Frame22);
    Line7 = makeLine("Line7", Frame22);
    Label34 = makeLabel("Label34", Frame22);
    Line8 = makeLine("Line8", Frame22);
    int row = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label37, Combo35, Line5, Label38, Combo36, Line6, Label39,
                                                      Combo37, Line7, Label34, Line8})
        l.fields->addWidget(w, row++, 0);
    // The loop leaves row at 11, one past the last field, so the stretch row comes after all
    // fields.
    l.fields->setRowStretch(row, 1);
}

void ModulePanels::buildMasterFrame()
{
    // The master's list of installed modules, its bus scan and clock
    // correction; the master panel's "Configuratie" shows it.
    Frame11 = new MasterConfigFrame(store_, this);
    // Command21 is made by MasterConfigFrame, not by makeButton, so it has no hook routing. It is
    // entered in buttons_ so that button() and giveBackControls can reach it.
    Command21 = Frame11->Command21;
    buttons_.insert(QStringLiteral("Command21"), Command21);
    // Command20 of the relay/master panel opens the master configuration frame.
    setButtonHook(QStringLiteral("Command20"), [this] { Frame11->showMasterConfig(); });
}

void ModulePanels::setButtonHook(const QString& name, std::function<void()> hook)
{
    // insert replaces any hook already set for the same name.
    hooks_.insert(name, std::move(hook));
}

// value() gives nullptr for a list that was never built; button() below works the same way for
// names.
QComboBox* ModulePanels::list(List which) const { return lists_.value(static_cast<int>(which)); }

QPushButton* ModulePanels::button(const QString& name) const { return buttons_.value(name); }

QWidget* ModulePanels::control(const QString& name) const
{
    // findChild only searches this widget's descendants. If Frame11 has been moved into another
    // widget, its controls are no longer found this way, so Frame11 itself and then its children
    // are checked. A name found nowhere gives nullptr.
    if (auto* w = findChild<QWidget*>(name)) return w;
    if (Frame11->objectName() == name) return Frame11;
    return Frame11->findChild<QWidget*>(name);
}

void ModulePanels::retranslate(int lang)
{
    // Only captions that are the same for every kind are set here; button captions depend on the
    // kind and are set by plainLoadPanel.
    const auto data = say(lang, "Module gegevens:", "Données module:");
    const auto address = say(lang, "Adres module", "Adresse module");
    Frame2->setTitle(data);
    Frame4->setTitle(data);
    Frame5->setTitle(data);
    Frame22->setTitle(data);
    Label4->setText(say(lang, "Adres module:", "Adresse module:"));
    Label8->setText(address);
    Label9->setText(address);
    Label37->setText(address);
    Label7->setText(say(lang, "Aantal detectoren", "Nombre de détecteurs"));
    Label38->setText(say(lang, "Aantal ruimtes", "Nombre de pièces"));
    Label39->setText(say(lang, "Tolerantie", "Tolérance"));
    Combo37->setToolTip(say(lang, "Zie 'Meer info' voor tolerantiewaardes.",
                            "Voir 'Plus de données' pour valeurs tolérance."));
    Frame11->retranslate();
}

void ModulePanels::showOnly(PanelFrame frame)
{
    // Frame11 is not touched by this method.
    Frame2->setVisible(frame == PanelFrame::Frame2);
    Frame4->setVisible(frame == PanelFrame::Frame4);
    Frame5->setVisible(frame == PanelFrame::Frame5);
    Frame22->setVisible(frame == PanelFrame::Frame22);
}

void ModulePanels::setNotLoadedMark(QPushButton* button, bool marked)
{
    // The strikeout is set on a copy of the font and stays until it is cleared explicitly.
    // OpenedModulePanel's applyPlan clears it for every button its plan names.
    QFont f = button->font();
    f.setStrikeOut(marked);
    button->setFont(f);
}

// The mark is read back from the font, so no separate state is kept for it.
bool ModulePanels::hasNotLoadedMark(const QPushButton* button) { return button->font().strikeOut(); }

void ModulePanels::applyPanel(const panels::PanelPlan& plan, int lang)
{
    using namespace ModuleType;
    // The kind preamble runs for both send and load plans, while the load preamble and captions
    // run only when plan.send is false. For example, a temperature plan with send set shows the
    // room and tolerance controls and returns.
    const int t = plan.typeCode;
    // Kind preamble.
    if (t == Temperature) {
        for (QWidget* w : std::initializer_list<QWidget*>{Label38, Label39, Combo36, Combo37, Line7, Line8}) w->show();
    }
    if (plan.send) return;
    // Load preamble.
    if (t == Audio || t == Simulation || t == Ir) {
        Frame4->hide();
        Frame2->hide();
        Frame22->hide();
    } else if (t == Temperature) {
        // Temperature shows Command40 on every load, plain or not.
        Command40->show();
    }
    if (plan.plainLoad) plainLoadPanel(t, lang);
}

void ModulePanels::plainLoadPanel(int t, int lang)
{
    using namespace ModuleType;
    const auto buttonsText = say(lang, "Drukknoppen", "Boutons poussoirs");
    const auto secondText = say(lang, "Tijd 2de functie", "Temps 2ème fonction");
    const auto diagText = say(lang, "Diagnose", "Diagnostics");
    const auto data = say(lang, "Module gegevens:", "Données module:");
    const auto address = say(lang, "Adres module", "Adresse module");

    // The relay family and the master share Frame2 and return before the switch. Kinds the switch
    // does not name change nothing.
    if (isRelayFamily(t) || t == Master) {
        Command7->setText(buttonsText);
        Command8->setText(secondText);
        // Command9's caption depends on the kind: the master gets the moods caption, dimmer and
        // Lumora get the dim-channel start values, and other relays get the output function.
        if (t == Master) Command9->setText(say(lang, "Sferen", "Contextes"));
        else if (t == Dimmer || t == Lumora)
            Command9->setText(say(lang, "Beginwaarde dim-kanalen", "Valeur de début des sorties"));
        else Command9->setText(say(lang, "Functie van de uitgangen", "Fonction des sorties"));
        if (t == Master) {
            Command10->setText(say(lang, "Tijd programmaties", "Programmation temps"));
            Command11->setText(say(lang, "Licht programmaties", "Programmation luminosité"));
        }
        Command12->setText(diagText);
        if (t == Master) {
            Command20->setText(say(lang, "Configuratie", "Configuration"));
            // Command21 lives in Frame11 and is enabled only for a master.
            Command21->setEnabled(true);
        }
        // The master has no address: its cell 121 is the clock correction,
        // which a pick in the address list would overwrite.
        for (QWidget* w : std::initializer_list<QWidget*>{Label4, Combo2, Line2}) w->setVisible(t != Master);
        Command7->show();
        Command8->show();
        Command9->show();
        if (t == Master) {
            // Command9 to Command11 carry the not-loaded mark because their blocks are not loaded
            // yet.
            setNotLoadedMark(Command9, true);
            Command10->show();
            setNotLoadedMark(Command10, true);
            Command11->show();
            setNotLoadedMark(Command11, true);
        }
        Command12->show();
        if (t == Master) Command20->show();
        return;
    }
    switch (t) {
    case Alarm:
        Frame4->setTitle(data);
        // showOnly hides the other three frames.
        showOnly(PanelFrame::Frame4);
        Label8->setText(address);
        Label7->setText(say(lang, "Aantal detectoren", "Nombre de détecteurs"));
        Command14->setText(buttonsText);
        Command13->setText(secondText);
        Command4->setText(say(lang, "Detectoren", "Détecteurs"));
        Command3->setText(diagText);
        // Both alarm lists stay disabled until the end of the load enables them.
        Combo4->setEnabled(false);
        Combo5->setEnabled(false);
        break;
    case Audio:
    case Simulation:
    case Ir:
        Frame5->setTitle(data);
        Frame5->show();
        Label9->setText(address);
        Command15->setText(buttonsText);
        Command16->setText(secondText);
        if (t == Audio) Command17->setText(say(lang, "Audio instellingen", "Instellen audio"));
        else if (t == Simulation) Command17->setText(say(lang, "Simulatie instellingen", "Configuration simulation"));
        else Command17->setText(say(lang, "IR instellingen", "Configuration IR"));
        break;
    case Temperature:
    case Display:
        Frame22->setTitle(data);
        Frame22->show();
        // Temperature and display use Frame22, so the relay frame is hidden.
        Frame2->hide();
        Label37->setText(address);
        if (t == Temperature) {
            Label38->setText(say(lang, "Aantal ruimtes", "Nombre de pièces"));
            Label39->setText(say(lang, "Tolerantie", "Tolérance"));
            for (QWidget* w : std::initializer_list<QWidget*>{Label38, Label39, Combo36, Combo37, Line7}) w->show();
            Command38->setText(say(lang, "ID nummers en uitgangen kleppen", "Numéros ID et sorties des vannes"));
            Command39->setText(say(lang, "Instellingen periodes en temperaturen",
                                   "Paramétrage périodes et températures"));
            Command40->setText(say(lang, "Actuele temperaturen (diagnose)", "Températures actuelles (diagnostics)"));
        } else {
            // A display module has no rooms or tolerance, so those controls are hidden.
            for (QWidget* w : std::initializer_list<QWidget*>{Label38, Label39, Combo36, Combo37, Line7}) w->hide();
            Command38->setText(say(lang, "LCD Scherm N°1", "Ecran LCD N°1"));
            Command39->setText(say(lang, "LCD Scherm N°2", "Ecran LCD N°2"));
            Command40->setText(say(lang, "Algemene gegevens", "Données génerales"));
        }
        Command38->show();
        setNotLoadedMark(Command38, true);
        Command39->show();
        setNotLoadedMark(Command39, true);
        // For a display, Command40 is a block button and is enabled and marked like the other two.
        // For a temperature module it is the diagnostics button.
        if (t == Display) {
            Command40->setEnabled(true);
            Command40->show();
            setNotLoadedMark(Command40, true);
        } else {
            // The temperature's diagnostics button loads no block: it
            // carries no mark, also after a display module marked it.
            Command40->show();
            setNotLoadedMark(Command40, false);
        }
        break;
    default: break;
    }
}

void ModulePanels::clearPanelFields()
{
    // setListText with an empty text leaves each list with no current item as well as an empty
    // text.
    for (auto* c : {Combo2, Combo3, Combo5, Combo35, Combo4, Combo36, Combo37}) setListText(c, QString());
    for (auto* l : {Label5, Label6, Label3, Label34}) l->setText(QString());
}

void ModulePanels::giveBackControls(int held)
{
    // Buttons are found through buttons_, so Command21 inside Frame11 is reachable. Lists are
    // found with findChild on this widget. Names that are not found are skipped.
    const auto controls = identification::refusalControls(held);
    for (const auto& name : controls.buttons)
        if (auto* b = button(name)) b->setEnabled(true);
    for (const auto& name : controls.lists)
        if (auto* c = findChild<QComboBox*>(name)) c->setEnabled(true);
}

void ModulePanels::showStoredValue(List which)
{
    // A list that was never built is skipped.
    if (auto* c = list(which)) setListText(c, selectors::storedText(store_, which));
}

void ModulePanels::setListText(QComboBox* c, const QString& text)
{
    // For example, a text that is item 3 makes index 3 current and shows that text. A text that is
    // no item gives index -1 from findText, but an editable list still shows the text. An empty
    // text gives index -1 and an empty edit field.
    c->setCurrentIndex(text.isEmpty() ? -1 : c->findText(text));
    if (c->isEditable()) c->setEditText(text);
}

void ModulePanels::acceptPicksOnly(QComboBox* c)
{
    if (!c->isEditable()) return;  // a fixed list takes no typing anyway
    // The list is the connection's context, so the connection ends when the list is destroyed.
    // setEditText does not emit textEdited, so clearing the text does not loop.
    connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString&) { setListText(c, QString()); });
}

void ModulePanels::onPicked(List which, int index)
{
    auto* c = list(which);
    // A valid index takes that item's text; otherwise the list's current, typed text is used.
    const QString text = index >= 0 ? c->itemText(index) : c->currentText();
    const auto r = selectors::storePick(store_, which, text, index);
    // The send and save callbacks run only when storePick asks for them and they have been set.
    // The signal is emitted after storing, so listeners see the stored value.
    if (r.enableSend && enableSendButton) enableSendButton();
    if (r.enableSave && enableSaveItem) enableSaveItem();
    emit selectorPicked(which);
}

void ModulePanels::onTyped(List which, const QString& text)
{
    // restoredText gives what the list should show after the typing. The list is written back only
    // when that text differs from what it shows, so typing that is kept is not reset.
    const QString shown = selectors::restoredText(store_, which, text);
    auto* c = list(which);
    if (c->currentText() != shown) setListText(c, shown);
}
