#include "editoroptions.h"

#include "fileerrors.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {
constexpr const char *tabWidthKey = "larghezzaTabulazione";
constexpr const char *indentWithTabsKey = "tabulazioni";
constexpr const char *wordWrapKey = "aCapoAutomatico";
constexpr const char *foldingKey = "piegatura";
}

QString EditorOptions::path()
{
    return SettingsFiles::folder() + QStringLiteral("/editor.ini");
}

EditorOptions EditorOptions::load()
{
    const QSettings file(path(), QSettings::IniFormat);
    EditorOptions options;
    bool isNumber = false;
    const int width = file.value(QLatin1StringView(tabWidthKey)).toInt(&isNumber);
    if (isNumber && width >= 1 && width <= maxTabWidth)
        options.tabWidth = width;
    options.indentWithTabs = file.value(QLatin1StringView(indentWithTabsKey), options.indentWithTabs).toBool();
    options.wordWrap = file.value(QLatin1StringView(wordWrapKey), options.wordWrap).toBool();
    options.folding = file.value(QLatin1StringView(foldingKey), options.folding).toBool();
    return options;
}

std::optional<QString> EditorOptions::save() const
{
    QDir().mkpath(SettingsFiles::folder());
    QSettings file(path(), QSettings::IniFormat);
    file.setValue(QLatin1StringView(tabWidthKey), tabWidth);
    file.setValue(QLatin1StringView(indentWithTabsKey), indentWithTabs);
    file.setValue(QLatin1StringView(wordWrapKey), wordWrap);
    file.setValue(QLatin1StringView(foldingKey), folding);
    file.sync();
    if (file.status() == QSettings::NoError)
        return std::nullopt;
    return QCoreApplication::translate("EditorOptions", "Le scelte dell'editor non si possono salvare in %1: %2")
        .arg(QDir::toNativeSeparators(path()),
             FileErrors::whyUnwritable(path(), QCoreApplication::translate("EditorOptions", "errore di scrittura")));
}
