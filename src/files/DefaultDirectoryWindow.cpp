/*
 * Shows the stored default data directory in a small modal dialog and opens the folder chooser on
 * request. The constructor builds the widgets, wires the buttons and then reads the file. The
 * chooser writes any new choice straight into store_.settings, so after it closes this window only
 * re-reads the store to refresh its label.
 */
#include "files/DefaultDirectoryWindow.h"

#include "files/DefaultDirectoryFile.h"
#include "files/DirectoryChooserDialog.h"
#include "link/image/ModuleStore.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

DefaultDirectoryWindow::DefaultDirectoryWindow(ModuleStore& store, InstallFolder installFolder, QWidget* parent)
    : QDialog(parent), store_(store), install_(std::move(installFolder))
{
    setObjectName("Form16");
    setModal(true);
    setWindowTitle(QStringLiteral("Preferences"));

    Label2 = new QLabel(QStringLiteral("TQ1 Directory:"), this);
    Label2->setObjectName("Label2");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    // Selectable, so the shown path can be copied.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command1 = new QPushButton(QStringLiteral("Browse..."), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    Command3->setObjectName("Command3");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Label1, 1, 0, 1, 2);
    grid->addWidget(Command1, 1, 2);
    grid->addWidget(Command2, 2, 1);
    grid->addWidget(Command3, 2, 2);
    resize(480, 120);

    connect(Command1, &QPushButton::clicked, this, &DefaultDirectoryWindow::ChooseDefaultDirectory);
    // OK and Cancel do the same: a chosen folder is stored by the chooser.
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);

    // This must come after Label1 exists, because reading sets its text.
    ReadDefaultDirectory();
}

void DefaultDirectoryWindow::ReadDefaultDirectory()
{
    // A missing or unreadable file leaves the directory the program holds.
    if (const auto stored = DefaultDirectoryFile::read(install_)) store_.settings.DefaultDirectory = *stored;
    // Only the shown text uses native separators; the stored value keeps its own form.
    Label1->setText(QDir::toNativeSeparators(store_.settings.DefaultDirectory));
}

void DefaultDirectoryWindow::ChooseDefaultDirectory()
{
    DirectoryChooserDialog chooser(store_, install_, this);
    // Whether the chooser was accepted or cancelled, the store holds the current default. That
    // includes the install folder, which the chooser sets when the stored folder is gone.
    chooser.exec();
    Label1->setText(QDir::toNativeSeparators(store_.settings.DefaultDirectory));
}
