#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// The documents opened or saved last, most recent first, kept in a file of their own beside the
// settings files. Every call reads the file afresh, so that two running windows share one list.
class RecentFiles
{
public:
    static constexpr int maxCount = 10;
    static constexpr QLatin1StringView fileName{"recenti.ini"};

    // The file the list is kept in; by default the one in the configuration folder.
    explicit RecentFiles(QString storePath = defaultStorePath());

    static QString defaultStorePath();

    QStringList paths() const;
    // Puts path first (as an absolute path), once, and keeps the first maxCount.
    void add(const QString &path);
    void remove(const QString &path);
    void clear();

private:
    void store(const QStringList &paths);

    QString storePath;
};
