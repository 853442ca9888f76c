/*
 * Builds the modal save window from the shared browser widgets, a name box, a double-clickable
 * name heading and a small new-folder box. Browsing updates the file list, and a clicked file's
 * name fills the name box. The save button turns the folder and typed name into a path through
 * SaveRules and writes it through ModuleFileActions, and the window closes only on success. The
 * new-folder button and the OK button share one grid cell and are swapped by show and hide, while
 * the default button moves between the save and OK buttons.
 */
#include "files/SaveModuleFileDialog.h"

#include "texts/Texts.h"
#include "files/FileBrowserControls.h"
#include "files/FileMessages.h"
#include "files/ModuleFileActions.h"
#include "files/SaveRules.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

SaveModuleFileDialog::SaveModuleFileDialog(ModuleFileActions& actions, QWidget* parent)
    : QDialog(parent), actions_(actions)
{
    setObjectName("Form3");
    setModal(true);

    const ModuleFileBrowser browser = makeModuleFileBrowser(this);
    Label1 = browser.Label1;
    Drive1 = browser.Drive1;
    Dir1 = browser.Dir1;
    File1 = browser.File1;
    // A DoubleClickLabel, so a double-click on the heading can propose a file name.
    Label2 = new DoubleClickLabel(this);
    Label2->setObjectName("Label2");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    Command3 = new QPushButton(this);
    Command3->setObjectName("Command3");
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    Command2 = new QPushButton(QStringLiteral("OK !"), this);
    Command2->setObjectName("Command2");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(File1, 0, 1, 3, 2);
    grid->addWidget(Label2, 3, 0);
    grid->addWidget(Text1, 3, 1, 1, 2);
    grid->addWidget(Text2, 4, 0);
    // The confirm button shares the new-folder button's place.
    grid->addWidget(Command3, 4, 1);
    // Both buttons sit in cell (4,1); LoadSaveDialog, OpenNewFolderBox and CreateNewFolder each
    // show one and hide the other.
    grid->addWidget(Command2, 4, 1);
    grid->addWidget(Command1, 4, 2);
    resize(560, 380);

    connect(Drive1, &DriveList::driveChosen, this, [this](const QString& root) {
        Dir1->openFolder(root);
        // The pattern is set again after opening the drive so the list still shows only .TQ1
        // files.
        File1->setPattern(QStringLiteral("*.TQ1"));
    });
    connect(Dir1, &FolderList::folderChanged, this, [this](const QString& folder) {
        File1->showFolder(folder);
        Drive1->showVolumeOf(folder);
    });
    connect(File1, &QListWidget::itemClicked, this, [this] {
        const QString name = File1->selectedName();
        // A clicked file's name replaces whatever was typed, so an existing file's name can be
        // taken as the target.
        if (!name.isEmpty()) Text1->setText(name);
    });
    connect(Label2, &DoubleClickLabel::doubleClicked, this, &SaveModuleFileDialog::DefaultModuleFileName);
    connect(Command1, &QPushButton::clicked, this, &SaveModuleFileDialog::WriteModuleFile);
    connect(Command3, &QPushButton::clicked, this, &SaveModuleFileDialog::OpenNewFolderBox);
    connect(Command2, &QPushButton::clicked, this, &SaveModuleFileDialog::CreateNewFolder);
    // OK becomes usable only once a folder name is typed; textEdited fires on user typing, not on
    // setText or clear.
    connect(Text2, &QLineEdit::textEdited, this, [this] { Command2->setEnabled(true); });

    LoadSaveDialog();
}

void SaveModuleFileDialog::LoadSaveDialog()
{
    // Fills the file list and drive directly from the start folder instead of waiting for
    // folderChanged.
    Dir1->openFolder(actions_.startFolder());
    File1->showFolder(Dir1->folder());
    Drive1->showVolumeOf(Dir1->folder());
    // Each load starts with both boxes empty, the folder box hidden and OK disabled, so nothing
    // from an earlier use remains.
    Text1->clear();
    Text2->clear();
    Text2->hide();
    Command2->setEnabled(false);
    Command2->hide();
    Command3->show();

    const int lang = actions_.language();
    setWindowTitle(say(lang, "Opslaan", "Sauver"));
    Label1->setText(say(lang, "Opslaan in:", "Sauver ds:"));
    Label2->setText(say(lang, "Bestandsnaam", "Nom fichier"));
    Command1->setText(say(lang, "Bewaren", "Sauver"));
    Command3->setText(say(lang, "Nieuwe folder", "Nouveau dossier"));
    Text2->setPlaceholderText(say(lang, "Naam van de nieuwe folder", "Nom du nouveau dossier"));
}

void SaveModuleFileDialog::WriteModuleFile()
{
    const SaveRules::SavePath target = SaveRules::savePath(Dir1->folder(), Text1->text());
    // A refused name shows the message for its refusal and leaves the window open.
    if (!target.ok()) {
        showMessage(this, FileMessages::badName(actions_.language(), target.refusal));
        return;
    }
    // The window closes only on a successful write; otherwise it stays open with the name kept.
    if (actions_.writeModuleFile(target.path, this)) accept();
}

void SaveModuleFileDialog::DefaultModuleFileName()
{
    // For a kind defaultModuleFileName does not know, the proposal is empty and clears the box.
    Text1->setText(SaveRules::defaultModuleFileName(actions_.store()));
}

void SaveModuleFileDialog::OpenNewFolderBox()
{
    // Swaps the new-folder button for OK in the same cell and opens the name box.
    Text2->show();
    Command3->hide();
    Command2->show();
    // While the box is open, Enter confirms the folder; it must not save a
    // file under whatever the name box holds.
    Command2->setDefault(true);
    Text2->setFocus();
}

void SaveModuleFileDialog::CreateNewFolder()
{
    // A folder that cannot be made (it exists, the name is refused, no
    // rights) is passed over without a word, as the window always did; a
    // name that would reach outside the open folder is not tried.
    const QString name = Text2->text();
    // Before mkdir, only an empty name, the two dot names and a forward slash are excluded;
    // mkdir's result is not checked.
    if (!name.isEmpty() && name != "." && name != ".." && !name.contains(QLatin1Char('/')))
        QDir(Dir1->folder()).mkdir(name);
    // Runs whether or not a folder was made, so the folder list is reread either way.
    Dir1->refresh();
    Command2->setEnabled(false);
    Command2->hide();
    Command3->show();
    Text2->clear();
    Text2->hide();
    // Hands Enter back to the save button now the folder box is closed, undoing the default set in
    // OpenNewFolderBox.
    Command1->setDefault(true);
}
