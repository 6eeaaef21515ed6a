/*
 * Keeps a switch and a list of paths under two keys of one INI file. Both setters go through
 * store, which turns a failed write into a message; the getters fall back to off and to an empty
 * list.
 */
#include "startupsession.h"

#include "fileerrors.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>

namespace StartupSession {

namespace {

constexpr QLatin1StringView reopensKey{"riapri"};
constexpr QLatin1StringView documentsKey{"documenti"};

// Gives the free functions here a tr() with its own translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(StartupSession)
};

std::optional<QString> store(QLatin1StringView key, const QVariant &value)
{
    // The folder may not exist yet on a first run.
    QDir().mkpath(SettingsFiles::folder());
    if (SettingsFiles::setIniValue(path(), key, value))
        return std::nullopt;
    return Texts::tr("Impossibile salvare le impostazioni in %1: %2")
        .arg(QDir::toNativeSeparators(path()),
             FileErrors::whyUnwritable(path(), Texts::tr("errore di scrittura")));
}

} // namespace

QString path()
{
    return SettingsFiles::path(fileName);
}

bool reopens()
{
    return SettingsFiles::iniValue(path(), reopensKey, false).toBool();
}

std::optional<QString> setReopens(bool on)
{
    return store(reopensKey, on);
}

QStringList documents()
{
    QStringList paths = SettingsFiles::iniValue(path(), documentsKey).toStringList();
    // A null QString equals an empty one, so this drops blank entries; order and duplicates stay.
    paths.removeAll(QString());
    return paths;
}

std::optional<QString> setDocuments(const QStringList &paths)
{
    return store(documentsKey, paths);
}

} // namespace StartupSession
