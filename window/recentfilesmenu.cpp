#include "recentfilesmenu.h"

#include "commandset.h"
#include "messages.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int shownWidth = 70;   // in average characters
}

RecentFilesMenu::RecentFilesMenu(QWidget &window)
    : QMenu(&window), window(window)
{
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    refresh();
}

void RecentFilesMenu::declareCommand(CommandSet &commands)
{
    setTitle(commands.declare("recent")
                 .caption(QT_TRANSLATE_NOOP("Commands", "Documenti recenti"))
                 .opens(this)
                 .action()
                 ->text());
}

void RecentFilesMenu::remember(const QString &path)
{
    recent.add(path);
    refresh();
}

void RecentFilesMenu::refresh()
{
    clear();
    const QStringList paths = recent.paths();
    if (paths.isEmpty()) {
        addAction(tr("(nessun documento)"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths.at(i);
        // Numbered for the keyboard; an ampersand in a name is shown, not taken as a mnemonic.
        const QString number = i < 9 ? u'&' + QString::number(i + 1) : QStringLiteral("1&0");
        // A deep path is shortened in the middle: its start and its file name stay readable.
        QString shown = fontMetrics().elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle,
                                                 fontMetrics().averageCharWidth() * shownWidth);
        shown.replace(u'&', QStringLiteral("&&"));
        QAction *item = addAction(number + u"  " + shown);
        item->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        item->setData(path);
        item->setToolTip(path);
        connect(item, &QAction::triggered, this, [this, path] { choose(path); });
    }
    addSeparator();
    QAction *clearItem = addAction(tr("Svuota l'elenco"));
    clearItem->setObjectName(QStringLiteral("recentClear"));
    connect(clearItem, &QAction::triggered, this, [this] {
        recent.clear();
        refresh();
    });
}

QString RecentFilesMenu::goneMessage(const QString &path)
{
    return tr("Il file\n%1\nnon esiste più ed è stato tolto dai documenti recenti.")
        .arg(QDir::toNativeSeparators(path));
}

void RecentFilesMenu::choose(const QString &path)
{
    // Only a name that leads nowhere is gone; anything else there is opened, or refused with
    // its reason, as Open does.
    if (!QFileInfo::exists(path)) {
        recent.remove(path);
        refresh();
        Messages::warning(&window, goneMessage(path));
        return;
    }
    Q_EMIT fileChosen(path);
}
