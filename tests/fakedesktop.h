#pragma once

// A desktop of the test's own, the way the freedesktop.org files describe one: mimeapps.list
// files and desktop entries in the user's configuration and data folders (XDG_CONFIG_HOME and
// XDG_DATA_HOME, which the test has already pointed at temporary folders), while the
// machine's own folders (XDG_CONFIG_DIRS, XDG_DATA_DIRS) are replaced by empty ones, so that
// nothing installed here plays a part. Each application is a small script that records its
// arguments. Everything is put back when it goes.

#include "testsupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class FakeDesktop
{
public:
    // Where a mimeapps.list (or another file of associations) lies.
    enum class Place { ConfigHome, DataHomeApplications, ConfigDirs, DataDirsApplications };

    FakeDesktop()
    {
        const QStringList systemData =
            qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")).split(u':', Qt::SkipEmptyParts);
        // The desktop in use changes which files are read; none is in use here.
        for (const char *name : {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "BROWSER"}) {
            saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("etc-xdg")).toUtf8());
        qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("share")).toUtf8());
        for (const Place place : {Place::ConfigHome, Place::DataHomeApplications, Place::ConfigDirs,
                                  Place::DataDirsApplications})
            QDir().mkpath(folder(place));
        // The types of files stay known: the previews serve pages by theirs.
        for (const QString &dir : systemData)
            if (QFileInfo(dir + QStringLiteral("/mime/mime.cache")).isFile()) {
                QFile::link(dir + QStringLiteral("/mime"), root.filePath(QStringLiteral("share/mime")));
                break;
            }
    }
    ~FakeDesktop()
    {
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
        for (const auto &[name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    FakeDesktop(const FakeDesktop &) = delete;
    FakeDesktop &operator=(const FakeDesktop &) = delete;

    static QString folder(Place place)
    {
        switch (place) {
        case Place::ConfigHome:
            return qEnvironmentVariable("XDG_CONFIG_HOME");
        case Place::DataHomeApplications:
            return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        case Place::ConfigDirs:
            return qEnvironmentVariable("XDG_CONFIG_DIRS");
        case Place::DataDirsApplications:
            return qEnvironmentVariable("XDG_DATA_DIRS") + QStringLiteral("/applications");
        }
        return QString();
    }

    // An application whose desktop entry, id (as "browser.desktop"), runs a script that
    // records its arguments; exec is what follows the script's path on the Exec line.
    // Further lines of the entry may be given. Its entry goes in the user's data folder
    // unless place says otherwise.
    QString addApplication(const QString &id, const QString &categories, const QString &exec = QStringLiteral("%U"),
                           const QByteArray &moreLines = {}, Place place = Place::DataHomeApplications)
    {
        const QString script = scriptPath(id);
        const QString record = recordPath(id);
        // Written aside, then put in place, so that a test never reads half a run.
        TestSupport::writeBytes(script, "#!/bin/sh\n"
                                        "{ cat '" + record.toUtf8() + "' 2>/dev/null; printf '%s\\n' \"$#\" \"$@\"; } > '"
                                            + record.toUtf8() + ".part'\n"
                                        "mv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString entry = folder(place) + u'/' + id;
        QDir().mkpath(QFileInfo(entry).absolutePath());
        write(entry, "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec=\"" + script.toUtf8()
                         + "\" " + exec.toUtf8() + "\nCategories=" + categories.toUtf8() + "\n" + moreLines);
        return entry;
    }

    // Adds "mimeType=ids" to the group of the mimeapps.list at place ("Default
    // Applications" unless told otherwise).
    void associate(const QString &mimeType, const QString &ids, Place place = Place::ConfigHome,
                   const QString &group = QStringLiteral("Default Applications"))
    {
        const QString path = folder(place) + QStringLiteral("/mimeapps.list");
        lists[path][group] << mimeType + u'=' + ids;
        QByteArray text;
        for (auto g = lists[path].cbegin(); g != lists[path].cend(); ++g)
            text += '[' + g.key().toUtf8() + "]\n" + g.value().join(u'\n').toUtf8() + '\n';
        write(path, text);
    }
    // The desktop's web browser: the handler of web addresses.
    void setWebBrowser(const QString &id, Place place = Place::ConfigHome)
    {
        associate(QStringLiteral("x-scheme-handler/http"), id + u';', place);
        associate(QStringLiteral("x-scheme-handler/https"), id + u';', place);
    }
    // A file of the test's own at place.
    void writeFile(Place place, const QString &name, const QByteArray &bytes)
    {
        write(folder(place) + u'/' + name, bytes);
    }

    // The arguments of each run of the application, one list per run; empty when it never ran.
    QList<QStringList> runs(const QString &id) const
    {
        QStringList lines = QString::fromUtf8(TestSupport::readBytes(recordPath(id))).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QList<QStringList> found;
        while (!lines.isEmpty()) {
            const int count = lines.takeFirst().toInt();
            found << lines.first(std::min<qsizetype>(count, lines.size()));
            lines.remove(0, std::min<qsizetype>(count, lines.size()));
        }
        return found;
    }
    QString scriptPath(const QString &id) const { return root.filePath(QString(id).replace(u'/', u'-') + QStringLiteral(".sh")); }

private:
    QString recordPath(const QString &id) const { return root.filePath(QString(id).replace(u'/', u'-') + QStringLiteral(".args")); }
    void write(const QString &path, const QByteArray &bytes)
    {
        TestSupport::writeBytes(path, bytes);
        if (!written.contains(path))
            written << path;
    }

    QTemporaryDir root;
    std::vector<std::pair<const char *, QByteArray>> saved;
    QStringList written;
    QHash<QString, QMap<QString, QStringList>> lists;
};
