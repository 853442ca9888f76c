#include "editors/ir/IrKeyEditor.h"

#include "editors/ir/RemoteControlLayout.h"
#include "editors/ir/RemoteKeyArea.h"
#include "editors/pickers/ActionPicker.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleStore.h"
#include "link/image/ModuleType.h"
#include "platform/MessageBox.h"
#include "platform/Named.h"
#include "platform/PressNoButtonOnEnter.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The picture of the remote control is built into the program; the resource
// lives in the program's library, so it is registered before its first use.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace {

// The window's pickers: the push-button editor's second function, with the
// kind always left to the user, no apply button of their own, a type list
// of entries only and a plain output list.
ActionPickerOptions irPickerOptions()
{
    ActionPickerOptions o = ActionPickerOptions::form8Second();
    o.lookup = KindLookup::None;
    o.hasApply = false;
    o.typeListTakesEntriesOnly = true;
    o.lumoraActionsFollowOutput = false;
    o.names.audioFrame = QStringLiteral("Frame3");
    o.names.audioLabel = QStringLiteral("Label2_8");
    return o;
}

// A hidden control keeps its room, so the window does not change size when
// the key frame and the action area appear.
void keepRoomWhenHidden(QWidget* w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// Before the window is shown no layout request is handled, so the size
// hints that the areas keep would still be those of the controls shown
// before: every layout and area is told to measure again.
void forgetSizeHints(QWidget* root)
{
    for (QLayout* layout : root->findChildren<QLayout*>()) layout->invalidate();
    for (QWidget* w : root->findChildren<QWidget*>()) w->updateGeometry();
    if (root->layout()) root->layout()->invalidate();
}

}  // namespace

IrKeyEditor::IrKeyEditor(ModuleStore& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName(QStringLiteral("Form18"));
    setModal(true);
    buildWindow();
    connectHandlers();
    LoadIrKeyEditor();
    reserveRoom();
}

void IrKeyEditor::reserveRoom()
{
    // The window keeps one size whatever the pickers show: it takes the
    // largest of the key frame with each kind's pickers, before it is shown,
    // and then hides them again as the opening has them.
    Frame1->show();
    Frame20->show();
    Frame7->show();
    Label1->show();
    Label1->setText(IrKeyActions::heading(IrKeyActions::OnOffKey, lang()));
    QSize room = sizeHint();
    const std::function<void(bool)> sets[] = {
        [this](bool on) {
            Frame7->numberLabel()->setVisible(on);
            Frame7->numberList().setVisible(on);
            Frame7->actionLabel()->setVisible(on);
            Frame7->actionList().setVisible(on);
            Frame7->secondCodeList().setVisible(on);
        },
        [this](bool on) {
            for (int i = 0; i < 4; ++i) {
                Frame7->temperatureOption(i)->setVisible(on);
                Frame7->temperatureList(i).setVisible(on);
            }
        },
        [this](bool on) {
            Frame7->audioFrame()->setVisible(on);
            Frame7->audioLabel()->setVisible(on);
            Frame7->valueList().setVisible(on);
        },
        [this](bool on) { Frame7->simulationFrame()->setVisible(on); },
    };
    for (const auto& set : sets) {
        set(true);
        forgetSizeHints(this);
        room = room.expandedTo(sizeHint());
        set(false);
    }
    Label1->clear();
    Label1->hide();
    Frame7->hide();
    Frame20->hide();
    Frame1->hide();
    // The window keeps this size whatever the pickers show: a layout that
    // asks for more room while a kind's pickers come and go cannot grow it.
    setFixedSize(room);
}

IrKeyEditor::~IrKeyEditor() = default;

int IrKeyEditor::lang() const { return store_.settings.LanguageCode; }

QString IrKeyEditor::ownAddressText() const { return ownAddress ? ownAddress() : QString(); }

void IrKeyEditor::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // The remote control with its click areas.
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(RemoteControlLayout::Width, RemoteControlLayout::Height);
    registerPictures();
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/remote.png")));
    for (int k = 0; k < IrKeyActions::KeyCount; ++k) {
        const RemoteControlLayout::KeyPlace& place = RemoteControlLayout::Keys[static_cast<std::size_t>(k)];
        auto* area = named(new RemoteKeyArea(Image1), QStringLiteral("Label5_%1").arg(k));
        area->setGeometry(place.x - 3, place.y - 3, place.w + 6, place.h + 6);
        area->setToolTip(QString::fromLatin1(place.caption));
        Label5[static_cast<std::size_t>(k)] = area;
    }
    body->addWidget(Image1, 0, Qt::AlignTop);

    auto* right = new QGridLayout;
    body->addLayout(right, 1);
    Label6 = named(new QLabel(this), QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    right->addWidget(Label6, 0, 0, Qt::AlignTop);

    Frame1 = named(new QGroupBox(this), QStringLiteral("Frame1"));
    keepRoomWhenHidden(Frame1);
    right->addWidget(Frame1, 0, 0);
    auto* f1 = new QVBoxLayout(Frame1);
    Label1 = named(new QLabel(Frame1), QStringLiteral("Label1"));
    QFont headingFont = Label1->font();
    headingFont.setBold(true);
    Label1->setFont(headingFont);
    f1->addWidget(Label1);

    auto* rows = new QGridLayout;
    for (int j = 0; j < IrKeyActions::IrNumberCount; ++j) {
        const auto i = static_cast<std::size_t>(j);
        Label2[i] = named(new QLabel(QStringLiteral("IR%1").arg(j + 1), Frame1), QStringLiteral("Label2_%1").arg(j));
        Label3[i] = named(new QLabel(Frame1), QStringLiteral("Label3_%1").arg(j));
        Label3[i]->setFrameShape(QFrame::Panel);
        Label3[i]->setFrameShadow(QFrame::Sunken);
        Label3[i]->setMinimumWidth(Label3[i]->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWW")) + 8);
        Label3[i]->setAlignment(Qt::AlignCenter);
        Command1[i] = named(new QPushButton(QStringLiteral("Wissen"), Frame1), QStringLiteral("Command1_%1").arg(j));
        rows->addWidget(Label2[i], j, 0);
        rows->addWidget(Label3[i], j, 1);
        rows->addWidget(Command1[i], j, 2);
        // The module holds eight IR numbers; the window edits the first four.
        const bool shown = j < IrKeyActions::EditableIrNumbers;
        Label2[i]->setVisible(shown);
        Label3[i]->setVisible(shown);
        Command1[i]->setVisible(shown);
    }
    rows->setColumnStretch(3, 1);
    f1->addLayout(rows);

    Frame20 = named(new QGroupBox(Frame1), QStringLiteral("Frame20"));
    keepRoomWhenHidden(Frame20);
    f1->addWidget(Frame20, 1);
    auto* f20 = new QVBoxLayout(Frame20);
    auto* numberLine = new QHBoxLayout;
    Label4 = named(new QLabel(QStringLiteral("IR N°:"), Frame20), QStringLiteral("Label4"));
    Combo1 = named(new QComboBox(Frame20), QStringLiteral("Combo1"));
    numberLine->addWidget(Label4);
    numberLine->addWidget(Combo1);
    numberLine->addStretch();
    Check2 = named(new QCheckBox(Frame20), QStringLiteral("Check2"));
    numberLine->addWidget(Check2);
    f20->addLayout(numberLine);

    Frame7 = new ActionPicker(store_, irPickerOptions(), Frame20);
    keepRoomWhenHidden(Frame7);
    // The audio caption and value list keep their room while hidden, so the
    // zone options and lists stay under the mouse as they appear.
    keepRoomWhenHidden(Frame7->audioLabel());
    keepRoomWhenHidden(Frame7->valueList().box());
    // Their widths do not follow what the lists hold ("SOURCE.." in French),
    // so filling them does not widen the window.
    const std::pair<PickList*, int> audioLists[] = {{&Frame7->zoneList(), 3},
                                                    {&Frame7->functionList(), 9},
                                                    {&Frame7->valueList(), 3}};
    for (const auto& [list, characters] : audioLists) {
        list->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->box()->setMinimumContentsLength(characters);
    }
    Command2 = named(new QPushButton(Frame7), QStringLiteral("Command2"));
    Frame7->addFooterWidget(Command2);
    f20->addWidget(Frame7);
    f20->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Command3 = named(new QPushButton(this), QStringLiteral("Command3"));
    bottom->addWidget(Command3);
    root->addLayout(bottom);

    // Enter belongs to the list being picked from: no button of the window
    // takes it for itself once the focus has passed over it, so Enter in a
    // list never empties a row ("Wissen"), stores or leaves.
    pressNoButtonOnEnter(this);
}

void IrKeyEditor::connectHandlers()
{
    for (int k = 0; k < IrKeyActions::KeyCount; ++k)
        Label5[static_cast<std::size_t>(k)]->onClick = [this, k] { SelectKey(k); };
    for (int j = 0; j < IrKeyActions::IrNumberCount; ++j)
        connect(Command1[static_cast<std::size_t>(j)], &QPushButton::clicked, this, [this, j] { DeleteKeyAction(j); });
    connect(Combo1, &QComboBox::activated, this, [this](int) { PickIrNumber(); });
    connect(Command2, &QPushButton::clicked, this, [this] { StoreKeyAction(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CloseIrKeyEditor(); });
    Frame7->refuseLetterPick = [this] { return refuseOwnAddress(); };
    // The audio and simulation frames replace the temperature frame.
    Frame7->afterTypePick = [this] {
        const auto kind = Frame7->picks().kind;
        if (kind == TargetKind::Audio || kind == TargetKind::Simulation) {
            Frame7->hideTemperaturePickers(false);
            // The frame was shown over the temperature pickers for a moment:
            // the areas that held them ask for their new size.
            for (QWidget* area : Frame7->findChildren<QWidget*>()) area->updateGeometry();
        }
    };
    // The audio caption appears with the zone choice.
    for (QRadioButton* zone : {Frame7->mainZoneOption(), Frame7->secondZoneOption()})
        connect(zone, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Frame7->audioLabel()->show();
        });
}

void IrKeyEditor::LoadIrKeyEditor()
{
    const int l = lang();
    Combo1->clear();
    Combo1->addItems(PickerLists::numbers(1, IrKeyActions::EditableIrNumbers));
    Combo1->setCurrentIndex(-1);
    Frame7->fillLetterAndTypeLists();
    Command2->setText(say(l, "Invoegen", "Ajouter"));
    Command3->setText(say(l, "Verlaten", "Quitter"));
    Label6->setText(say(l, "Druk de gewenste toets in op de afbeelding.(0,1,2..9,AAN/UIT, CH+ of CH-)",
                        "Poussez sur un boutton sur l'image.(0,1,2..9,AAN/UIT, CH+ of CH-)"));
    Frame7->setLoadCaptions();
    Frame20->setTitle(say(l, "IR code wijzigen, max 4 ruimtes.", " Modification code IR"));
    Check2->setText(say(l, "Kopiëren voor alle IR's", "Copie pour toutes IR"));

    // The state of a fresh opening: no key, no IR number, every picker hidden.
    Frame1->hide();
    Frame1->setEnabled(false);
    Label1->hide();
    Frame20->hide();
    Check2->hide();
    Frame7->hide();
    Frame7->letterList().setEnabled(false);
    Frame7->typeLabel()->setEnabled(false);
    Frame7->typeList().setEnabled(false);
    Frame7->hideNumberAndAction();
    Frame7->numberList().setEnabled(false);
    Frame7->actionList().setEnabled(false);
    Frame7->secondCodeList().hide();
    Frame7->hideTemperaturePickers(true);
    Frame7->audioFrame()->hide();
    Frame7->audioLabel()->hide();
    Frame7->valueList().hide();
    Frame7->simulationFrame()->hide();
    Label6->show();
}

void IrKeyEditor::SelectKey(int key)
{
    if (key < 0 || key >= IrKeyActions::KeyCount) return;
    currentKey_ = key;
    Frame1->setEnabled(true);
    Frame1->show();
    Frame20->show();
    Label1->show();
    Label6->hide();
    Label1->setText(IrKeyActions::heading(key, lang()));
    markSelectedKey();
    ShowKeyActions();
}

void IrKeyEditor::markSelectedKey()
{
    for (int k = 0; k < IrKeyActions::KeyCount; ++k) Label5[static_cast<std::size_t>(k)]->setSelected(k == currentKey_);
}

void IrKeyEditor::ShowKeyActions()
{
    if (currentKey_ < 0) return;
    for (int j = 0; j < IrKeyActions::IrNumberCount; ++j)
        Label3[static_cast<std::size_t>(j)]->setText(QString::fromStdString(IrKeyActions::rowText(store_.IrImage,
                                                                                                  currentKey_, j)));
}

void IrKeyEditor::PickIrNumber()
{
    Frame7->show();
    Frame7->letterList().setEnabled(true);
}

bool IrKeyEditor::refuseOwnAddress()
{
    const QString own = ownAddressText();
    if (own.isEmpty() || Frame7->letterList().text() != own) return false;
    // What every letter pick does first: the kind's frames hidden, the type
    // list emptied and open.
    Frame7->audioFrame()->hide();
    Frame7->simulationFrame()->hide();
    Frame7->hideTemperaturePickers(false);
    Frame7->typeList().setEnabled(true);
    Frame7->typeList().setText(QString());
    showMessage(this,
                say(lang(), "IR module kan niet naar zichzelf sturen!", " Module IR est la source et la distination!"));
    Frame7->hide();
    return true;
}

void IrKeyEditor::StoreKeyAction()
{
    if (enableSend) enableSend();
    Check2->hide();
    lastStore_ = IrKeyActions::StoreResult::NothingStored;
    const int irIndex = Combo1->currentIndex();
    if (currentKey_ >= 0 && irIndex >= 0 && irIndex < IrKeyActions::EditableIrNumbers
        && store_.ModuleTypeCode == ModuleType::Ir)
        lastStore_ = IrKeyActions::store(store_.IrImage, currentKey_, irIndex, Frame7->picks(), ownAddressText());
    ShowKeyActions();
}

void IrKeyEditor::DeleteKeyAction(int irIndex)
{
    if (enableSend) enableSend();
    if (currentKey_ >= 0) IrKeyActions::erase(store_.IrImage, currentKey_, irIndex);
    ShowKeyActions();
}

void IrKeyEditor::CloseIrKeyEditor() { accept(); }
