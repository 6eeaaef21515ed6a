#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

// The desktop's own web browser, for when the user has set no browser path: the program the
// desktop opens web addresses (https) with, found through its desktop entry. Never the
// program the desktop opens HTML files with, which is often an editor (or this program).
namespace DesktopBrowser {

// A desktop entry, as far as starting it goes.
struct Entry
{
    QString id;     // its desktop file id, as "firefox-esr.desktop"
    QString path;   // the file it was read from
    QString exec;   // its Exec line, unescaped as a string, field codes still in it
    QStringList categories;
    bool terminal = false;
};

// What to start: a program and its arguments, apart, for QProcess without a shell.
struct Command
{
    QString program;
    QStringList arguments;
};

// The ids of the desktop's handlers of https addresses, the preferred first: the answer of
// xdg-settings (or else xdg-mime) when installed, then the mimeapps.list files of the user
// and of the system (their default applications, then their added associations) and the
// desktop entries that declare the type (mimeinfo.cache), as the freedesktop.org
// specifications order them. An id may appear more than once.
QStringList httpsHandlers();

// The desktop entry of the id, found in the applications folders of XDG_DATA_HOME and
// XDG_DATA_DIRS (a "-" of the id may stand for a subfolder); none when no installed
// application has it (missing, hidden, not an application, or its TryExec program absent).
std::optional<Entry> findEntry(const QString &id);

// Whether the entry can show a web page to the user: not this program itself, not a known
// editor, not an application that runs in a terminal.
bool isWebBrowser(const Entry &entry);

// The desktop's web browser: the first handler of https that is an installed web browser.
std::optional<Entry> defaultBrowser();

// The command an Exec line gives for target, following the desktop entry specification's
// quoting (double quotes, with \", \`, \$ and \\ inside them): %u and %U become the target's
// address, %f and %F its local path (or its address when it is not a local file), %% a
// percent sign; every other field code is dropped. A line with none of the four gets the
// target as its last argument. None for a line that names no program.
std::optional<Command> commandFor(const QString &exec, const QUrl &target);

// Starts the desktop's web browser with target, detached. False after telling the user, over
// parent, that the desktop has no web browser or that it could not be started.
bool open(const QUrl &target, QWidget *parent);
// Starts browser, one defaultBrowser() gave, with target, detached; false after telling the
// user, over parent, that it could not be started.
bool start(const Entry &browser, const QUrl &target, QWidget *parent);

// What the user is told when the desktop has no web browser to open target with (with no
// target, to open a page).
QString noBrowserMessage(const QUrl &target = QUrl());

} // namespace DesktopBrowser
