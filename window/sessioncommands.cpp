#include "sessioncommands.h"

#include "commandset.h"
#include "document.h"
#include "messages.h"
#include "startupsession.h"
#include "workspace.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
// The names listed in the message about the files gone; the rest are counted.
constexpr qsizetype listedNames = 10;
} // namespace

SessionCommands::SessionCommands(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), window(window)
{
}

void SessionCommands::declareCommand(CommandSet &commands)
{
    item = commands.declare("reopensession")
               .caption(QT_TRANSLATE_NOOP("Commands", "Riapri i documenti all'avvio"))
               .checkable()
               .runs(this, &SessionCommands::switched)
               .action();
    item->setChecked(StartupSession::reopens());
}

void SessionCommands::switched()
{
    const bool on = item->isChecked();
    if (const auto problem = StartupSession::setReopens(on)) {
        item->setChecked(!on);
        Messages::error(&window, *problem);
        return;
    }
    // Switched off, the pages of an earlier end are forgotten: switched on again later, only
    // those of the next normal end come back.
    if (!on)
        StartupSession::setDocuments({});
}

void SessionCommands::remember()
{
    if (!StartupSession::reopens())
        return;
    QStringList paths;
    for (int slot = 1; slot <= workspace.docCount(); ++slot) {
        const QString path = workspace.document(slot).path();
        if (!path.isEmpty())
            paths << path;
    }
    if (const auto problem = StartupSession::setDocuments(paths))
        Messages::error(&window, *problem);
}

QStringList SessionCommands::toReopen()
{
    missing.clear();
    if (!StartupSession::reopens())
        return {};
    QStringList present;
    for (const QString &path : StartupSession::documents()) {
        if (QFileInfo::exists(path))
            present << path;
        else
            missing << path;
    }
    return present;
}

void SessionCommands::tellMissing()
{
    if (missing.isEmpty())
        return;
    QString text = missing.size() == 1
                       ? tr("Questo documento, aperto all'ultima chiusura, non esiste più e non è stato riaperto:\n")
                       : tr("Questi documenti, aperti all'ultima chiusura, non esistono più e non sono stati riaperti:\n");
    const qsizetype listed = std::min(missing.size(), listedNames);
    for (qsizetype i = 0; i < listed; ++i)
        text += u'\n' + QDir::toNativeSeparators(missing.at(i));
    if (missing.size() > listed)
        text += u"\n\n" + tr("e altri %n.", nullptr, int(missing.size() - listed));
    missing.clear();
    Messages::warning(&window, text);
}
