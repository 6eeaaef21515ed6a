/*
 * Finds the program the desktop uses for https addresses and starts it on a target. Candidate ids
 * come, in order of preference, from a question to the xdg tools, from the mimeapps.list files and
 * from the mimeinfo.cache files. Each id is resolved to its desktop entry, entries that are no web
 * browser are passed over, and the first one whose command can run is taken. The Exec line is
 * expanded by the same code for that test and for the real start. No result is kept between calls,
 * so each lookup reads the desktop's files afresh.
 */
#include "desktopbrowser.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

namespace DesktopBrowser {

namespace {

// The type under which the desktop registers the handlers of https addresses: the key looked up in
// mimeapps.list and mimeinfo.cache, and the question put to xdg-mime.
const QString httpsType = QStringLiteral("x-scheme-handler/https");

// Programs that open web pages as text to edit, by their desktop file id or program name.
const QSet<QString> knownEditors{
    QStringLiteral("bluefish"),         QStringLiteral("geany"),           QStringLiteral("org.geany.geany"),
    QStringLiteral("kate"),             QStringLiteral("org.kde.kate"),    QStringLiteral("kwrite"),
    QStringLiteral("org.kde.kwrite"),   QStringLiteral("gedit"),           QStringLiteral("org.gnome.gedit"),
    QStringLiteral("gnome-text-editor"), QStringLiteral("org.gnome.texteditor"), QStringLiteral("mousepad"),
    QStringLiteral("org.xfce.mousepad"), QStringLiteral("pluma"),          QStringLiteral("xed"),
    QStringLiteral("leafpad"),          QStringLiteral("featherpad"),      QStringLiteral("notepadqq"),
    QStringLiteral("code"),             QStringLiteral("codium"),          QStringLiteral("sublime_text"),
    QStringLiteral("vim"),              QStringLiteral("gvim"),            QStringLiteral("nvim"),
    QStringLiteral("emacs"),            QStringLiteral("emacsclient"),     QStringLiteral("nano"),
    QStringLiteral("libreoffice-writer"), QStringLiteral("abiword"),
};

// Categories of programs that edit documents rather than show them.
const QStringList editorCategories{QStringLiteral("TextEditor"), QStringLiteral("IDE"),
                                   QStringLiteral("WebDevelopment"), QStringLiteral("WordProcessor")};

QString environmentFolder(const char *variable, const QString &fallback)
{
    // A variable that is set but empty counts as not set, so the fallback is used for it too.
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

QStringList environmentFolders(const char *variable, const QString &fallback)
{
    // Empty parts are dropped: "/a::/b" gives the two folders /a and /b.
    return environmentFolder(variable, fallback).split(u':', Qt::SkipEmptyParts);
}

QString configHome()
{
    return environmentFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}

QString dataHome()
{
    return environmentFolder("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QStringList dataDirs()
{
    return environmentFolders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

// The applications folders, the most important first.
QStringList applicationFolders()
{
    // The user's own folder comes before the system's, so that an entry there wins over one of the
    // same id installed for everybody.
    QStringList folders{dataHome() + QStringLiteral("/applications")};
    for (const QString &dir : dataDirs())
        folders << dir + QStringLiteral("/applications");
    return folders;
}

// The mimeapps.list files, the most important first.
QStringList mimeappsFiles()
{
    // Lower case, as the names of the files for a single desktop are: "GNOME" looks for
    // gnome-mimeapps.list.
    QStringList desktops;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops << desktop.toLower();
    QStringList folders{configHome()};
    folders << environmentFolders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders << applicationFolders();
    QStringList files;
    // In each folder the desktops' own files come before the general one. With XDG_CURRENT_DESKTOP
    // "ubuntu:GNOME" the order is ubuntu-mimeapps.list, gnome-mimeapps.list, mimeapps.list, and
    // then the next folder. The files need not exist: reading a missing one gives no groups.
    for (const QString &folder : folders) {
        for (const QString &desktop : desktops)
            files << folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
        files << folder + QStringLiteral("/mimeapps.list");
    }
    return files;
}

// The groups of a file of the desktop's key files, each a list of its keys and values.
using Groups = QHash<QString, QList<std::pair<QString, QString>>>;

// Keeps the pairs of a group in the order of the file, repeated keys included; a file that cannot
// be opened gives no groups at all. Escapes are left as they are, for the caller to undo where the
// key calls for it.
Groups readKeyFile(const QString &path)
{
    Groups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QByteArray &rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Only the first "=" divides key from value, so "Exec=app --url=%u" keeps "app --url=%u"
        // whole. A line without "=", or with nothing before it, is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            groups[group].append({line.first(equals).trimmed(), line.sliced(equals + 1).trimmed()});
    }
    return groups;
}

QString value(const Groups &groups, const QString &group, const QString &key)
{
    // The first of repeated keys wins. A missing group, a missing key and an empty value all give
    // an empty string, which callers treat alike.
    for (const auto &[name, text] : groups.value(group))
        if (name == key)
            return text;
    return QString();
}

QStringList ids(const Groups &groups, const QString &group, const QString &type)
{
    // These lists usually end with a semicolon, so empty parts are expected and left out:
    // "a.desktop;b.desktop;" gives two ids.
    QStringList found;
    for (const QString &id : value(groups, group, type).split(u';', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            found << id.trimmed();
    return found;
}

// The string escapes of a desktop entry's values: \s, \n, \t, \r and \\. Any other backslash
// is kept, for the quoting rules of Exec.
QString unescaped(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash with nothing after it stands for itself.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        // Taking both characters at once keeps a backslash that comes out of one escape from
        // starting another: two backslashes and an "n" become one backslash and an "n", not a line
        // break.
        const QChar next = text[++i];
        if (next == u's')
            result += u' ';
        else if (next == u'n')
            result += u'\n';
        else if (next == u't')
            result += u'\t';
        else if (next == u'r')
            result += u'\r';
        else if (next == u'\\')
            result += u'\\';
        else
            result += u'\\' + QString(next);
    }
    return result;
}

// The arguments of an Exec line, its quotes taken off.
QStringList splitExec(const QString &exec)
{
    QStringList arguments;
    QString current;
    // Kept apart from current, which may be empty inside an argument: a pair of quotes with
    // nothing between them is an empty argument, while a run of blanks is none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // Inside quotes a backslash escapes only a double quote, a backquote, a dollar sign or
            // another backslash; before anything else it is an ordinary character.
            if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1]))
                current += exec[++i];
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            // Quotes may open in the middle of an argument and do not end it: a"b c"d is the
            // single argument "ab cd".
            inArgument = true;
            if (c == u'"')
                quoted = true;
            else
                current += c;
        }
    }
    // The last argument has no blank after it to close it. One whose quote is never closed is
    // taken up to the end of the line.
    if (inArgument)
        arguments << current;
    return arguments;
}

// Whether program, as an Exec line or TryExec names it, is a program that can be run.
bool runnable(const QString &program)
{
    // A name with a slash is tested as the path it is; a bare name is looked for in PATH.
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The entry file of id under folder, where "a-b.desktop" may also be "a/b.desktop".
QString entryFile(const QString &folder, const QString &id)
{
    const QString direct = folder + u'/' + id;
    if (QFileInfo(direct).isFile())
        return direct;
    // Tries each dash as a folder separator, from the left, and the rest of the id in the same way
    // below it. For "a-b-c.desktop" that is a/b-c.desktop, then a/b/c.desktop, then a-b/c.desktop.
    // Only folders that exist are entered, and the id gets shorter at each level, so the recursion
    // ends.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString subfolder = folder + u'/' + id.first(dash);
        if (QFileInfo(subfolder).isDir()) {
            const QString found = entryFile(subfolder, id.sliced(dash + 1));
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

// The first line xdg-settings or xdg-mime gives for the desktop's web browser; empty when
// neither is installed or answers.
QString askedHandler()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-settings"));
    QStringList arguments{QStringLiteral("get"), QStringLiteral("default-web-browser")};
    // xdg-mime is asked only when xdg-settings is not installed, not when xdg-settings fails to
    // answer.
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        arguments = QStringList{QStringLiteral("query"), QStringLiteral("default"), httpsType};
    }
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With no input to read, the tool cannot sit waiting for an answer from a terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The caller is blocked meanwhile, for five seconds at most before the tool is killed. A tool
    // that could not be started ends up here as well. The second wait lets the killed process
    // finish before its QProcess is destroyed.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QString answer = QString::fromLocal8Bit(process.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    // Anything that is not a desktop file id, an empty answer included, counts as no answer.
    return answer.endsWith(QStringLiteral(".desktop")) ? answer : QString();
}

QString shownTarget(const QUrl &target)
{
    return target.isLocalFile() ? target.toLocalFile() : target.toString();
}

} // namespace

QStringList httpsHandlers()
{
    // The same id may well come from several sources; the list keeps the repeats, and
    // defaultBrowser() skips them.
    QStringList handlers;
    const QString asked = askedHandler();
    if (!asked.isEmpty())
        handlers << asked;
    const QStringList files = mimeappsFiles();
    QList<Groups> lists;
    QSet<QString> removed;
    // One pass over all the files collects the defaults and the removals. The added associations
    // wait for a second pass, because a removal may stand in a file read after the one that adds
    // the id.
    for (const QString &file : files) {
        lists << readKeyFile(file);
        handlers << ids(lists.last(), QStringLiteral("Default Applications"), httpsType);
        for (const QString &id : ids(lists.last(), QStringLiteral("Removed Associations"), httpsType))
            removed.insert(id);
    }
    // Removals apply to added and cached associations; the defaults and the tool's answer are
    // taken without this filter.
    const auto notRemoved = [&](const QStringList &found) {
        QStringList kept;
        for (const QString &id : found)
            if (!removed.contains(id))
                kept << id;
        return kept;
    };
    for (const Groups &list : std::as_const(lists))
        handlers << notRemoved(ids(list, QStringLiteral("Added Associations"), httpsType));
    // The caches list every installed program that declares the type, with no preference of the
    // user behind it, so they come last.
    for (const QString &folder : applicationFolders())
        handlers << notRemoved(ids(readKeyFile(folder + QStringLiteral("/mimeinfo.cache")),
                                   QStringLiteral("MIME Cache"), httpsType));
    return handlers;
}

std::optional<Entry> findEntry(const QString &id)
{
    // An id is a bare file name; subfolders are written with dashes, which entryFile() resolves.
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QStringLiteral(".desktop")))
        return std::nullopt;
    for (const QString &folder : applicationFolders()) {
        const QString path = entryFile(folder, id);
        if (path.isEmpty())
            continue;
        // The first one found stands for the id, even when it says it is hidden.
        const Groups groups = readKeyFile(path);
        const QString group = QStringLiteral("Desktop Entry");
        const QString type = value(groups, group, QStringLiteral("Type"));
        // TryExec names a program whose absence means that the entry is not really installed; it
        // is optional, and an empty one is not tested.
        const QString tryExec = unescaped(value(groups, group, QStringLiteral("TryExec")));
        // Only the string escapes of Exec are undone here. Its quotes and % codes stay, for
        // splitExec() and commandFor() to read.
        Entry entry{id, path, unescaped(value(groups, group, QStringLiteral("Exec"))),
                    value(groups, group, QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts),
                    value(groups, group, QStringLiteral("Terminal")) == u"true"};
        // An entry without a Type is let through; one of another type, such as Link, is not.
        if ((!type.isEmpty() && type != u"Application") || value(groups, group, QStringLiteral("Hidden")) == u"true"
            || entry.exec.isEmpty() || (!tryExec.isEmpty() && !runnable(tryExec)))
            return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

// The order of the tests matters: this program, terminal programs and known editors are refused
// before the categories are read, so an editor that also calls itself a WebBrowser stays out.
bool isWebBrowser(const Entry &entry)
{
    QString name = entry.id.toLower();
    // Counts on the id ending in ".desktop", which findEntry() requires of the entries it returns.
    name.chop(int(qstrlen(".desktop")));
    if (name == u"org.quillora.quillora" || entry.terminal)
        return false;
    const QStringList arguments = splitExec(entry.exec);
    if (arguments.isEmpty())
        return false;
    const QString program = QFileInfo(arguments.constFirst()).fileName().toLower();
    // Comparing the files with their links resolved recognises this program under another name
    // too. Choosing it would make it open the page in itself.
    const QString resolved = QStandardPaths::findExecutable(arguments.constFirst());
    if (program == u"quillora"
        || (!resolved.isEmpty()
            && QFileInfo(resolved).canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()))
        return false;
    if (knownEditors.contains(name) || knownEditors.contains(program))
        return false;
    // WebBrowser outweighs the editor categories: a browser that is also listed under
    // WebDevelopment is accepted.
    if (entry.categories.contains(QStringLiteral("WebBrowser")))
        return true;
    // An entry with no categories at all passes, since nothing marks it as an editor.
    return std::none_of(editorCategories.cbegin(), editorCategories.cend(),
                        [&](const QString &category) { return entry.categories.contains(category); });
}

std::optional<Entry> defaultBrowser()
{
    QSet<QString> tried;
    for (const QString &id : httpsHandlers()) {
        if (tried.contains(id))
            continue;
        // Marked before the entry is looked up, so that an id that was refused is not read again
        // from disk when another source repeats it.
        tried.insert(id);
        const std::optional<Entry> entry = findEntry(id);
        if (!entry || !isWebBrowser(*entry))
            continue;
        // The address serves only to build a command line whose program can be tested; nothing is
        // opened here. The test is needed even after findEntry(), which checks TryExec but not the
        // program of Exec.
        const std::optional<Command> command = commandFor(entry->exec, QUrl(QStringLiteral("https://localhost/")));
        if (command && runnable(command->program))
            return entry;
    }
    return std::nullopt;
}

std::optional<Command> commandFor(const QString &exec, const QUrl &target)
{
    // The two forms differ for a local file: for /tmp/a b.html the path keeps its space, while the
    // address is a file URL with %20 in its place. For any other target the path is the address
    // too.
    const QString address = target.toString(QUrl::FullyEncoded);
    const QString path = target.isLocalFile() ? target.toLocalFile() : address;
    QStringList arguments;
    bool targetGiven = false;
    // The line is split before its codes are replaced, so a target with spaces or quotes in it
    // remains a single argument.
    for (const QString &argument : splitExec(exec)) {
        if (argument == u"%u" || argument == u"%U" || argument == u"%f" || argument == u"%F") {
            // The capital codes allow for several targets, but there is only one here, so they are
            // treated like the small ones.
            arguments << (argument.back().toLower() == u'u' ? address : path);
            targetGiven = true;
            continue;
        }
        QString expanded;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            // A percent sign at the very end has no code after it and is kept.
            if (argument[i] != u'%' || i + 1 == argument.size()) {
                expanded += argument[i];
                continue;
            }
            // Codes inside a longer argument are replaced in place: "--url=%u" becomes "--url="
            // followed by the address.
            const QChar code = argument[++i];
            if (code == u'%') {
                expanded += u'%';
            } else if (code == u'u' || code == u'U' || code == u'f' || code == u'F') {
                expanded += code.toLower() == u'u' ? address : path;
                targetGiven = true;
            } else {
                // Other codes, such as %i, %c and %k, are left out without a value: "--name=%c"
                // becomes "--name=", and a lone %i disappears.
                dropped = true;
            }
        }
        // An argument that was nothing but codes dropped goes with them.
        if (!(dropped && expanded.isEmpty()))
            arguments << expanded;
    }
    if (arguments.isEmpty() || arguments.constFirst().isEmpty())
        return std::nullopt;
    // An Exec line without a code for the target would start the browser on no page, so the
    // address is added as the last argument.
    if (!targetGiven)
        arguments << address;
    const QString program = arguments.takeFirst();
    return Command{program, arguments};
}

bool open(const QUrl &target, QWidget *parent)
{
    // Looks the browser up at every call, which can include the wait for the xdg tool.
    const std::optional<Entry> browser = defaultBrowser();
    if (!browser) {
        Messages::error(parent, noBrowserMessage(target));
        return false;
    }
    return start(*browser, target, parent);
}

// True means that the program was started, not that it showed the page: it runs detached, and its
// outcome is not followed.
bool start(const Entry &browser, const QUrl &target, QWidget *parent)
{
    const std::optional<Command> command = commandFor(browser.exec, target);
    QProcess process;
    if (command) {
        process.setProgram(command->program);
        process.setArguments(command->arguments);
    }
    // Without a command there is no program to name, so the message shows the path of the desktop
    // entry instead.
    if (!command || !process.startDetached()) {
        Messages::error(parent, Messages::fileProblem(QCoreApplication::translate("DesktopBrowser", "Impossibile avviare il browser web del desktop"),
                                                      command ? command->program : browser.path,
                                                      process.errorString()));
        return false;
    }
    return true;
}

QString noBrowserMessage(const QUrl &target)
{
    const QString headline = QCoreApplication::translate("DesktopBrowser", "Impossibile aprire la pagina: il desktop non ha un browser web predefinito");
    const QString advice = QCoreApplication::translate("DesktopBrowser", "Indicare il percorso di un browser nella finestra \"Browser esterno\" "
                              "(Modifica, Opzioni, \"Percorso dei Browser\").");
    // With an empty target there is no page to name, so the message is only the headline and the
    // advice.
    if (target.isEmpty())
        return headline + u".\n\n" + advice;
    return Messages::fileProblem(headline, shownTarget(target), advice);
}

} // namespace DesktopBrowser
