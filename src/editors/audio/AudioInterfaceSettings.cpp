/*
 * Runs a modal window (Form14) that edits AudioImage: the number of zones and of sources, the
 * gain, and for a chosen zone its default source, volumes, loudness and surround. The constructor
 * builds the controls, connects the handlers and then fills them from the image. A pick in a
 * PickList stores that entry's position into a cell. Typing into a list is undone by showing the
 * stored text again, except in the zone list, where typing drops the zone choice. Zone controls
 * can be used only while a zone is chosen, and selectedZone decides which cells are written. Every
 * way of closing goes through CloseAudioSettings.
 */
#include "editors/audio/AudioInterfaceSettings.h"

#include "editors/audio/AudioSettings.h"
#include "editors/pickers/PickList.h"
#include "editors/pickers/PickerLists.h"
#include "link/image/ModuleStore.h"
#include "platform/Named.h"
#include "texts/Texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace A = AudioSettings;

namespace {

}  // namespace

// The handlers are connected before LoadAudioSettings runs, so boxes set while loading run their
// handlers too.
AudioInterfaceSettings::AudioInterfaceSettings(ModuleStore& store, QWidget* parent) : QDialog(parent), store_(store)
{
    setObjectName(QStringLiteral("Form14"));
    setModal(true);
    buildWindow();
    connectHandlers();
    LoadAudioSettings();
}

AudioInterfaceSettings::~AudioInterfaceSettings() = default;

int AudioInterfaceSettings::lang() const { return store_.settings.LanguageCode; }

// -1 while the zone list shows no text, otherwise the entry's position: the first listed number,
// "1", is position 0.
int AudioInterfaceSettings::selectedZone() const { return Combo3->text().isEmpty() ? -1 : Combo3->position(); }

// Surround is read from the box, not from the image.
bool AudioInterfaceSettings::surroundOn() const { return Check2->isChecked(); }

void AudioInterfaceSettings::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    Frame1 = named(new QGroupBox(this), "Frame1");
    root->addWidget(Frame1);
    auto* f1 = new QVBoxLayout(Frame1);

    Frame2 = named(new QGroupBox(Frame1), "Frame2");
    f1->addWidget(Frame2);
    auto* general = new QGridLayout(Frame2);
    Label1 = named(new QLabel(Frame2), "Label1");
    Label2 = named(new QLabel(Frame2), "Label2");
    Label6 = named(new QLabel(Frame2), "Label6");
    Combo1 = std::make_unique<PickList>(Frame2, QStringLiteral("Combo1"));
    Combo2 = std::make_unique<PickList>(Frame2, QStringLiteral("Combo2"));
    Combo6 = std::make_unique<PickList>(Frame2, QStringLiteral("Combo6"));
    general->addWidget(Label1, 0, 0);
    general->addWidget(Combo1->box(), 0, 1);
    general->addWidget(Label2, 1, 0);
    general->addWidget(Combo2->box(), 1, 1);
    general->addWidget(Label6, 1, 2, Qt::AlignRight);
    general->addWidget(Combo6->box(), 1, 3);
    general->setColumnStretch(4, 1);

    Frame3 = named(new QGroupBox(Frame1), "Frame3");
    f1->addWidget(Frame3);
    auto* zone = new QGridLayout(Frame3);
    Label3 = named(new QLabel(Frame3), "Label3");
    Combo3 = std::make_unique<PickList>(Frame3, QStringLiteral("Combo3"));
    zone->addWidget(Label3, 0, 0);
    zone->addWidget(Combo3->box(), 0, 1);
    // Check2 and Label9 take turns in the same place.
    Check2 = named(new QCheckBox(QStringLiteral("Surround"), Frame3), "Check2");
    Label9 = named(new QLabel(QStringLiteral("Used for surround"), Frame3), "Label9");
    zone->addWidget(Check2, 0, 2, 1, 2);
    zone->addWidget(Label9, 0, 2, 1, 2);
    Label4 = named(new QLabel(Frame3), "Label4");
    Combo4 = std::make_unique<PickList>(Frame3, QStringLiteral("Combo4"));
    zone->addWidget(Label4, 1, 0);
    zone->addWidget(Combo4->box(), 1, 1);
    Label8 = named(new QLabel(QStringLiteral("Loudness"), Frame3), "Label8");
    Check1 = named(new QCheckBox(Frame3), "Check1");
    zone->addWidget(Label8, 1, 2);
    zone->addWidget(Check1, 1, 3);

    // The main and secondary zone frames sit side by side in the zone frame's third row.
    Frame5 = named(new QGroupBox(Frame3), "Frame5");
    auto* f5 = new QHBoxLayout(Frame5);
    Label5 = named(new QLabel(Frame5), "Label5");
    Combo5 = std::make_unique<PickList>(Frame5, QStringLiteral("Combo5"));
    f5->addWidget(Label5);
    f5->addWidget(Combo5->box());
    Frame4 = named(new QGroupBox(Frame3), "Frame4");
    auto* f4 = new QHBoxLayout(Frame4);
    Label7 = named(new QLabel(Frame4), "Label7");
    Combo7 = std::make_unique<PickList>(Frame4, QStringLiteral("Combo7"));
    f4->addWidget(Label7);
    f4->addWidget(Combo7->box());
    zone->addWidget(Frame5, 2, 0, 1, 2);
    zone->addWidget(Frame4, 2, 2, 1, 2);
    zone->setColumnStretch(4, 1);

    // The boxes hold numbers up to 16, "#" for a count not set.
    for (PickList* box :
         {Combo1.get(), Combo2.get(), Combo3.get(), Combo4.get(), Combo5.get(), Combo6.get(), Combo7.get()}) {
        // Each list stays wide enough for three characters, whatever its entries.
        box->box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->box()->setMinimumContentsLength(3);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Command1 = named(new QPushButton(this), "Command1");
    bottom->addWidget(Command1);
    root->addLayout(bottom);
    // Enter belongs to the list being picked from: it does not leave.
    Command1->setAutoDefault(false);
}

void AudioInterfaceSettings::connectHandlers()
{
    // Each pick calls a handler that stores the picked position.
    Combo1->onPick = [this] { PickZoneCount(); };
    Combo2->onPick = [this] { PickSourceCount(); };
    Combo3->onPick = [this] { SelectAudioZone(); };
    Combo4->onPick = [this] { PickDefaultSource(); };
    Combo5->onPick = [this] { PickDefaultVolume(); };
    Combo6->onPick = [this] { PickGain(); };
    Combo7->onPick = [this] { PickSecondaryVolume(); };

    // Typed text is undone: the box shows its stored text again.
    Combo1->onTextChange = [this] { Combo1->setText(A::zoneCountText(store_.AudioImage)); };
    Combo2->onTextChange = [this] { Combo2->setText(A::sourceCountText(store_.AudioImage)); };
    // With no zone chosen the cell is negative, and showZoneText leaves the list as it is.
    Combo4->onTextChange = [this] { showZoneText(*Combo4, A::defaultSourceCell(selectedZone())); };
    Combo5->onTextChange = [this] { showZoneText(*Combo5, A::defaultVolumeCell(selectedZone())); };
    Combo7->onTextChange = [this] { showZoneText(*Combo7, A::secondaryVolumeCell(selectedZone())); };
    Combo6->onTextChange = [this] {
        // While the source count shows "#", the gain list is not restored.
        if (Combo2->text() != QLatin1String("#"))
            Combo6->setText(A::valueText(store_.AudioImage, A::gainCell(store_.AudioImage)));
    };
    // Typing into the zone list does not restore it: the zone choice and every zone field are
    // emptied.
    Combo3->onTextChange = [this] { ClearZoneSelection(); };

    // A check box's handler runs whenever its state changes, by the user or
    // by the program.
    connect(Check1, &QCheckBox::toggled, this, [this](bool) { StoreLoudness(); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool) { ToggleSurround(); });
    connect(Command1, &QPushButton::clicked, this, [this] { CloseAudioSettings(); });
}

// Fills the list with the numbers 1 to count, e.g. count 4 gives 1, 2, 3 and 4.
void AudioInterfaceSettings::fillNumbers(PickList& box, int count) { box.fill(PickerLists::numbers(1, count)); }

void AudioInterfaceSettings::showZoneText(PickList& box, int cell)
{
    if (cell < 0) return;  // no zone selected
    box.setText(A::valueText(store_.AudioImage, cell));
}

void AudioInterfaceSettings::enableZoneControls(bool enabled)
{
    // These are the controls that only work with a zone chosen. The surround box and Label9 are
    // shown or hidden instead.
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Combo4->box(), Frame5, Label5, Combo5->box(), Frame4,
                                                      Label7, Combo7->box(), Label8, Check1})
        w->setEnabled(enabled);
}

void AudioInterfaceSettings::LoadAudioSettings()
{
    const int l = lang();
    const Table& audio = store_.AudioImage;
    Frame1->setTitle(say(l, "Audio instellingen:", "Instellen audio:"));
    Frame2->setTitle(say(l, "Algemeen:", "Général:"));
    Label1->setText(say(l, "Aantal zone's", "Nombre de zone"));
    Label2->setText(say(l, "Aantal bronnen", "Nombre de sources"));
    Label6->setText(QStringLiteral("Gain"));
    Frame3->setTitle(say(l, "Instellingen:", "Instellen:"));
    Label3->setText(QStringLiteral("Zone"));
    Label4->setText(say(l, "Default bron", "Source default"));
    Frame5->setTitle(say(l, "Hoofdzone", "Zone principale"));
    Label5->setText(say(l, "Default volume", "Volume default"));
    Frame4->setTitle(say(l, "Nevenzone", "Zone secondaire"));
    Label7->setText(say(l, "Default volume", "Volume default"));
    Command1->setText(say(l, "Verlaten", "Quitter"));
    // The surround box and its note stay hidden until a zone is chosen.
    Check2->hide();
    Label9->hide();

    enableZoneControls(false);
    // Unticking runs StoreLoudness, which stores nothing here if no zone is chosen.
    Check1->setChecked(false);

    fillNumbers(*Combo1, A::MaxZones);
    Combo3->clearItems();
    Combo1->setText(A::zoneCountText(audio));
    // One more entry than zoneCount gives, which matches PickZoneCount storing zones - 1.
    if (const auto zones = A::zoneCount(audio)) fillNumbers(*Combo3, *zones + 1);

    fillNumbers(*Combo2, A::MaxSources);
    Combo4->clearItems();
    Combo2->setText(A::sourceCountText(audio));
    if (const auto sources = A::sourceCount(audio)) fillNumbers(*Combo4, *sources + 1);

    // The volume and gain lists hold 1 to 16.
    fillNumbers(*Combo5, 16);
    fillNumbers(*Combo6, 16);
    Combo6->setText(A::valueText(audio, A::gainCell(audio)));
    fillNumbers(*Combo7, 16);
}

void AudioInterfaceSettings::PickZoneCount()
{
    // With nothing picked the position is -1, so zones is 0 and nothing is stored. The third entry
    // gives position 2: 3 zones, and 2 is stored.
    const int zones = Combo1->position() + 1;
    if (zones < 1) return;
    store_.AudioImage.set(A::ZoneCountCell, Cell(zones - 1));
    fillNumbers(*Combo3, zones);
    // A new zone count drops the zone choice. The zone fields are emptied and locked, because
    // their cells are those of the previous zone.
    Combo3->setText(QString());
    enableZoneControls(false);
    Check1->setChecked(false);  // no zone selected: nothing is stored
    Combo4->setText(QString());
    Combo5->setText(QString());
    Combo7->setText(QString());
}

void AudioInterfaceSettings::PickSourceCount()
{
    const int sources = Combo2->position() + 1;
    if (sources < 1) return;
    Table& audio = store_.AudioImage;
    audio.set(A::SourceCountCell, Cell(sources - 1));
    fillNumbers(*Combo4, sources);
    // A chosen zone's default source is shown again in the refilled list.
    if (selectedZone() >= 0) Combo4->setText(A::valueText(audio, A::defaultSourceCell(selectedZone())));
    // The gain cell is found from the image, so it is looked up again after the source count
    // changes.
    Combo6->setText(A::valueText(audio, A::gainCell(audio)));
}

void AudioInterfaceSettings::SelectAudioZone()
{
    Label9->hide();
    const QString zones = Combo1->text();
    // Without a zone count (empty or "#") no zone is chosen and the zone controls stay locked.
    if (zones.isEmpty() || zones == QLatin1String("#")) return;
    const int z = selectedZone();
    if (z < 0) return;
    const Table& audio = store_.AudioImage;
    enableZoneControls(true);
    // The surround box is shown only for the first zone. The note shows for zones 1 and 2 while
    // surround is on.
    Check2->setVisible(z == 0);
    Label9->setVisible(surroundOn() && (z == 1 || z == 2));
    Combo4->setText(A::valueText(audio, A::defaultSourceCell(z)));
    Combo5->setText(A::valueText(audio, A::defaultVolumeCell(z)));
    Combo7->setText(A::valueText(audio, A::secondaryVolumeCell(z)));
    // As a user's tick: a change of state is stored as the zone's loudness.
    Check1->setChecked(audio.at(A::loudnessCell(z)) == 1);
    // With surround on, the first zone's default source is set to 0 (shown as "1") and its list is
    // locked.
    if (surroundOn() && z == 0) {
        store_.AudioImage.set(A::defaultSourceCell(0), Cell(0));
        Combo4->setText(QStringLiteral("1"));
        Combo4->setEnabled(false);
    }
    // With surround on, zones 1 and 2 lose their source and secondary-zone controls again, right
    // after being enabled above.
    if (surroundOn() && (z == 1 || z == 2)) {
        for (QWidget* w : std::initializer_list<QWidget*>{Combo4->box(), Label4, Combo5->box(), Label5, Frame4, Label7,
                                                          Combo7->box()})
            w->setEnabled(false);
    }
}

void AudioInterfaceSettings::PickDefaultSource()
{
    const int z = selectedZone();
    if (z < 0 || Combo4->position() < 0) return;
    // The position is stored as is: entry "1" writes 0.
    store_.AudioImage.set(A::defaultSourceCell(z), Cell(Combo4->position()));
}

void AudioInterfaceSettings::PickDefaultVolume()
{
    const int z = selectedZone();
    if (z < 0 || Combo5->position() < 0) return;
    // The surround state goes along, so AudioSettings decides how the volume is stored.
    A::storeDefaultVolume(store_.AudioImage, z, Combo5->position(), surroundOn());
}

void AudioInterfaceSettings::PickSecondaryVolume()
{
    const int z = selectedZone();
    if (z < 0 || Combo7->position() < 0) return;
    store_.AudioImage.set(A::secondaryVolumeCell(z), Cell(Combo7->position()));
}

void AudioInterfaceSettings::PickGain()
{
    const int cell = A::gainCell(store_.AudioImage);
    if (cell < 0 || Combo6->position() < 0) return;  // the number of sources is not set
    store_.AudioImage.set(cell, Cell(Combo6->position()));
}

void AudioInterfaceSettings::StoreLoudness()
{
    const int z = selectedZone();
    if (z < 0) return;
    // 1 when ticked, 0 when not. This also runs when the program changes the box, e.g. on choosing
    // a zone.
    store_.AudioImage.set(A::loudnessCell(z), Cell(Check1->isChecked() ? 1 : 0));
}

void AudioInterfaceSettings::ToggleSurround()
{
    // Unticked: the surround flag is cleared and the default source list can be used again.
    if (!surroundOn()) {
        store_.AudioImage.set(A::SurroundFlagCell, Cell(0));
        Combo4->setEnabled(true);
        Label4->setEnabled(true);
        return;
    }
    // Ticked: applySurround writes the surround settings into the image, and the default source
    // list shows "1" and is locked.
    A::applySurround(store_.AudioImage);
    Combo4->setText(QStringLiteral("1"));
    Combo4->setEnabled(false);
    Label4->setEnabled(false);
}

void AudioInterfaceSettings::ClearZoneSelection()
{
    Combo3->setText(QString());
    Combo4->setText(QString());
    Combo5->setText(QString());
    Combo7->setText(QString());
    enableZoneControls(false);
    Check1->setChecked(false);  // no zone selected: nothing is stored
}

void AudioInterfaceSettings::CloseAudioSettings()
{
    // The send button is enabled only if the window was given a callback for it.
    if (enableSend) enableSend();
    accept();
}

// Escape and other rejects close the same way, so the send button is still enabled and the dialog
// is accepted.
void AudioInterfaceSettings::reject() { CloseAudioSettings(); }

void AudioInterfaceSettings::closeEvent(QCloseEvent* event)
{
    // The close event is ignored and accept() closes the window instead, so closing from the title
    // bar takes the same path.
    event->ignore();
    CloseAudioSettings();
}
