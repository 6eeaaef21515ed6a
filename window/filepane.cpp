#include "filepane.h"

#include "accessiblenames.h"

#include "filelistmodel.h"
#include "foldericons.h"

#include <QComboBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <array>
#include <span>

namespace {

constexpr std::array<QStringView, 2> pagePatterns{u"*.ht?", u"*.html"};
// The four kinds of picture of the early web first, then those of today's.
constexpr std::array<QStringView, 7> imagePatterns{u"*.gif", u"*.jpg", u"*.bmp", u"*.jpeg",
                                                   u"*.png", u"*.svg", u"*.webp"};

// Heights of the lists in pixels; the extra height of the column is shared in these proportions.
constexpr int folderListHeight = 156;
constexpr int pageListHeight = 110;
constexpr int imageListHeight = 97;
constexpr QSize paneSize{129, 377};

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isInside(const QString &root, const QString &path)
{
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

QString volumeOf(const QString &path)
{
    const QStorageInfo info(path);
    return info.isValid() ? info.rootPath() : QDir::rootPath();
}

// Listing a folder needs both read and search rights; a volume that is not ready has no
// readable root.
bool isReadableFolder(const QString &path)
{
    const QFileInfo info(path);
#ifdef Q_OS_WIN
    return info.isDir() && info.isReadable();
#else
    return info.isDir() && info.isReadable() && info.isExecutable();
#endif
}

// How a page refers to an image whose name is not UTF-8: a URL names its bytes one by one.
QString imageReference(const QByteArray &rawName)
{
    QString reference;
    for (const char c : rawName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || c == '%')
            reference += u'%' + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        else
            reference += QLatin1Char(c);
    }
    return reference;
}

QListView *fileListView(const QString &name, QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QListView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

} // namespace

// Keeps the folder tree to one volume: at the level of the volume's parent only the volume's
// root is shown, so the tree's one top item is the root itself. Only the name column is kept.
class VolumeTreeFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setVolume(const QString &root, const QString &parentPath)
    {
        volumeRoot = root;
        volumeParent = parentPath;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *model = static_cast<const QFileSystemModel *>(sourceModel());
        if ((parent.isValid() ? model->filePath(parent) : QString()) != volumeParent)
            return true;
        return model->filePath(model->index(row, 0, parent)) == volumeRoot;
    }

    bool filterAcceptsColumn(int column, const QModelIndex &) const override { return column == 0; }

private:
    QString volumeRoot;
    QString volumeParent;
};

QString fileInFolder(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

QString startFolderOfVolume(const QString &volumeRoot, const QString &currentPath,
                            const QString &volumeOfCurrentPath)
{
    return volumeOfCurrentPath == volumeRoot ? currentPath : volumeRoot;
}

FilePane::FilePane(QWidget *parent)
    : QWidget(parent)
{
    // Before the first combo box: its accessible is made, and kept, at its first event.
    AccessibleNames::install();
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(tr("Disco"));
    // A long mount point must not widen the column.
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->setMinimumContentsLength(4);

    folders = new QFileSystemModel(this);
    static FolderIcons icons;   // outlives every model that uses it
    folders->setIconProvider(&icons);
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    volumeTree = new VolumeTreeFilter(this);
    volumeTree->setSourceModel(folders);

    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(tr("Cartelle"));
    Dir1->setModel(volumeTree);
    Dir1->setHeaderHidden(true);
    Dir1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
    Dir1->setUniformRowHeights(true);
    Dir1->setIndentation(10);
    // A double-click opens the folder; expanding stays with the arrows and the keyboard.
    Dir1->setExpandsOnDoubleClick(false);
    // Deep folders scroll sideways instead of being cut to the column's width.
    Dir1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Dir1->header()->setStretchLastSection(false);

    pages = new FileListModel(pagePatterns, this);
    images = new FileListModel(imagePatterns, this);
    File1 = fileListView(QStringLiteral("File1"), pages, this);
    File2 = fileListView(QStringLiteral("File2"), images, this);
    File1->setAccessibleName(tr("Pagine HTML della cartella"));
    File2->setAccessibleName(tr("Immagini della cartella"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(Drive1);
    column->addWidget(Dir1, folderListHeight);
    column->addWidget(File1, pageListHeight);
    column->addWidget(File2, imageListHeight);

    fillVolumes();
    setFolder(QDir::currentPath());

    // The folders above the shown one fill in and get sorted later, pushing it out of view: it
    // is kept in view until the user takes the folder list over.
    connect(volumeTree, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        if (followFolder && isAboveFolder(parent))
            keepFolderInView();
    });
    connect(volumeTree, &QAbstractItemModel::layoutChanged, this, [this] {
        if (followFolder)
            keepFolderInView();
    });
    connect(Dir1->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { followFolder = false; });
    Dir1->installEventFilter(this);
    Dir1->viewport()->installEventFilter(this);
    connect(Drive1, &QComboBox::currentIndexChanged, this, &FilePane::chooseVolume);
    connect(Dir1, &QAbstractItemView::activated, this, &FilePane::openFolder);
    connect(File1, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        const QString path = fileInFolder(folder, pages->shownName(index));
        if (pages->nameIsUsable(index))
            Q_EMIT htmlFileChosen(path);
        else
            Q_EMIT unusableNameChosen(path);
    });
    connect(File2, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        Q_EMIT imageChosen(images->nameIsUsable(index) ? images->shownName(index)
                                                       : imageReference(images->rawName(index)));
    });
}

FilePane::~FilePane() = default;

bool FilePane::setFolder(const QString &path)
{
    const QString wanted = cleanAbsolute(path);
    return showFolder(wanted, isInside(volume, wanted) && !volume.isEmpty() ? volume
                                                                           : volumeOf(wanted));
}

bool FilePane::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        followFolder = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FilePane::setControlsEnabled(bool enabled)
{
    for (QWidget *control : std::array<QWidget *, 4>{Drive1, Dir1, File1, File2})
        control->setEnabled(enabled);
}

QSize FilePane::sizeHint() const
{
    return paneSize;
}

void FilePane::fillVolumes()
{
    const QSignalBlocker blocker(Drive1);
    Drive1->clear();
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes()) {
        const QString root = info.rootPath();
        // Single files mounted into the tree are volumes too, but have no folders to show.
        if (!info.isValid() || !info.isReady() || !QFileInfo(root).isDir()
            || Drive1->findData(root) >= 0)
            continue;
        const QString label = info.name().isEmpty()
                                  ? QDir::toNativeSeparators(root)
                                  : QDir::toNativeSeparators(root) + u" [" + info.name() + u']';
        Drive1->addItem(label, root);
        Drive1->setItemData(Drive1->count() - 1, label, Qt::ToolTipRole);
    }
}

void FilePane::selectVolumeEntry(const QString &root)
{
    const QSignalBlocker blocker(Drive1);
    int entry = Drive1->findData(root);
    if (entry < 0) {
        Drive1->addItem(QDir::toNativeSeparators(root), root);
        entry = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(entry);
}

void FilePane::chooseVolume(int entry)
{
    const QString root = Drive1->itemData(entry).toString();
    const QStorageInfo info(root);
    const QString current = cleanAbsolute(QDir::currentPath());
    if (info.isValid() && info.isReady()
        && showFolder(startFolderOfVolume(root, current, volumeOf(current)), root))
        return;
    // The volume went away or cannot be read: the pane stays where it was.
    selectVolumeEntry(volume);
}

void FilePane::openFolder(const QModelIndex &index)
{
    const QString path = folders->filePath(volumeTree->mapToSource(index));
    if (!showFolder(path, volume))
        markFolder();
}

bool FilePane::showFolder(const QString &path, const QString &volumeRoot)
{
    if (!isReadableFolder(path))
        return false;
    if (volumeRoot != volume)
        showVolume(volumeRoot);
    folder = path;
    markFolder();
    pages->setFolder(folder);
    images->setFolder(folder);
    return true;
}

void FilePane::showVolume(const QString &root)
{
    volume = root;
    selectVolumeEntry(root);
    const bool topLevel = QDir(root).isRoot();
    const QString parentPath = topLevel ? QString() : QFileInfo(root).absolutePath();
    volumeTree->setVolume(root, parentPath);
    folders->setRootPath(root);
    Dir1->setRootIndex(topLevel ? QModelIndex()
                                : volumeTree->mapFromSource(folders->index(parentPath)));
}

// Highlights the shown folder in Dir1 with the folders above it opened and its own sub-folders
// in view, as the folder list always shows them.
void FilePane::markFolder()
{
    const QModelIndex index = volumeTree->mapFromSource(folders->index(folder));
    Dir1->setCurrentIndex(index);
    Dir1->expand(index);
    followFolder = true;
    keepFolderInView();
}

bool FilePane::isAboveFolder(const QModelIndex &index) const
{
    return !index.isValid() || isInside(folders->filePath(volumeTree->mapToSource(index)), folder);
}

// As many of the folder's sub-folders in view as fit, and the folder itself always.
void FilePane::keepFolderInView()
{
    const QModelIndex index = volumeTree->mapFromSource(folders->index(folder));
    if (const int subFolders = volumeTree->rowCount(index); subFolders > 0)
        Dir1->scrollTo(volumeTree->index(subFolders - 1, 0, index));
    Dir1->scrollTo(index);
}
