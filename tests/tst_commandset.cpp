// The main window's commands declared once: the menus and the first toolbar built from the
// declarations, and an item whose command is missing said so rather than left silent.

#include "commandset.h"
#include <QTest>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// Every id the menus and the first toolbar lay out, menus first, in order.
QStringList laidOutIds()
{
    // Nothing is removed as a duplicate: an id laid out in a menu and again on the toolbar appears
    // twice.
    QStringList ids;
    // A std::function rather than auto, because the lambda calls itself by this name for submenus.
    const std::function<void(std::span<const MenuItem>)> walk = [&](std::span<const MenuItem> items) {
        for (const MenuItem &item : items) {
            if (item.isSeparator())
                continue;
            // The parent goes in before its submenu: an item A holding B and C gives A, B, C. An
            // empty submenu adds nothing and ends the recursion.
            ids << QString::fromLatin1(item.id);
            walk(item.submenu);
        }
    };
    for (const MenuSpec &menu : menuBarMenus)
        walk(menu.items);
    for (const MainBarButton &button : toolbar1Buttons)
        if (!button.isSeparator())
            ids << QString::fromLatin1(button.key);
    return ids;
}

QIcon square(MainIcon)
{
    // The same filled pixmap whichever icon is asked for, so that the resulting QIcon is not null.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::darkBlue);
    return QIcon(pixmap);
}

QAction *itemOf(const QMenuBar &bar, const QString &id)
{
    // findChildren() searches recursively, so menus nested below the bar's own are covered. The
    // first match is returned, or null for an id that no menu holds.
    for (QMenu *menu : bar.findChildren<QMenu *>())
        for (QAction *item : menu->actions())
            if (item->objectName() == id)
                return item;
    return nullptr;
}

} // namespace

class CommandSetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undeclaredItemsAreListedAndDisabled();
    void declaredCommandIsItsItemAndButton();
    void incompleteDeclarationsAreListed_data();
    void incompleteDeclarationsAreListed();
};

void CommandSetTest::undeclaredItemsAreListedAndDisabled()
{
    // qFatal() ends the program, so the lambda needs no return value, and building the bars must
    // not ask for the document.
    CommandSet commands([]() -> Document & { qFatal("no page here"); });
    QMenuBar bar;
    QToolBar toolbar;
    commands.buildMenuBar(bar);
    commands.buildToolBar(toolbar, square);
    const QStringList ids = laidOutIds();
    // Keeps the comparison and the loop below from passing on an empty or nearly empty layout.
    QVERIFY(ids.size() > 40);
    // With nothing declared, every id laid out must be missing. Lists compare element by element,
    // so order and repeats count as well.
    QCOMPARE(commands.missing(), ids);
    for (const QString &id : ids) {
        QAction *item = itemOf(bar, id);
        if (!item) {   // on the toolbar alone
            const QList<QAction *> buttons = toolbar.actions();
            const auto found = std::find_if(buttons.begin(), buttons.end(),
                                            [&](QAction *button) { return button->objectName() == id; });
            // Checked before found is dereferenced: an id in neither place fails here with its
            // name.
            QVERIFY2(found != buttons.end(), qPrintable(id));
            item = *found;
        }
        QVERIFY2(!item->isEnabled(), qPrintable(id));
    }
}

void CommandSetTest::declaredCommandIsItsItemAndButton()
{
    CommandSet commands([]() -> Document & { qFatal("no page here"); });
    int ran = 0;
    // The action is taken before the bars are built, so the pointer comparisons below prove that
    // the builds place this very object and not a copy.
    QAction *declared = commands.declare("copy")
                            .caption("Copia")
                            .shortcut(Qt::CTRL | Qt::Key_C)
                            .shortcut(Qt::CTRL | Qt::Key_Insert)
                            .button(MainIcon::Copy, "Copia il testo")
                            .runs([&ran] { ++ran; })
                            .action();
    // Says outright that the command has no effect. Unlike a caption alone, this counts as
    // complete: the item is not missing and stays enabled.
    commands.declare("keystrokes").caption("Scorciatoie via tastiera").doesNothing();
    QMenuBar bar;
    QToolBar toolbar;
    commands.buildMenuBar(bar);
    commands.buildToolBar(toolbar, square);
    QVERIFY(!commands.missing().contains(QStringLiteral("copy")));
    QVERIFY(!commands.missing().contains(QStringLiteral("keystrokes")));
    QCOMPARE(commands.action(QLatin1StringView("copy")), declared);
    QCOMPARE(itemOf(bar, QStringLiteral("copy")), declared);
    QCOMPARE(declared->text(), QStringLiteral("Copia"));
    // Both shortcuts are kept, in the order they were declared.
    QCOMPARE(declared->shortcuts(), (QList<QKeySequence>{Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}));
    // The tooltip is the text given to button(), not the caption "Copia".
    QCOMPARE(declared->toolTip(), QStringLiteral("Copia il testo"));
    QVERIFY(!declared->icon().isNull());
    QVERIFY(!declared->isIconVisibleInMenu());
    QVERIFY(declared->isEnabled());
    // Both keys are left to the menus.
    const std::vector<QKeyCombination> keys = commands.shortcuts();
    QVERIFY(std::find(keys.begin(), keys.end(), Qt::CTRL | Qt::Key_C) != keys.end());
    QVERIFY(std::find(keys.begin(), keys.end(), Qt::CTRL | Qt::Key_Insert) != keys.end());
    // The toolbar's button is the same action: it runs what the menu item runs.
    QVERIFY(toolbar.actions().contains(declared));
    // The button must be on the screen before a simulated click can reach it.
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    // The counter goes from 0 to 1 with the click and from 1 to 2 with trigger(), so each route
    // runs the command exactly once.
    QTest::mouseClick(toolbar.widgetForAction(declared), Qt::LeftButton);
    QCOMPARE(ran, 1);
    declared->trigger();
    QCOMPARE(ran, 2);
    QAction *nothing = itemOf(bar, QStringLiteral("keystrokes"));
    // itemOf() may return null, so the pointer is tested before it is used.
    QVERIFY(nothing && nothing->isEnabled());
}

void CommandSetTest::incompleteDeclarationsAreListed_data()
{
    QTest::addColumn<QString>("what");
    // The text in each row picks the branch in the test: "caption" leaves out runs(), the other
    // row has runs() but no button().
    QTest::newRow("a caption and nothing to do") << "caption";
    QTest::newRow("on the toolbar without a button") << "no button";
}

void CommandSetTest::incompleteDeclarationsAreListed()
{
    QFETCH(QString, what);
    CommandSet commands([]() -> Document & { qFatal("no page here"); });
    if (what == u"caption")
        commands.declare("about").caption("About");
    else
        commands.declare("about").caption("About").runs([] {});
    QMenuBar bar;
    QToolBar toolbar;
    commands.buildMenuBar(bar);
    commands.buildToolBar(toolbar, square);
    // Both rows end here: a declaration that exists but is incomplete is reported by the same list
    // as one that was never made.
    QVERIFY(commands.missing().contains(QStringLiteral("about")));
}

QTEST_MAIN(CommandSetTest)
#include "tst_commandset.moc"
