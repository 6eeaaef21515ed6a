#pragma once

#include "mainbartable.h"
#include "menutables.h"

#include <QIcon>
#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

class Document;
class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

// The main window's commands. Each is declared once, by the class that does its job, with all
// there is to it: its id (the object name of its menu item and of its toolbar button), its
// caption, its shortcuts, its toolbar button's icon and tooltip, and what it does. The menus
// and the first toolbar name the commands by id (menutables.h, mainbartable.h) and are built
// from the declarations, the same action on a menu and on the toolbar. An id laid out with
// no command behind it, or a command that says neither what it does nor what it opens, is
// listed by missing(); its item is there, disabled.
//
// Captions and tooltips are declared in the program's Italian, marked for translation with
// QT_TRANSLATE_NOOP("Commands", ...), and shown translated in the context "Commands"; the ids
// are never translated.
class CommandSet : public QObject
{
    Q_OBJECT
    // What a declared command does: not said yet, runs a handler, nothing, opens a menu of its
    // owner's, opens the items the layout gives it.
    enum class Kind { Undecided, Runs, Nothing, Menu, LaidOutItems };
    struct Command
    {
        QAction *action = nullptr;
        Kind kind = Kind::Undecided;
        std::optional<MainIcon> icon;   // of its toolbar button
    };

public:
    // The context of the captions' and tooltips' translations.
    static constexpr const char *translationContext = "Commands";
    // A caption or tooltip as declared, in the language of the user interface.
    static QString translated(const char *text);

    // activePage: the page the commands on a page act on when chosen.
    explicit CommandSet(std::function<Document &()> activePage, QObject *parent = nullptr);

    // One command as it is declared, in the manner of a builder: every call returns the same
    // declaration, so that its parts follow each other.
    class Declaration
    {
    public:
        // The caption in the menus, with its access key; UTF-8, marked for translation in the
        // context "Commands".
        Declaration &caption(const char *text);
        // Each call adds a key; the first is the one the menus show.
        Declaration &shortcut(QKeyCombination key);
        // A button on the first toolbar, with this icon and tooltip (marked as a caption is).
        Declaration &button(MainIcon icon, const char *tooltip);
        // The item is ticked and unticked as it is chosen.
        Declaration &checkable();
        // Choosing it changes nothing: an item that is there to be seen.
        Declaration &doesNothing();
        // What it does.
        Declaration &runs(std::function<void()> handler);
        template <class Owner, class Result> Declaration &runs(Owner *owner, Result (Owner::*member)())
        {
            return runs([owner, member] { (owner->*member)(); });
        }
        // What it does to the active page.
        template <class Owner, class Result>
        Declaration &runsOnPage(Owner *owner, Result (Owner::*member)(Document &))
        {
            return runs([owner, member, page = set->activePage] { (owner->*member)(page()); });
        }
        template <class Owner, class Result>
        Declaration &runsOnPage(Owner *owner, Result (Owner::*member)(const Document &))
        {
            return runs([owner, member, page = set->activePage] { (owner->*member)(page()); });
        }
        // It opens menu, filled by its owner, rather than doing something itself.
        Declaration &opens(QMenu *menu);
        // It opens the items the menu layout gives it.
        Declaration &opensLaidOutItems();
        QAction *action() const { return command->action; }

    private:
        friend class CommandSet;
        Declaration(CommandSet *set, Command *command) : set(set), command(command) {}
        // The command's kind is said once.
        void decide(Kind kind);
        CommandSet *set;
        Command *command;
    };

    // A new command; an id is declared once only.
    Declaration declare(const char *id);
    // The action of a declared command, or null.
    QAction *action(QLatin1StringView id) const;

    // The menu bar, menus left to right, from menuBarMenus.
    void buildMenuBar(QMenuBar &bar);
    // The first toolbar's buttons, from toolbar1Buttons, with the icons drawn by iconOf.
    void buildToolBar(QToolBar &bar, const std::function<QIcon(MainIcon)> &iconOf);
    // Ids laid out in a menu or on the toolbar with no complete command behind them.
    QStringList missing() const { return missing_; }
    // The keys of every command laid out in the menus, for the editors to leave alone.
    std::vector<QKeyCombination> shortcuts() const { return shortcuts_; }

private:
    // The declared action for a laid-out id, or a disabled stand-in that says it is missing.
    QAction *laidOut(const char *id, QObject *container);
    void addItems(QMenu &menu, std::span<const MenuItem> items);

    std::function<Document &()> activePage;
    std::map<QString, Command> commands;
    QStringList missing_;
    std::vector<QKeyCombination> shortcuts_;
};
