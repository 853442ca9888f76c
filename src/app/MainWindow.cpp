/*
 * Builds the program's main window in code and handles its menus, module kind list, manual viewer
 * and start-up. Widgets get object names, and controls built by the module panels are found by
 * name through control() and findChild, so every such lookup tolerates a widget that is absent.
 * The constructor builds menus and layout, loads the settings into the ModuleStore, then starts a
 * timer that may hand the program over to an upgrade program. Language and COM-port choices are
 * written to settings files, and a language change restarts the program. Opening a manual hides
 * the frames and remembers which were visible; closing restores them.
 */
#include "app/MainWindow.h"

#include "app/FileMenuActions.h"
#include "app/panels/KindIdentityView.h"
#include "app/ProgramSettings.h"
#include "app/panels/ModulePanels.h"
#include "link/image/ModuleKinds.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"
#include "platform/Named.h"
#include "platform/PdfView.h"
#include "platform/ProcessStarter.h"
#include "platform/SettingsFile.h"
#include "texts/Texts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The fixed size of the kind picture box. Larger pictures are scaled down into it, smaller ones
// are shown as they are.
constexpr int PictureWidth = 200;
constexpr int PictureHeight = 240;

}  // namespace

MainWindow::MainWindow(ModuleStore& store, ProcessStarter& process, QWidget* parent)
    : QMainWindow(parent), store_(store), process_(process), install_(InstallFolder::fromEnvironment())
{
    setObjectName("Form1");
    setWindowTitle("Form1");
    setWindowIcon(QIcon(QStringLiteral(":/tqtool.png")));
    buildMenus();
    buildWindow();

    // The 50 ms timer is started only after loadMainWindow, so upgradeHandOver runs once the event
    // loop is running and the settings are loaded.
    Timer13 = named(new QTimer(this), "Timer13");
    Timer13->setInterval(50);
    connect(Timer13, &QTimer::timeout, this, &MainWindow::upgradeHandOver);

    // loadMainWindow needs the menus and widgets built above, because it sets captions, port ticks
    // and list items on them.
    loadMainWindow();
    Timer13->start();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    bestand = named(bar->addMenu("Bestand"), "bestand");
    nieuw = named(bestand->addAction("&Nieuwe module"), "nieuw");
    nieuw->setShortcut(QKeySequence("Ctrl+N"));
    named(bestand->addSeparator(), "lijn3");
    openen = named(bestand->addAction("Module &Openen ..."), "openen");
    openen->setShortcut(QKeySequence("Ctrl+O"));
    named(bestand->addSeparator(), "lijn1");
    Bewaren = named(bestand->addAction("Module Op&slaan"), "Bewaren");
    Bewaren->setShortcut(QKeySequence("Ctrl+S"));
    Bewaren->setEnabled(false);
    Bewaren_als = named(bestand->addAction("Module Opslaan als ..."), "Bewaren_als");
    Bewaren_als->setEnabled(false);
    named(bestand->addSeparator(), "lijn2");
    Einde = named(bestand->addAction("E&xit"), "Einde");
    Einde->setShortcut(QKeySequence("Ctrl+X"));

    taal = named(bar->addMenu("Taal/langue"), "taal");
    frans = named(taal->addAction("&Francais"), "frans");
    ned = named(taal->addAction("&Nederlands"), "ned");
    frans->setCheckable(true);
    ned->setCheckable(true);

    settings = named(bar->addMenu("Settings"), "settings");
    poort = named(settings->addMenu("Com-port"), "poort");
    // These are the addresses of the eight port members, so the loop can fill them; afterwards
    // they are reached through portItem.
    QAction** items[] = {&p1, &p2, &p3, &p4, &p5, &p6, &p7, &p8};
    for (int n = 1; n <= 8; ++n) {
        QAction* item = poort->addAction(QString::number(n));
        item->setObjectName(QStringLiteral("p%1").arg(n));
        item->setCheckable(true);
        *items[n - 1] = item;
        // n is captured by value, so each item selects its own port number.
        connect(item, &QAction::triggered, this, [this, n] { selectComPort(n); });
    }
    named(settings->addSeparator(), "lijn4");
    instellingen = named(settings->addAction("Preferences ..."), "instellingen");

    Info = named(bar->addMenu("Info"), "Info");
    Web = named(Info->addAction(QString::fromLatin1(DefaultWebAddress)), "Web");

    connect(nieuw, &QAction::triggered, this, &MainWindow::newModule);
    // The file items go through FileMenuActions, which builds its file operation object anew on
    // each call.
    connect(openen, &QAction::triggered, this, [this] { showOpenDialog(*this, store_); });
    connect(Bewaren, &QAction::triggered, this, [this] { saveModule(*this, store_); });
    connect(Bewaren_als, &QAction::triggered, this, [this] { saveModuleAs(*this, store_); });
    connect(Einde, &QAction::triggered, this, &MainWindow::exitProgram);
    // Language code 1 is Dutch and 2 is French, as say() takes them throughout this window.
    connect(frans, &QAction::triggered, this, [this] { switchLanguage(2); });
    connect(ned, &QAction::triggered, this, [this] { switchLanguage(1); });
    connect(instellingen, &QAction::triggered, this, [this] { showDefaultDirectory(*this, store_); });
    connect(Web, &QAction::triggered, this, &MainWindow::openWebSite);
}

void MainWindow::buildWindow()
{
    auto* central = named(new QWidget(this), "CentralArea");
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->setSpacing(6);

    // Top band: the close button of the manual lies over "Module:".
    auto* top = new QGridLayout;
    // Label1 and Command6 share grid cell (0, 0). The close button stays hidden except while a
    // manual is open, so it then stands in the label's place.
    Label1 = named(new QLabel("Module:", central), "Label1");
    Command6 = named(new QPushButton("Sluiten", central), "Command6");
    Command6->hide();
    top->addWidget(Label1, 0, 0);
    top->addWidget(Command6, 0, 0);
    Combo1 = named(new QComboBox(central), "Combo1");
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(15);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    top->addWidget(Combo1, 0, 1);
    Label2 = named(new QLabel(central), "Label2");
    // The kind name label stays hidden and empty until showTypeInfo fills it for a chosen kind.
    Label2->setStyleSheet("color: red; font-weight: bold;");
    Label2->hide();
    top->addWidget(Label2, 0, 2);
    // Column 3 takes all spare width, so the label, list and kind name stay packed to the left.
    top->setColumnStretch(3, 1);
    top->setColumnMinimumWidth(0, 90);
    outer->addLayout(top);

    // Work area: the left column (actions, module panels) and the right
    // column (kind frame, master configuration); the manual covers both.
    auto* work = new QGridLayout;
    work->setSpacing(8);
    auto* left = named(new QWidget(central), "LeftColumn");
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    Frame1 = named(new QGroupBox("Actie:", left), "Frame1");
    auto* actions = new QHBoxLayout(Frame1);
    Command1 = named(new QPushButton("Verbinden", Frame1), "Command1");
    Command2 = named(new QPushButton("Versturen", Frame1), "Command2");
    Command2->setEnabled(false);
    for (QPushButton* b : {Command1, Command2}) b->setMinimumSize(120, 32);
    actions->addWidget(Command1);
    actions->addWidget(Command2);
    actions->addStretch(1);
    leftLayout->addWidget(Frame1);
    // The module panels take all remaining height of the left column (stretch 1).
    panels = new ModulePanels(store_, left);
    leftLayout->addWidget(panels, 1);

    auto* right = named(new QWidget(central), "RightColumn");
    kindArea_ = new QVBoxLayout(right);
    kindArea_->setContentsMargins(0, 0, 0, 0);
    Frame3 = named(new QGroupBox(right), "Frame3");
    auto* kind = new QVBoxLayout(Frame3);
    Picture2 = named(new QLabel(Frame3), "Picture2");
    Picture2->setFixedSize(PictureWidth, PictureHeight);
    Picture2->setAlignment(Qt::AlignCenter);
    kind->addWidget(Picture2, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    Command31 = named(new QPushButton("Info KM2714", Frame3), "Command31");
    Command5 = named(new QPushButton("Meer info...", Frame3), "Command5");
    Command19 = named(new QPushButton("KM2734/KM3734", Frame3), "Command19");
    Command32 = named(new QPushButton("Info KM2794", Frame3), "Command32");
    buttons->addWidget(Command31);
    buttons->addWidget(Command5);
    buttons->addWidget(Command19);
    buttons->addWidget(Command32);
    // Of the four buttons only Command5 starts visible; showTypeInfo shows the three sheet buttons
    // only for the dimmer family entry.
    for (QPushButton* b : {Command31, Command19, Command32}) b->hide();
    kind->addLayout(buttons);
    Frame3->hide();
    kindArea_->addWidget(Frame3);
    kindArea_->addStretch(1);

    PDFView1 = named(new PdfView(central), "PDFView1");
    PDFView1->hide();
    PDFView1->setMinimumHeight(420);

    work->addWidget(left, 0, 0);
    work->addWidget(right, 0, 1);
    // The PDF view spans both columns of the same grid row as the work area, so once shown and
    // raised it covers both columns.
    work->addWidget(PDFView1, 0, 0, 1, 2);
    work->setColumnStretch(0, 1);
    work->setColumnMinimumWidth(1, PictureWidth + 40);
    outer->addLayout(work, 1);

    // Status line and progress.
    auto* status = new QHBoxLayout;
    Text1 = named(new QLineEdit(central), "Text1");
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = named(new QProgressBar(central), "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(220);
    ProgressBar1->hide();
    status->addWidget(Text1, 1);
    status->addWidget(ProgressBar1);
    outer->addLayout(status);

    // activated fires only on a user's choice. setKindListText calls showTypeInfo itself for
    // changes made by code.
    connect(Combo1, &QComboBox::activated, this, [this] { showTypeInfo(); });
    connect(Command5, &QPushButton::clicked, this, &MainWindow::showManual);
    connect(Command31, &QPushButton::clicked, this, [this] { showDimmerManual(0); });
    connect(Command32, &QPushButton::clicked, this, [this] { showDimmerManual(1); });
    connect(Command19, &QPushButton::clicked, this, [this] { showDimmerManual(2); });
    connect(Command6, &QPushButton::clicked, this, &MainWindow::closeManual);

    resize(820, 600);
}

// ---------------------------------------------------------------- helpers

int MainWindow::language() const { return store_.settings.LanguageCode; }

QAction* MainWindow::portItem(int n) const
{
    const std::array<QAction*, 8> items{p1, p2, p3, p4, p5, p6, p7, p8};
    // Gives null outside 1..8; the callers in this file loop over 1..8 only.
    return n >= 1 && n <= 8 ? items[n - 1] : nullptr;
}

// Looks the name up among all descendants of the window; null when no widget of that name exists.
QWidget* MainWindow::control(const char* name) const { return findChild<QWidget*>(QLatin1String(name)); }

void MainWindow::enableMenus(bool enabled)
{
    // Both the menu and its entry in the menu bar are switched, so the title is greyed as well as
    // the items.
    for (QMenu* menu : {bestand, taal, settings, Info}) {
        menu->setEnabled(enabled);
        menu->menuAction()->setEnabled(enabled);
    }
    Combo1->setEnabled(enabled);
}

void MainWindow::setStatus(const QString& text) { Text1->setText(text); }

void MainWindow::setKindListText(const QString& entry)
{
    // findText gives -1 for a text not in the list, which clears the selection just as an empty
    // entry does.
    Combo1->setCurrentIndex(entry.isEmpty() ? -1 : Combo1->findText(entry));
    showTypeInfo();
    // The captions kept from the opened file are shown only when the list shows the very entry
    // that file's identity holds.
    if (fileIdentity_ && !entry.isEmpty() && entry == fileIdentity_->combo1Text)
        showKindCaptions(*this, *fileIdentity_);
}

void MainWindow::keepFileIdentity(std::optional<panels::KindIdentity> identity) { fileIdentity_ = std::move(identity); }

// The widget is inserted before the last item of the kind area, the stretch added in buildWindow,
// so placed widgets stay above the spare space.
void MainWindow::placeInKindArea(QWidget* widget) { kindArea_->insertWidget(kindArea_->count() - 1, widget); }

// ---------------------------------------------------------------- start-up

void MainWindow::loadMainWindow()
{
    // The counters, saved frame marks, start-up flags, operation mode and module type start
    // cleared before the settings are read.
    store_.PasCounter = 0;
    SavedFrameVisibility[0] = 0;  // Frame2
    SavedFrameVisibility[1] = 0;  // Frame22
    store_.resetFlagsForStartUp();
    store_.OperationMode = 0;
    store_.ModuleTypeCode = ModuleType::None;

    // Each settings file is read on its own, with a default where it is
    // missing or unreadable, so the window is always set up whole.
    store_.settings = readProgramSettings(install_);
    webAddress_ = readWebAddress(install_);
    // Doubling every "&" keeps Qt from taking the next character as an access key and from hiding
    // the "&" itself.
    Web->setText(QString(webAddress_).replace(u'&', QStringLiteral("&&")));  // no access key

    writeCaptions();
    // Only the stored port's item is ticked; a stored port outside 1..8 leaves all eight unticked.
    for (int n = 1; n <= 8; ++n) portItem(n)->setChecked(store_.settings.ComPort == n);
    fillLists();
    tickLanguage();
}

void MainWindow::writeCaptions()
{
    const int lang = language();
    setWindowTitle(mainTitle());
    Frame1->setTitle(say(lang, "Actie:", "Action:"));
    Command1->setText(say(lang, "Verbinden", "Connecter"));
    Command2->setText(say(lang, "Versturen", "Envoyer"));
    if (auto* frame2 = findChild<QGroupBox*>("Frame2"))
        frame2->setTitle(say(lang, "Module gegevens:", "Données module:"));
    if (auto* label4 = findChild<QLabel*>("Label4")) label4->setText(say(lang, "Adres module:", "Adresse module:"));
    // The menu texts are only replaced for French; for any other code they keep the Dutch texts
    // given in buildMenus.
    if (lang == 2) {
        bestand->setTitle("Fichier");
        nieuw->setText("Nouveau module");
        Bewaren->setText("Sauver module");
        Einde->setText("Exit");
        openen->setText("Ouvrir module ...");
        Bewaren_als->setText("Sauver module dans ...");
    }
    const QString hint = say(lang, "Zie 'Meer info' voor tolerantiewaardes.",
                             "Voir 'Plus de données' pour valeurs tolérance.");
    // The hint goes only to those of the two named controls that exist at this moment.
    for (const char* name : {"Label39", "Combo37"}) {
        if (QWidget* w = control(name)) w->setToolTip(hint);
    }
}

void MainWindow::fillLists()
{
    QStringList letters;
    // The letter lists hold the 18 letters A..R.
    for (char c = 'A'; c <= 'R'; ++c) letters << QString(QChar(c));
    auto numbers = [](int from, int to) {
        QStringList list;
        for (int i = from; i <= to; ++i) list << QString::number(i);
        return list;
    };
    const struct {
        const char* name;
        QStringList items;
    } lists[] = {
        {"Combo2", letters},  {"Combo5", letters},        {"Combo4", numbers(1, 12)},   {"Combo3", letters},
        {"Combo35", letters}, {"Combo36", numbers(1, 8)}, {"Combo37", numbers(2, 255)},
    };
    // A list whose combo box does not exist is skipped. Each existing one is emptied, filled and
    // left without a selection.
    for (const auto& list : lists) {
        if (auto* combo = findChild<QComboBox*>(QLatin1String(list.name))) {
            combo->clear();
            combo->addItems(list.items);
            combo->setCurrentIndex(-1);
        }
    }
    Combo1->clear();
    // The kind list follows the order of ModuleKinds; findModuleKind later looks entries up by
    // this same text.
    for (const ModuleKind& kind : ModuleKinds) Combo1->addItem(QLatin1String(kind.entry));
    Combo1->setCurrentIndex(-1);
}

void MainWindow::tickLanguage()
{
    ned->setChecked(language() == 1);
    frans->setChecked(language() == 2);
}

void MainWindow::upgradeHandOver()
{
    // The timer is stopped first, so the hand-over is tried only once per start.
    Timer13->stop();
    // Each step needs the one before: the upgrade program must exist and start, and the upgrade
    // file must be written, before this program ends. Any failure leaves the program running.
    if (!install_.contains(SettingsFiles::UpgradeProgram)) return;
    if (!process_.startDetached(install_.filePath(SettingsFiles::UpgradeProgram), {})) return;
    if (!writeSettingsFile(install_.filePath(SettingsFiles::Upgrade), encodeSettingsText("1"))) return;
    process_.endProgram();
}

// ---------------------------------------------------------------- menus

void MainWindow::newModule()
{
    keepFileIdentity(std::nullopt);
    store_.AlarmImage.set(123, Cell::empty());
    store_.ModuleTypeCode = ModuleType::None;
    store_.ReceiveLine.clear();
    store_.ModuleFileHoldsImage = false;  // the image is no file's any more

    // The panel is reset before the other controls, so the window shows the empty module state.
    clearModulePanel();
    Text1->clear();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Combo1->setCurrentIndex(-1);
    Label2->clear();
    Frame3->hide();
    Bewaren->setEnabled(false);
    Bewaren_als->setEnabled(false);
    setWindowTitle(mainTitle());
    store_.changed.DisplayNr1Changed = 0;
    store_.changed.DisplayNr2Changed = 0;
    store_.loaded.DisplayNr1Loaded = 0;
    store_.loaded.DisplayNr2Loaded = 0;
    store_.loaded.WeekdayNamesLoaded = 0;
    store_.changed.WeekdayNamesChanged = 0;
}

void MainWindow::clearModulePanel()
{
    if (QWidget* w = control("Frame2")) w->show();
    for (const char* name : {"Frame22", "Frame4", "Frame5"}) {
        if (QWidget* w = control(name)) w->hide();
    }
    // Command9, Command10 and Command11 are in both lists: they are hidden, and any strike-out
    // they carry is removed.
    for (const char* name : {"Command7", "Command8", "Command9", "Command10", "Command11", "Command12", "Command20"}) {
        if (QWidget* w = control(name)) w->hide();
    }
    for (const char* name : {"Command9", "Command10", "Command11"}) {
        if (QWidget* w = control(name)) {
            QFont font = w->font();
            font.setStrikeOut(false);
            w->setFont(font);
        }
    }
    if (auto* combo2 = findChild<QComboBox*>("Combo2")) {
        // An editable combo box keeps typed text apart from its selection, so the typed text is
        // cleared as well.
        if (combo2->isEditable()) combo2->setEditText(QString());
        combo2->setCurrentIndex(-1);
        combo2->show();
        // The address list is left visible but disabled.
        combo2->setEnabled(false);
    }
    for (const char* name : {"Line2", "Line3", "Label4"}) {
        if (QWidget* w = control(name)) w->show();
    }
    if (QWidget* w = control("Label5")) w->hide();
    if (QWidget* w = control("Frame11")) w->hide();
}

void MainWindow::exitProgram() { process_.endProgram(); }

void MainWindow::switchLanguage(int languageCode)
{
    // The tick marks stay as the start-up set them: a change takes effect
    // in the new instance.
    tickLanguage();
    // The current language is kept for the error messages and for restoring the store when the
    // restart fails.
    const int previous = language();
    QString error;
    // The new code is written first; if that fails nothing else changes, and the message is in the
    // current language.
    if (!writeSettingsFile(install_.filePath(SettingsFiles::Language), encodeSettingsNumber(languageCode), &error)) {
        showMessage(this,
                    say(previous, "De taal kon niet bewaard worden: ", "La langue n'a pas pu être sauvée: ") + error);
        return;
    }
    store_.settings.LanguageCode = languageCode;
    // A new instance of the same executable is started before this one ends. When the start fails,
    // the store goes back to the old code, but the language file already holds the new one.
    if (!process_.startDetached(QCoreApplication::applicationFilePath(), {})) {
        store_.settings.LanguageCode = previous;
        showMessage(this, say(previous, "Het programma kon niet herstarten. Start het opnieuw om de taal te wijzigen.",
                              "Le programme n'a pas pu redémarrer. Redémarrez-le pour changer la langue."));
        return;
    }
    process_.endProgram();
}

void MainWindow::selectComPort(int n)
{
    // Listeners are told of the port before it is saved. A failed write still leaves the new port
    // ticked and in the store.
    emit comPortSelected(n);
    for (int i = 1; i <= 8; ++i) portItem(i)->setChecked(i == n);
    store_.settings.ComPort = n;
    QString error;
    if (!writeSettingsFile(install_.filePath(SettingsFiles::Port), encodeSettingsText(QString::number(n)), &error)) {
        showMessage(this,
                    say(language(), "De COM-poort kon niet bewaard worden: ", "Le port COM n'a pas pu être sauvé: ")
                        + error);
    }
}

void MainWindow::openWebSite()
{
    const int lang = language();
    // Nothing happens for a language code other than 1 or 2.
    if (lang != 1 && lang != 2) return;
    // fromUserInput also accepts an address without a scheme, such as a bare host name.
    const QUrl url = QUrl::fromUserInput(webAddress_);
    if (!url.isValid() || !process_.openUrl(url)) {
        showMessage(this,
                    say(lang, "De webbrowser kon niet gestart worden.", "Le navigateur web n'a pas pu être démarré."));
    }
}

// ---------------------------------------------------------------- kind list

void MainWindow::showTypeInfo()
{
    // Index -1 counts as no selection, even if currentText still holds text.
    const QString entry = Combo1->currentIndex() < 0 ? QString() : Combo1->currentText();
    if (entry.isEmpty()) {
        Frame3->hide();
        Label2->clear();
        return;
    }
    // The master's configuration frame goes first, so that the window never
    // has to hold both frames (it would grow for them).
    if (QWidget* w = control("Frame11")) w->hide();
    Frame3->show();
    const ModuleKind* kind = findModuleKind(entry);
    const int lang = language();
    // An entry missing from ModuleKinds, or a language other than 1 or 2, leaves Frame3 shown with
    // its previous contents.
    if (!kind || (lang != 1 && lang != 2)) return;

    Label2->setText(say(lang, kind->nameNl, kind->nameFr));
    Label2->show();

    // A missing or unreadable picture empties the picture box; the rest of
    // the kind's information is shown all the same.
    QPixmap picture(install_.filePath(QLatin1String(kind->picture)));
    if (picture.isNull()) {
        Picture2->clear();
    } else {
        // Only larger pictures are scaled, keeping their proportions: 400 by 240 becomes 200 by
        // 120.
        if (picture.width() > PictureWidth || picture.height() > PictureHeight) {
            picture = picture.scaled(PictureWidth, PictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        Picture2->setPixmap(picture);
    }

    Frame3->setTitle(say(lang, kind->captionNl, kind->captionFr));
    // The dimmer family entry shows its three sheet buttons instead of Command5; every other entry
    // hides them.
    const bool dimmer = entry == QLatin1String(DimmerFamilyEntry);
    if (dimmer) {
        Command5->hide();
        Command31->setText(QLatin1String(DimmerSheets[0].caption));
        Command32->setText(QLatin1String(DimmerSheets[1].caption));
        Command19->setText(QLatin1String(DimmerSheets[2].caption));
    } else {
        Command5->setText(say(lang, "Meer info...", "Plus de données..."));
        Command5->show();
    }
    Command31->setVisible(dimmer);
    Command32->setVisible(dimmer);
    Command19->setVisible(dimmer);
}

// ---------------------------------------------------------------- manuals

void MainWindow::showManual()
{
    const QString entry = Combo1->currentIndex() < 0 ? QString() : Combo1->currentText();
    const ModuleKind* kind = findModuleKind(entry);
    const int lang = language();
    QString file;
    // An empty Dutch manual name means the kind has no manual, and the file name stays empty.
    if (kind && kind->manualNl[0] != '\0' && (lang == 1 || lang == 2)) {
        file = QLatin1String(lang == 1 ? kind->manualNl : kind->manualFr);
    }
    openManualFile(file);
}

void MainWindow::showDimmerManual(int sheet)
{
    const QString entry = Combo1->currentIndex() < 0 ? QString() : Combo1->currentText();
    const int lang = language();
    QString file;
    // The sheet index must lie within DimmerSheets, and the list must show the dimmer family
    // entry.
    if (sheet >= 0 && sheet < int(DimmerSheets.size()) && entry == QLatin1String(DimmerFamilyEntry)
        && (lang == 1 || lang == 2)) {
        file = QLatin1String(lang == 1 ? DimmerSheets[sheet].fileNl : DimmerSheets[sheet].fileFr);
    }
    openManualFile(file);
}

void MainWindow::openManualFile(const QString& fileName)
{
    const int lang = language();
    // The kind list is locked while the manual is open; closeManual unlocks it.
    Combo1->setEnabled(false);
    if (lang == 1 || lang == 2) Command6->setText(say(lang, "Sluiten", "Fermer"));
    Command6->show();
    Command6->raise();

    // With an empty file name no viewer opens, but the close button is shown and the frames are
    // hidden all the same, so closeManual can restore them.
    if (!fileName.isEmpty()) {
        PDFView1->show();
        PDFView1->raise();
        // Manual file names are taken relative to the install folder.
        PDFView1->setPath(install_.filePath(fileName));
        if (!PDFView1->openPdf()) {
            // Back to the kind view before the message, so that the box
            // does not stand over an empty viewer.
            Command6->hide();
            PDFView1->hide();
            Combo1->setEnabled(true);
            showMessage(this, QStringLiteral("handleiding nog niet beschikbaar"));
            return;
        }
    }

    const char* frames[] = {"Frame2", "Frame22", "Frame4", "Frame5"};
    // The marks must be taken before the frames are hidden below. Each mark stays 1 until
    // closeManual restores that frame, so a second opening keeps the earlier marks.
    for (int i = 0; i < 4; ++i) {
        QWidget* frame = control(frames[i]);
        // isVisibleTo(this) judges visibility within the window, so the answer does not depend on
        // whether the window itself is on screen.
        if (frame && frame->isVisibleTo(this)) SavedFrameVisibility[i] = 1;
    }
    // Frame1 and Frame3 are hidden as well but not marked: closeManual always shows Frame1, and
    // shows Frame3 only while a kind is selected.
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame22", "Frame5"}) {
        if (QWidget* w = control(name)) w->hide();
    }
}

void MainWindow::closeManual()
{
    Combo1->setEnabled(true);
    Command6->hide();
    PDFView1->hide();
    const char* frames[] = {"Frame2", "Frame22", "Frame4", "Frame5"};
    for (int i = 0; i < 4; ++i) {
        // Each restored frame's mark goes back to 0, so a later close does not show it again.
        if (SavedFrameVisibility[i] == 1) {
            if (QWidget* frame = control(frames[i])) frame->show();
            SavedFrameVisibility[i] = 0;
        }
    }
    Frame1->show();
    if (Combo1->currentIndex() >= 0) Frame3->show();
}
