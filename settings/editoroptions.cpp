/*
 * Loads and saves the editor options as a small INI file. Loading parses the lines into a map,
 * then starts from the default options and replaces only those with a usable value, so a missing
 * file or a bad line costs no more than the defaults. Saving writes every option afresh in one
 * piece; lines of the old file that are not options are not carried over.
 */
#include "editoroptions.h"

#include "atomicfile.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>

#include <map>

namespace {
// load() and save() share these keys; renaming one makes the value in existing files go unread.
constexpr const char *tabWidthKey = "larghezzaTabulazione";
constexpr const char *indentWithTabsKey = "tabulazioni";
constexpr const char *wordWrapKey = "aCapoAutomatico";
constexpr const char *foldingKey = "piegatura";

// The file is an INI file with its values under [General], as QSettings writes one, but it is
// read and written here: QSettings keeps what it last wrote for the rest of the run even when
// the write failed, and a failed flush can leave the file empty.
std::map<QByteArray, QByteArray> readValues(const QString &path)
{
    std::map<QByteArray, QByteArray> values;
    const std::optional<QByteArray> bytes = SettingsFiles::readRegular(path);
    if (!bytes)
        return values;
    // Lines before the first header count as [General] too.
    QByteArray section = "General";
    for (const QByteArray &line : bytes->split('\n')) {
        // Also drops the '\r' of a file with Windows line breaks.
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        // Splits at the first '=', so "a=b=c" gives "b=c" for a. A line without '=' or without a
        // key is skipped, and the last of repeated keys wins.
        if (section == "General" && equals > 0)
            values[trimmed.left(equals).trimmed()] = trimmed.mid(equals + 1).trimmed();
    }
    return values;
}

bool boolValue(const std::map<QByteArray, QByteArray> &values, const char *key, bool otherwise)
{
    const auto found = values.find(key);
    if (found == values.end())
        return otherwise;
    // Case is ignored: "TRUE" and "1" are both true. Other words, such as "yes", give the caller's
    // fallback.
    const QByteArray value = found->second.toLower();
    if (value == "true" || value == "1")
        return true;
    if (value == "false" || value == "0")
        return false;
    return otherwise;
}

QByteArray line(const char *key, const QByteArray &value)
{
    return QByteArray(key) + '=' + value + '\n';
}

QByteArray boolText(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

} // namespace

QString EditorOptions::path()
{
    return SettingsFiles::folder() + QStringLiteral("/editor.ini");
}

EditorOptions EditorOptions::load()
{
    const std::map<QByteArray, QByteArray> values = readValues(path());
    EditorOptions options;
    if (const auto found = values.find(tabWidthKey); found != values.end()) {
        bool isNumber = false;
        const int width = found->second.toInt(&isNumber);
        // "4x" fails as a number and "0" fails the range; either way the default width stays.
        if (isNumber && width >= 1 && width <= maxTabWidth)
            options.tabWidth = width;
    }
    options.indentWithTabs = boolValue(values, indentWithTabsKey, options.indentWithTabs);
    options.wordWrap = boolValue(values, wordWrapKey, options.wordWrap);
    options.folding = boolValue(values, foldingKey, options.folding);
    return options;
}

std::optional<QString> EditorOptions::save() const
{
    // On a first run the folder may not exist yet, and the file needs it.
    QDir().mkpath(SettingsFiles::folder());
    const QByteArray text = "[General]\n" + line(tabWidthKey, QByteArray::number(tabWidth))
        + line(indentWithTabsKey, boolText(indentWithTabs)) + line(wordWrapKey, boolText(wordWrap))
        + line(foldingKey, boolText(folding));
    SettingsFiles::makeRoomFor(path());
    const std::optional<QString> reason = AtomicFile::write(path(), text);
    if (!reason)
        return std::nullopt;
    return QCoreApplication::translate("EditorOptions", "Le scelte dell'editor non si possono salvare in %1: %2")
        .arg(QDir::toNativeSeparators(path()), *reason);
}
