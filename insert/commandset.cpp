#include "commandset.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

CommandSet::CommandSet(std::function<Document &()> activePage, QObject *parent)
    : QObject(parent), activePage(std::move(activePage))
{
}

CommandSet::Declaration CommandSet::declare(const char *id)
{
    const QString name = QString::fromLatin1(id);
    // try_emplace leaves an existing entry alone and reports it through added. A std::map does not
    // move its nodes, so the Command pointer given to the Declaration stays valid while more
    // commands are declared.
    auto [found, added] = commands.try_emplace(name);
    if (!added)
        qFatal("the command %s is declared twice", id);
    auto *action = new QAction(this);
    action->setObjectName(name);
    // The menus show captions alone; an icon is for the toolbar.
    action->setIconVisibleInMenu(false);
    found->second.action = action;
    return Declaration(this, &found->second);
}

QAction *CommandSet::action(QLatin1StringView id) const
{
    const auto found = commands.find(QString(id));
    return found == commands.end() ? nullptr : found->second.action;
}

void CommandSet::Declaration::decide(Kind kind)
{
    // Checked before the callers connect a handler or set a menu, so a second runs() ends the
    // program here instead of adding a second connection.
    if (command->kind != Kind::Undecided)
        qFatal("the command %s says twice what it does", qPrintable(command->action->objectName()));
    command->kind = kind;
}

namespace {

// A tooltip shares its translation with a caption of the same text, but has no access key:
// "&x" is shown as x, "&&" as one ampersand.
QString withoutAccessKeys(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    // On "&" the index moves on and the next character is copied as it is: "&Salva && esci"
    // becomes "Salva & esci". An "&" at the very end has nothing to mark and stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

QString CommandSet::translated(const char *text)
{
    return QCoreApplication::translate(translationContext, text);
}

CommandSet::Declaration &CommandSet::Declaration::caption(const char *text)
{
    command->action->setText(translated(text));
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::shortcut(QKeyCombination key)
{
    QList<QKeySequence> keys = command->action->shortcuts();
    keys << QKeySequence(key);
    command->action->setShortcuts(keys);
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::button(MainIcon icon, const char *tooltip)
{
    command->icon = icon;
    command->action->setToolTip(withoutAccessKeys(translated(tooltip)));
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::checkable()
{
    command->action->setCheckable(true);
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::doesNothing()
{
    decide(Kind::Nothing);
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::runs(std::function<void()> handler)
{
    decide(Kind::Runs);
    // The action is also the connection's context, so the handler can run as long as the action
    // exists, and what it captures must last that long.
    QObject::connect(command->action, &QAction::triggered, command->action,
                     [handler = std::move(handler)] { handler(); });
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::opens(QMenu *menu)
{
    decide(Kind::Menu);
    command->action->setMenu(menu);
    return *this;
}

CommandSet::Declaration &CommandSet::Declaration::opensLaidOutItems()
{
    decide(Kind::LaidOutItems);
    return *this;
}

QAction *CommandSet::laidOut(const char *id, QObject *container)
{
    const auto found = commands.find(QString::fromLatin1(id));
    if (found != commands.end() && found->second.kind != Kind::Undecided)
        return found->second.action;
    // Said, and shown disabled, rather than an item that silently does nothing.
    missing_ << QString::fromLatin1(id);
    qWarning("no command for the item %s", id);
    auto *standIn = new QAction(QString::fromLatin1(id), container);
    standIn->setObjectName(QString::fromLatin1(id));
    standIn->setEnabled(false);
    return standIn;
}

// Takes over each action: setParent() moves it from the CommandSet to menu, whose destruction then
// deletes it, so the pointers in commands hold only while the menus live.
void CommandSet::addItems(QMenu &menu, std::span<const MenuItem> items)
{
    for (const MenuItem &item : items) {
        if (item.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = laidOut(item.id, &menu);
        if (!item.submenu.empty()) {
            auto *submenu = new QMenu(action->text(), &menu);
            submenu->setObjectName(QString::fromLatin1(item.id));
            addItems(*submenu, item.submenu);
            action->setMenu(submenu);
        }
        // Found where the menus' items are, under their menu.
        action->setParent(&menu);
        menu.addAction(action);
        const QList<QKeySequence> keys = action->shortcuts();
        for (const QKeySequence &key : keys)
            shortcuts_.push_back(key[0]);
    }
}

void CommandSet::buildMenuBar(QMenuBar &bar)
{
    for (const MenuSpec &spec : menuBarMenus) {
        QMenu *menu = bar.addMenu(translated(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.name));
        addItems(*menu, spec.items);
    }
}

void CommandSet::buildToolBar(QToolBar &bar, const std::function<QIcon(MainIcon)> &iconOf)
{
    for (const MainBarButton &row : toolbar1Buttons) {
        if (row.isSeparator()) {
            bar.addSeparator();
            continue;
        }
        QAction *action = laidOut(row.key, &bar);
        const auto found = commands.find(QString::fromLatin1(row.key));
        // An id with no command was already listed by laidOut(), so only a declared one is
        // reported here, for want of a button() call.
        if (found != commands.end() && found->second.icon) {
            action->setIcon(iconOf(*found->second.icon));
        } else if (found != commands.end()) {
            // A command on the toolbar says how its button looks.
            missing_ << QString::fromLatin1(row.key);
            qWarning("no toolbar button declared for the command %s", row.key);
        }
        bar.addAction(action);
    }
}
