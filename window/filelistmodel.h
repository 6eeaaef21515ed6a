#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <span>
#include <vector>

class QFileSystemWatcher;

// The files of one folder whose names match a set of patterns (whatever their case), sorted
// as a file manager sorts them, kept up to date while the folder changes. Only files: never a
// folder, whatever its name. A name that is not valid UTF-8 is listed too, under its name with
// U+FFFD in the place of the bytes that are not; its bytes are kept, so it is never confused
// with a file whose name really holds U+FFFD.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    FileListModel(std::span<const QStringView> patterns, QObject *parent);

    // Lists folder (an empty one, when it cannot be read).
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }

    // The name as stored on disk.
    QByteArray rawName(const QModelIndex &index) const;
    // Whether Qt's file functions reach this file by its shown name.
    bool nameIsUsable(const QModelIndex &index) const;
    QString shownName(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    // The folder has been read, as QFileSystemModel says it.
    void directoryLoaded(const QString &folder);

private:
    struct Entry
    {
        QByteArray raw;
        QString shown;
    };
    void reload();
    bool matches(const QString &name) const;

    std::vector<QRegularExpression> patterns;
    QString folder_;
    std::vector<Entry> entries;
    QFileSystemWatcher *watcher;
};
