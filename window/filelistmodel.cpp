/*
 * Lists the regular files of one folder whose names match the patterns, as a Qt list model that
 * follows the folder. setFolder() moves the watcher to the new folder and calls reload(), which
 * the watcher calls again when the folder changes. reload() reads the names, filters and sorts
 * them, and ends with directoryLoaded. Each entry holds the name's bytes beside its decoded form:
 * views show the decoded one, while the bytes still identify the file.
 */
#include "filelistmodel.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileSystemWatcher>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Qt's own listings go through QString names and lose the bytes of a name that is not UTF-8
// (the file then looks missing): the folder is read with the system's calls instead.
std::vector<QByteArray> regularFiles(const QString &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that is missing or cannot be read gives the same empty list as one without files.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))   // hidden, as in the folder list
            continue;
        // The name is looked up relative to the open folder, with its bytes unchanged. A link
        // whose target is gone makes the call fail and is left out, as is a link to a folder.
        struct stat info;
        // Links count as what they point to.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

} // namespace

FileListModel::FileListModel(std::span<const QStringView> patterns, QObject *parent)
    : QAbstractListModel(parent), watcher(new QFileSystemWatcher(this))
{
    // The expression made from a wildcard is anchored at both ends: *.htm takes INDEX.HTM but not
    // index.html.
    for (QStringView pattern : patterns)
        this->patterns.push_back(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &FileListModel::reload);
}

void FileListModel::setFolder(const QString &folder)
{
    if (!folder_.isEmpty())
        watcher->removePath(folder_);
    folder_ = folder;
    // Watching starts before the reading, so a file added between the two brings another reload()
    // instead of being missed.
    watcher->addPath(folder_);
    reload();
}

bool FileListModel::matches(const QString &name) const
{
    return std::any_of(patterns.begin(), patterns.end(), [&name](const QRegularExpression &pattern) {
        return pattern.match(name).hasMatch();
    });
}

void FileListModel::reload()
{
    std::vector<Entry> found;
    for (QByteArray &raw : regularFiles(folder_)) {
        // Decoded before the push below, which moves the bytes out of raw.
        QString shown = QFile::decodeName(raw);
        if (matches(shown))
            found.push_back({std::move(raw), std::move(shown)});
    }
    QCollator order;
    // Numbers compare by value: page2 comes before page10, where plain text order would put page10
    // first.
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), [&order](const Entry &a, const Entry &b) {
        const int byName = order.compare(a.shown, b.shown);
        // The collator finds A.htm and a.htm equal, as it ignores case. Comparing their bytes then
        // gives them a fixed order, whatever order the folder was read in.
        return byName != 0 ? byName < 0 : a.raw < b.raw;
    });
    // A change elsewhere in the folder leaves the list, and the choice made in it, alone.
    if (found != entries) {
        // A reset makes the indexes held by views and callers invalid; they must ask for new ones.
        beginResetModel();
        entries = std::move(found);
        endResetModel();
    }
    // Sent after each reading, even when the list stayed the same or the folder could not be read.
    Q_EMIT directoryLoaded(folder_);
}

QByteArray FileListModel::rawName(const QModelIndex &index) const
{
    // The index must come from the current list, since its row is used as it is; an invalid index
    // gives an empty name.
    return index.isValid() ? entries[size_t(index.row())].raw : QByteArray();
}

QString FileListModel::shownName(const QModelIndex &index) const
{
    return index.isValid() ? entries[size_t(index.row())].shown : QString();
}

bool FileListModel::nameIsUsable(const QModelIndex &index) const
{
    // Encoding the shown name gives the stored bytes back only if decoding lost nothing. In UTF-8
    // a stray byte FF is shown as U+FFFD, which encodes as EF BF BD, so the two differ.
    return index.isValid() && QFile::encodeName(shownName(index)) == rawName(index);
}

int FileListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a file, which has no rows under it.
    return parent.isValid() ? 0 : int(entries.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(entries.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return entries[size_t(index.row())].shown;
    case Qt::DecorationRole: {
        // One provider, made at first use, serves every row, and all files get the same general
        // icon.
        static const QFileIconProvider icons;
        return icons.icon(QAbstractFileIconProvider::File);
    }
    case Qt::ToolTipRole:
        if (!nameIsUsable(index))
            return tr("Il nome di questo file non è scritto in UTF-8");
        return {};
    }
    return {};
}
