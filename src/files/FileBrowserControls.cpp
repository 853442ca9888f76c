/*
 * Provides the list widgets of the module file windows: a combo box of mounted volume roots, a
 * folder list that walks the tree when an entry is activated, a file list filtered by a
 * case-insensitive wildcard, a label that signals double-clicks, and a factory that builds the
 * shared set. DriveList hands out a volume root through driveChosen, and FolderList hands out a
 * cleaned absolute folder through folderChanged. These are the kinds of path that
 * FolderList::openFolder and ModuleFileList::showFolder take. Each list keeps its own folder or
 * pattern and rebuilds its items from disk on every change.
 */
#include "files/FileBrowserControls.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

// --- DriveList ---

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    refresh();
    // activated fires only when a user picks an item, so refresh and showVolumeOf never emit
    // driveChosen when they change the items from code. An item with no root stored is ignored.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString root = itemData(index).toString();
        if (!root.isEmpty()) emit driveChosen(root);
    });
}

void DriveList::refresh()
{
    QStringList roots;
    // Only volumes that are valid and ready are listed; removeDuplicates then shows two mounts of
    // one root once, and the roots are sorted by path.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());
    // The combo box's signals are blocked while it is emptied and refilled, so listeners do not
    // see the passing index changes.
    const QSignalBlocker block(this);
    clear();
    for (const QString& root : roots) addItem(root, root);
}

void DriveList::showVolumeOf(const QString& folder)
{
    // A volume missing from the list, for instance one mounted since the last refresh, is added at
    // the end so it can still be shown. An empty root leaves the index at -1, which clears the
    // shown item.
    const QString root = QStorageInfo(folder).rootPath();
    int index = findData(root);
    if (index < 0 && !root.isEmpty()) {
        addItem(root, root);
        index = count() - 1;
    }
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

// --- FolderList ---

namespace {
const QString ParentEntry = QStringLiteral("..");
constexpr int OpenFolderHeading = 1;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(icon, icon));
    connect(this, &QListWidget::itemActivated, this, &FolderList::openEntry);
}

// A path is refused unless it is a folder that can be read and entered, so a failed open keeps the
// old folder and list. The list is rebuilt even when the folder stays the same, but folderChanged
// fires only on a real change.
bool FolderList::openFolder(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    // cleanPath makes "/a/b/../c" and "/a/c" compare equal, so reopening the same folder by
    // another spelling emits nothing.
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = clean != folder_;
    folder_ = clean;
    refresh();
    if (changed) emit folderChanged(folder_);
    return true;
}

void FolderList::refresh()
{
    clear();
    if (folder_.isEmpty()) return;
    QDir dir(folder_);
    // The open folder heads the list, as the folder lists of other programs
    // show where they stand; it is a heading, not an entry to pick.
    auto* heading = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                        QDir::toNativeSeparators(folder_), this);
    // The heading is enabled but not selectable, and it is marked in UserRole so openEntry can
    // ignore it.
    heading->setFlags(Qt::ItemIsEnabled);
    heading->setData(Qt::UserRole, OpenFolderHeading);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setToolTip(heading->text());
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    // A root gets no ".." entry, since there is nothing above it.
    if (!dir.isRoot()) new QListWidgetItem(folderIcon, ParentEntry, this);
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subs) new QListWidgetItem(folderIcon, sub, this);
}

void FolderList::openEntry(QListWidgetItem* item)
{
    if (!item || item->data(Qt::UserRole).toInt() == OpenFolderHeading) return;
    // For ".." the target is the parent of the open folder: "/home/a" gives "/home". Any other
    // entry names a sub-folder of the open folder.
    const QString target = item->text() == ParentEntry ? QFileInfo(folder_).dir().absolutePath()
                                                       : QDir(folder_).filePath(item->text());
    openFolder(target);
}

// --- ModuleFileList ---

ModuleFileList::ModuleFileList(QWidget* parent) : QListWidget(parent) {}

void ModuleFileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    showFolder(folder_);
}

void ModuleFileList::showFolder(const QString& folder)
{
    folder_ = folder;
    clear();
    if (folder.isEmpty()) return;
    // The wildcard is converted unanchored and then anchored as a whole, so "*.TQ1" matches all of
    // "a.tq1" but not "a.tq1.bak".
    const QRegularExpression match(
        QRegularExpression::wildcardToRegularExpression(pattern_, QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(match.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        if (anchored.match(name).hasMatch()) addItem(name);
}

QString ModuleFileList::selectedName() const
{
    const QListWidgetItem* item = currentItem();
    // A current item that is not selected counts as no selection.
    return item && item->isSelected() ? item->text() : QString();
}

bool ModuleFileList::selectName(const QString& name)
{
    // When no item matches, false is returned and the current item stays as it is.
    const auto found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    setCurrentItem(found.first());
    return true;
}

// --- DoubleClickLabel ---

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, then the signal is emitted.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

// --- the browser the open and save windows share ---

ModuleFileBrowser makeModuleFileBrowser(QWidget* parent)
{
    // The widgets are parented to parent, which owns and deletes them; the struct only holds the
    // pointers.
    ModuleFileBrowser b;
    b.Label1 = new QLabel(parent);
    b.Label1->setObjectName("Label1");
    b.Drive1 = new DriveList(parent);
    b.Drive1->setObjectName("Drive1");
    b.Dir1 = new FolderList(parent);
    b.Dir1->setObjectName("Dir1");
    b.File1 = new ModuleFileList(parent);
    b.File1->setObjectName("File1");
    b.File1->setPattern(QStringLiteral("*.TQ1"));
    return b;
}
