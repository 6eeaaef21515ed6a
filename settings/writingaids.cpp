/*
 * Copies five switches between a WritingAids value and an INI file, one key for each. load starts
 * from a default object and save writes all five, so a file saved once no longer depends on the
 * defaults.
 */
#include "writingaids.h"

#include "fileerrors.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {
// These names are the stored format: renaming one would make load miss the saved choice and fall
// back to the default.
constexpr const char *autoCloseKey = "chiusuraTag";
constexpr const char *completionKey = "completamento";
constexpr const char *tagMatchingKey = "tagCorrispondenti";
constexpr const char *spellCheckKey = "ortografia";
constexpr const char *autoIndentKey = "rientroAutomatico";
}

QString WritingAids::path()
{
    return SettingsFiles::folder() + QStringLiteral("/aiuti.ini");
}

WritingAids WritingAids::load()
{
    const QSettings file(path(), QSettings::IniFormat);
    WritingAids aids;
    // The member's own initial value is the fallback, so the defaults are stated only in the
    // struct.
    aids.autoClose = file.value(QLatin1StringView(autoCloseKey), aids.autoClose).toBool();
    aids.completion = file.value(QLatin1StringView(completionKey), aids.completion).toBool();
    aids.tagMatching = file.value(QLatin1StringView(tagMatchingKey), aids.tagMatching).toBool();
    aids.spellCheck = file.value(QLatin1StringView(spellCheckKey), aids.spellCheck).toBool();
    aids.autoIndent = file.value(QLatin1StringView(autoIndentKey), aids.autoIndent).toBool();
    return aids;
}

std::optional<QString> WritingAids::save() const
{
    QDir().mkpath(SettingsFiles::folder());
    QSettings file(path(), QSettings::IniFormat);
    file.setValue(QLatin1StringView(autoCloseKey), autoClose);
    file.setValue(QLatin1StringView(completionKey), completion);
    file.setValue(QLatin1StringView(tagMatchingKey), tagMatching);
    file.setValue(QLatin1StringView(spellCheckKey), spellCheck);
    file.setValue(QLatin1StringView(autoIndentKey), autoIndent);
    // Forces the write, so that status() tells whether it worked before the message is chosen.
    file.sync();
    if (file.status() == QSettings::NoError)
        return std::nullopt;
    return QCoreApplication::translate("WritingAids",
                                       "Le scelte degli aiuti alla scrittura non si possono salvare in %1: %2")
        .arg(QDir::toNativeSeparators(path()),
             FileErrors::whyUnwritable(path(), QCoreApplication::translate("WritingAids", "errore di scrittura")));
}
