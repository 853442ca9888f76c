/*
 * Builds the modal open window from the shared module file browser widgets, a path label and two
 * buttons. Choosing a drive or folder refreshes the file list and label. A single click shows the
 * chosen file's full path. A double-click, Enter or the open button reads the file through
 * ModuleFileActions. The window accepts only when readModuleFile reports success, so after a
 * failed read it stays open for another choice. Texts follow the language held by the actions
 * object.
 */
#include "files/OpenModuleFileDialog.h"

#include "texts/Texts.h"
#include "files/FileBrowserControls.h"
#include "files/FileMessages.h"
#include "files/ModuleFileActions.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

OpenModuleFileDialog::OpenModuleFileDialog(ModuleFileActions& actions, QWidget* parent)
    : QDialog(parent), actions_(actions)
{
    setObjectName("Form2");
    setModal(true);

    const ModuleFileBrowser browser = makeModuleFileBrowser(this);
    Label1 = browser.Label1;
    Drive1 = browser.Drive1;
    Dir1 = browser.Dir1;
    File1 = browser.File1;
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    // As the default button, it lets Enter in the window read the selected file.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Default directory"), this);
    Command2->setObjectName("Command2");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Dir1, 2, 0);
    // The file list spans rows 0..2 of the second column, beside the label, drive and folder
    // lists.
    grid->addWidget(File1, 0, 1, 3, 1);
    grid->addWidget(Label2, 3, 0, 1, 2);
    grid->addWidget(Command2, 4, 0);
    grid->addWidget(Command1, 4, 1);
    resize(560, 380);

    connect(Drive1, &DriveList::driveChosen, this, &OpenModuleFileDialog::SelectOpenDrive);
    connect(Dir1, &FolderList::folderChanged, this, &OpenModuleFileDialog::ShowOpenFolder);
    connect(File1, &QListWidget::itemClicked, this, &OpenModuleFileDialog::ShowChosenModuleFile);
    // A double-click or Enter on a name reads the file directly, the same as the button.
    connect(File1, &QListWidget::itemActivated, this, &OpenModuleFileDialog::ReadModuleFile);
    connect(Command1, &QPushButton::clicked, this, &OpenModuleFileDialog::ReadModuleFile);
    connect(Command2, &QPushButton::clicked, this, &OpenModuleFileDialog::OpenInstallFolder);

    LoadOpenDialog();
}

void OpenModuleFileDialog::LoadOpenDialog()
{
    Dir1->openFolder(actions_.startFolder());
    // Called directly so the file list, drive and label follow the start folder without relying on
    // a signal from openFolder.
    ShowOpenFolder();
    const int lang = actions_.language();
    // say picks the Dutch or French text by the language code; the title and the open button share
    // one text.
    setWindowTitle(say(lang, "Openen", "Ouvrir"));
    Command1->setText(say(lang, "Openen", "Ouvrir"));
    Label1->setText(say(lang, "Zoeken in:", "Ouvrir dans:"));
}

void OpenModuleFileDialog::SelectOpenDrive(const QString& root)
{
    Dir1->openFolder(root);
    Label2->setText(QDir::toNativeSeparators(Dir1->folder()));
    // The pattern is set again after a drive change so the list still shows only .TQ1 files.
    File1->setPattern(QStringLiteral("*.TQ1"));
}

void OpenModuleFileDialog::ShowOpenFolder()
{
    File1->showFolder(Dir1->folder());
    Drive1->showVolumeOf(Dir1->folder());
    Label2->setText(QDir::toNativeSeparators(Dir1->folder()));
}

void OpenModuleFileDialog::ShowChosenModuleFile()
{
    const QString name = File1->selectedName();
    if (name.isEmpty()) return;
    // Joins the current folder and the selected name and shows the result with the platform's
    // separators.
    Label2->setText(QDir::toNativeSeparators(QDir(Dir1->folder()).filePath(name)));
}

void OpenModuleFileDialog::ReadModuleFile()
{
    const QString name = File1->selectedName();
    if (name.isEmpty()) {
        // With nothing selected, a message is shown and the window stays open.
        showMessage(this, FileMessages::noFileChosen(actions_.language()));
        return;
    }
    // The window closes only when the read succeeded; on failure it stays open on the same folder.
    if (actions_.readModuleFile(QDir(Dir1->folder()).filePath(name), this)) accept();
}

void OpenModuleFileDialog::OpenInstallFolder() { Dir1->openFolder(actions_.installFolder().path()); }
