// Toolbar1 of the main window: its buttons, their icons, and what a click on one runs.

#include "drawniconengine.h"
#include "mainbar.h"
#include "toolbaricons.h"
#include "toolbartables.h"
#include "urlrecorder.h"
#include "windowfixture.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Toolbar1 as the user sees it, written out apart from the program's table. "|": a separator.
const std::pair<const char *, const char *> expectedButtons[] = {
    {"new", "Nuovo documento HTML"},
    {"open", "Apri documento HTML"},
    {"save", "Salva documento"},
    {"print", "Stampa codice HTML"},
    {"browse", "Anteprima"},
    {"|", nullptr},
    {"cut", "Taglia"},
    {"copy", "Copia"},
    {"paste", "Incolla"},
    {"|", nullptr},
    {"help", "Help on line"},
    {"about", "Informazioni su..."},
};

// Scans row by row and stops at the first pixel that is not fully transparent. A null image has no
// rows, so it counts as empty, as does one of transparent pixels alone.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

// Checks the first toolbar of a real main window against the table above: order, captions,
// pictures and the effect of a click. Each test gets its window from init(), which also looks up
// the toolbar, and loses both in cleanup(). The tests find buttons and menu items by object name,
// so that name is the link between the table, the toolbar and the menus. Clicks are real mouse
// events on the button's widget, with signal spies on the actions counting what ran.
class MainBarTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void iconsDistinct();
    void iconsDrawnWhenShown();
    void click_data();
    void click();
    void unknownKey_data();
    void unknownKey();

private:
    // Null when the toolbar shows the action with something other than a tool button, as it does
    // for a separator.
    QToolButton *buttonFor(QAction *action) const;
    // The button with the key, and the item of the menus with it as object name.
    QAction *button(const QString &key) const;
    QAction *menuItem(const QString &key) const;

    // Kept for the whole run, because QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> config;
    // Owned by the window, so it is valid only between init() and cleanup().
    MainToolBar *bar = nullptr;
};

void MainBarTest::initTestCase()
{
    // Done once, before init() opens the first window, so that no window starts on the user's own
    // settings.
    config = TestSupport::isolateConfiguration();
}

// Every test gets a main window of its own.
void MainBarTest::init()
{
    openWindow();
    bar = window->findChild<MainToolBar *>();
    QVERIFY(bar);
}

void MainBarTest::cleanup()
{
    // Forgotten before the window goes, since the toolbar is destroyed with it.
    bar = nullptr;
    closeWindow();
}

QToolButton *MainBarTest::buttonFor(QAction *action) const
{
    return qobject_cast<QToolButton *>(bar->widgetForAction(action));
}

// The name must match exactly, case and spaces included. Separators are passed over, so an empty
// key cannot pick one of them.
QAction *MainBarTest::button(const QString &key) const
{
    for (QAction *action : bar->actions())
        if (!action->isSeparator() && action->objectName() == key)
            return action;
    return nullptr;
}

QAction *MainBarTest::menuItem(const QString &key) const
{
    // The search for menus goes down through all levels, so items of submenus are found too. The
    // first match wins.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
        for (QAction *item : menu->actions())
            if (item->objectName() == key)
                return item;
    return nullptr;
}

void MainBarTest::layout()
{
    QCOMPARE(bar->objectName(), QStringLiteral("Toolbar1"));
    QCOMPARE(bar->iconSize(), QSize(24, 24));
    const QList<QAction *> actions = bar->actions();
    // The sizes must agree before the loop, which uses the same index for the actions and for the
    // table.
    QCOMPARE(actions.size(), qsizetype(std::size(expectedButtons)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto &[key, tooltip] = expectedButtons[i];
        QAction *action = actions.at(i);
        if (qstrcmp(key, "|") == 0) {
            QVERIFY2(action->isSeparator(), key);
            continue;
        }
        QVERIFY2(!action->isSeparator(), key);
        QCOMPARE(action->objectName(), QString::fromLatin1(key));
        QCOMPARE(action->toolTip(), QString::fromUtf8(tooltip));
        QToolButton *button = buttonFor(action);
        // A button that did not fit the window's width would be moved to the toolbar's extension
        // and be hidden, and this would fail.
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
}

// Draws each icon and looks it up among those already drawn, pixel by pixel. The two lists grow
// together, so the index of a twin in one gives its name in the other.
void MainBarTest::iconsDistinct()
{
    QList<QImage> seen;
    QStringList names;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY(!action->icon().isNull());
        const QImage image = action->icon().pixmap(QSize(24, 24)).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        QVERIFY2(hasInk(image), qPrintable(action->objectName()));
        // A QIcon may give a smaller pixmap than was asked for, but does not enlarge one. Getting
        // the full 48 shows that the icon can be had at twice its side.
        const QImage dense = action->icon().pixmap(QSize(48, 48)).toImage();
        QCOMPARE(dense.size(), QSize(48, 48));
        const qsizetype twin = seen.indexOf(image);
        // With no twin the index is -1, for which value() gives an empty string where at() would
        // be out of range.
        QVERIFY2(twin < 0, qPrintable(action->objectName() + u" looks like " + names.value(twin)));
        seen << image;
        names << action->objectName();
    }
    // Twelve entries in the table less two separators.
    QCOMPARE(seen.size(), 10);
    // Nor does any of them look like a tag button.
    for (const ToolbarTable *table : tagToolbars) {
        for (const ToolbarButton &button : table->buttons) {
            if (button.isSeparator())
                continue;
            // Drawn at the same 24 by 24, as images of different sizes would never be equal. Tag
            // icons are not added to the list, so two of them may look alike.
            const QImage tag = ToolbarIcons::icon(button.icon).pixmap(QSize(24, 24)).toImage();
            const qsizetype twin = seen.indexOf(tag);
            QVERIFY2(twin < 0, qPrintable(names.value(twin) + u" looks like " + QString::fromLatin1(button.key)));
        }
    }
}

// The icons of hidden toolbars are never drawn, and a shown one at the sizes it is shown at.
void MainBarTest::iconsDrawnWhenShown()
{
    // One entry for each call of the drawing function, holding the side it was asked for.
    QList<int> drawn;
    const auto drawnIcon = [&drawn] {
        return DrawnIconEngine::icon(24, [&drawn](int side) {
            drawn << side;
            QPixmap square(side, side);
            square.fill(Qt::darkBlue);
            return square;
        });
    };
    const QIcon icon = drawnIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(24, 24)), QSize(24, 24));
    // Making the icon, testing it for null and asking its size must all be answered without a
    // drawing.
    QVERIFY(drawn.isEmpty());

    QCOMPARE(icon.pixmap(QSize(24, 24)).size(), QSize(24, 24));
    QCOMPARE(icon.pixmap(QSize(24, 24)).toImage().pixelColor(5, 5), QColor(Qt::darkBlue));
    const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    QVERIFY(disabled.pixelColor(5, 5) != QColor(Qt::darkBlue));   // greyed, from the same drawing
    // Three pixmaps of 24 were asked for, one of them greyed, and a single drawing served them
    // all.
    QCOMPARE(drawn, QList<int>{24});
    QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    // A new size is drawn anew, not scaled from the 24 already there.
    QCOMPARE(drawn, (QList<int>{24, 48}));

    // A toolbar button that is never shown draws nothing.
    drawn.clear();
    QToolButton hidden;
    hidden.setIcon(drawnIcon());
    // Lets any pending events run first, so that a drawing put off until later would be caught as
    // well.
    QCoreApplication::processEvents();
    QVERIFY(drawn.isEmpty());
}

// Separators have no tooltip in the table, which leaves ten rows, one for each button.
void MainBarTest::click_data()
{
    QTest::addColumn<QString>("key");
    for (const auto &[key, tooltip] : expectedButtons)
        if (tooltip)
            QTest::newRow(key) << QString::fromLatin1(key);
}

void MainBarTest::click()
{
    QFETCH(QString, key);
    QAction *action = button(key);
    QVERIFY(action);
    // The button is the menu item's own action: it runs exactly what the menu item runs.
    QCOMPARE(action, menuItem(key));
    QCOMPARE(buttonFor(action)->defaultAction(), action);
    if (key == u"print" && !QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer; a click would print");
    // The spy, the recorder and the answers must all be in place before the click, because a modal
    // dialog would hold the click until it is closed.
    QSignalSpy ran(action, &QAction::triggered);
    UrlRecorder desktop;               // the help page goes here, not to a browser
    TestSupport::ModalAnswers answers; // whatever the command asks is closed unanswered
    QTest::mouseClick(buttonFor(action), Qt::LeftButton);
    // Exactly one: a second connection from the button to the action would run the command twice.
    QCOMPARE(ran.size(), 1);
}

void MainBarTest::unknownKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("no such key") << "salvatutto";
    QTest::newRow("other case") << "New";
    QTest::newRow("trailing space") << "about ";
    QTest::newRow("empty") << "";
}

// Adds a button with a key no command has and clicks it. None of the real actions may run, even
// when the key differs from a real one only by case or a space.
void MainBarTest::unknownKey()
{
    QFETCH(QString, key);
    // Spies cannot be copied or moved, so the vector holds pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> ran;
    for (QAction *action : bar->actions())
        if (!action->isSeparator())
            ran.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    // Counted before the stranger is added, so its own signal is not among those watched.
    QCOMPARE(ran.size(), size_t(10));
    QAction *stranger = bar->addAction(QStringLiteral("?"));
    stranger->setObjectName(key);
    stranger->setData(key);
    QToolButton *strangerButton = buttonFor(stranger);
    // The toolbar lays out a new button in the event loop, so it may not be visible at once.
    QTRY_VERIFY(strangerButton && strangerButton->isVisible());
    QTest::mouseClick(strangerButton, Qt::LeftButton);
    for (const auto &spy : ran)
        QCOMPARE(spy->size(), 0);
    // Still the one document the window opened with: "New", for one, was not taken for "new".
    QCOMPARE(workspace()->docCount(), 1);
    // The toolbar still answers its own buttons afterwards.
    QSignalSpy copied(button(QStringLiteral("copy")), &QAction::triggered);
    QTest::mouseClick(buttonFor(button(QStringLiteral("copy"))), Qt::LeftButton);
    QCOMPARE(copied.size(), 1);
}

QTEST_MAIN(MainBarTest)
#include "tst_mainbar.moc"
