/*
 * Lets the user pick the default data directory from a drive list and a folder list, and stores
 * the choice. Choosing a drive opens its root in the folder list, and each folder change refreshes
 * the path label and the drive shown. Select directory writes the file first and only then updates
 * store_.settings, so a failed write leaves the store unchanged. Default only moves the list to
 * the install folder; it is stored only if Select directory follows.
 */
#include "files/DirectoryChooserDialog.h"

#include "files/DefaultDirectoryFile.h"
#include "files/FileBrowserControls.h"
#include "link/image/ModuleStore.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

DirectoryChooserDialog::DirectoryChooserDialog(ModuleStore& store, InstallFolder installFolder, QWidget* parent)
    : QDialog(parent), store_(store), install_(std::move(installFolder))
{
    setObjectName("Form17");
    setModal(true);
    setWindowTitle(QStringLiteral("Browse directory"));

    Label1 = new QLabel(QStringLiteral("Look in drive:"), this);
    Label1->setObjectName("Label1");
    Drive1 = new DriveList(this);
    Drive1->setObjectName("Drive1");
    Label2 = new QLabel(QStringLiteral("Current Directory:"), this);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Dir1 = new FolderList(this);
    Dir1->setObjectName("Dir1");
    Command1 = new QPushButton(QStringLiteral("Select directory"), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton(QStringLiteral("Default"), this);
    Command3->setObjectName("Command3");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(Label3, 3, 0, 1, 3);
    grid->addWidget(Dir1, 4, 0, 1, 3);
    grid->addWidget(Command3, 5, 0);
    grid->addWidget(Command1, 5, 1);
    grid->addWidget(Command2, 5, 2);
    resize(460, 380);

    // The drive list reports the chosen root; the folder list then opens it.
    connect(Drive1, &DriveList::driveChosen, this, [this](const QString& root) { Dir1->openFolder(root); });
    connect(Dir1, &FolderList::folderChanged, this, &DirectoryChooserDialog::ShowChosenFolder);
    connect(Command1, &QPushButton::clicked, this, &DirectoryChooserDialog::SaveDefaultDirectory);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &DirectoryChooserDialog::SelectInstallFolder);

    // This runs last, so the labels and lists it fills already exist and are connected.
    LoadDirectoryChooser();
}

void DirectoryChooserDialog::LoadDirectoryChooser()
{
    if (!Dir1->openFolder(store_.settings.DefaultDirectory)) {
        // The stored folder is gone: the install folder becomes the default
        // at once, whatever the user does next.
        store_.settings.DefaultDirectory = install_.path();
        DefaultDirectoryFile::write(install_, store_.settings.DefaultDirectory);
        Dir1->openFolder(install_.path());
    }
    // The label and drive then show whichever folder was actually opened.
    ShowChosenFolder();
}

void DirectoryChooserDialog::ShowChosenFolder()
{
    Label3->setText(QDir::toNativeSeparators(Dir1->folder()));
    Drive1->showVolumeOf(Dir1->folder());
}

void DirectoryChooserDialog::SelectInstallFolder()
{
    Dir1->openFolder(install_.path());
    ShowChosenFolder();
}

void DirectoryChooserDialog::SaveDefaultDirectory()
{
    // The path is stored with native separators, for example backslashes on Windows.
    const QString chosen = QDir::toNativeSeparators(Dir1->folder());
    QString error;
    // On failure the dialog stays open with the store unchanged, so the user can choose again or
    // cancel.
    if (!DefaultDirectoryFile::write(install_, chosen, &error)) {
        showMessage(this, QStringLiteral("The default directory could not be stored: %1").arg(error));
        return;
    }
    store_.settings.DefaultDirectory = chosen;
    // Accepting closes the chooser; the calling window then reads the new default from the store.
    accept();
}
