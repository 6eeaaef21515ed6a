#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAccessible>
#include <QKeyCombination>
#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>

namespace {

// Keeps the label of every tab the tab strip draws, with where it draws it.
class TabLabels : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_TabBarTabLabel)
            if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option))
                drawn.append({tab->rect, tab->text});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<std::pair<QRect, QString>> drawn;
};

} // namespace

// The tab strip through the real main window: the keys that go from document to document.
class DocumentTabsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void keysGoFromTabToTab_data();
    void keysGoFromTabToTab();
    void keysHandTheFontOnAsAClick();
    void keyOnASingleTabIsASwitch();
    void manyTabsShowTheirFileNames();

private:
    // Opens n pages of their own, each in the next slot, as Open does.
    void openPages(int n)
    {
        for (int i = 1; i <= n; ++i)
            QVERIFY(window->fileCommands()->openPath(
                fixture(QStringLiteral("pagina%1.htm").arg(i), "<P>" + QByteArray::number(i) + "</P>")));
    }
    static void press(QKeyCombination key)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }
    std::unique_ptr<QTemporaryDir> config;
};

void DocumentTabsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void DocumentTabsTest::init()
{
    openWindow();
}

void DocumentTabsTest::cleanup()
{
    closeWindow();
}

void DocumentTabsTest::keysGoFromTabToTab_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("typing");   // the keyboard is in the editor, else on the tab strip
    const auto ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+Tab while typing") << QKeyCombination(ctrl, Qt::Key_Tab) << 1 << true;
    QTest::newRow("Ctrl+Tab on the tab strip") << QKeyCombination(ctrl, Qt::Key_Tab) << 1 << false;
    QTest::newRow("Ctrl+PgDown while typing") << QKeyCombination(ctrl, Qt::Key_PageDown) << 1 << true;
    QTest::newRow("Ctrl+PgDown on the tab strip") << QKeyCombination(ctrl, Qt::Key_PageDown) << 1 << false;
    // Shift with Tab comes as Backtab from a keyboard, and as Tab from some input methods.
    QTest::newRow("Ctrl+Shift+Tab while typing") << QKeyCombination(ctrl | Qt::ShiftModifier, Qt::Key_Backtab) << -1 << true;
    QTest::newRow("Ctrl+Shift+Tab as Tab") << QKeyCombination(ctrl | Qt::ShiftModifier, Qt::Key_Tab) << -1 << true;
    QTest::newRow("Ctrl+Shift+Tab on the tab strip") << QKeyCombination(ctrl | Qt::ShiftModifier, Qt::Key_Backtab) << -1 << false;
    QTest::newRow("Ctrl+PgUp while typing") << QKeyCombination(ctrl, Qt::Key_PageUp) << -1 << true;
    QTest::newRow("Ctrl+PgUp on the tab strip") << QKeyCombination(ctrl, Qt::Key_PageUp) << -1 << false;
}

void DocumentTabsTest::keysGoFromTabToTab()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, step);
    QFETCH(bool, typing);
    openPages(3);
    clickTab(2);
    if (typing)
        workspace()->codice(2)->giveFocus();
    else
        workspace()->tabStrip()->setFocus();
    const QString before = workspace()->codice(2)->text();
    // Round the four tabs and back, past the last to the first and the other way.
    int expected = 2;
    for (int turn = 0; turn < 4; ++turn) {
        press(key);
        expected = (expected - 1 + step + 4) % 4 + 1;
        QCOMPARE(workspace()->selectedTab(), expected);
        QCOMPARE(workspace()->activeDoc(), expected);
        for (int k = 1; k <= Workspace::slotCount; ++k)
            QCOMPARE(workspace()->codice(k)->isVisible(), k == expected);
        // Typing goes on in the page shown; on the tab strip the keyboard stays there.
        if (typing)
            QVERIFY(workspace()->codice(expected)->isAncestorOf(QApplication::focusWidget()));
        else
            QCOMPARE(QApplication::focusWidget(), workspace()->tabStrip());
    }
    QCOMPARE(expected, 2);
    // The keys are not the editor's: nothing went into the text.
    QCOMPARE(workspace()->codice(2)->text(), before);
    if (typing) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(workspace()->codice(2)->text(), u'x' + before);   // at the caret, where it was
    }
}

void DocumentTabsTest::keysHandTheFontOnAsAClick()
{
    // Two new pages with no tab click between them: only the last slot takes slot 1's font.
    workspace()->codice(1)->setFontSize(9.5);
    trigger("new");
    trigger("new");
    const double untouched = workspace()->codice(2)->fontSize();
    QVERIFY(untouched != 9.5);
    QVERIFY(workspace()->codice(3)->fontSize() != 9.5);
    workspace()->codice(1)->giveFocus();
    press(QKeyCombination(Qt::ControlModifier, Qt::Key_Tab));
    QCOMPARE(workspace()->activeDoc(), 2);
    QCOMPARE(workspace()->codice(3)->fontName(), workspace()->codice(1)->fontName());
    QCOMPARE(workspace()->codice(3)->fontSize(), 9.5);
    QCOMPARE(workspace()->codice(2)->fontSize(), untouched);
}

void DocumentTabsTest::keyOnASingleTabIsASwitch()
{
    // As a click on the one tab there is: the switch runs, and slot 1 stays shown.
    QSignalSpy switched(workspace(), &Workspace::tabSwitched);
    workspace()->codice(1)->giveFocus();
    press(QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown));
    QCOMPARE(switched.count(), 1);
    press(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab));
    QCOMPARE(switched.count(), 2);
    QCOMPARE(workspace()->activeDoc(), 1);
    QVERIFY(workspace()->codice(1)->isVisible());
    QVERIFY(workspace()->codice(1)->isAncestorOf(QApplication::focusWidget()));
}

void DocumentTabsTest::manyTabsShowTheirFileNames()
{
    window->resize(1024, 768);
    QStringList paths;
    for (int i = 2; i <= Workspace::slotCount; ++i) {
        const QString folder = files->path()
                             + QStringLiteral("/progetti/sito-della-associazione-culturale/pagine-del-sito/sezione-%1").arg(i);
        QVERIFY(QDir().mkpath(folder));
        paths << folder + QStringLiteral("/capitolo-%1-presentazione.htm").arg(i);
        TestSupport::writeBytes(paths.last(), "<P>pagina</P>");
        QVERIFY(window->fileCommands()->openPath(paths.last()));
    }
    QTabBar *tabs = workspace()->tabStrip();
    QVERIFY(tabs->width() < 1024);
    // The caption stays the whole path: what the program reads, the tooltip, the screen reader.
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(tabs);
    QVERIFY(strip);
    for (int slot = 2; slot <= Workspace::slotCount; ++slot) {
        QCOMPARE(workspace()->caption(slot), paths.at(slot - 2));
        QCOMPARE(tabs->tabText(slot - 1), paths.at(slot - 2));
        QCOMPARE(tabs->tabToolTip(slot - 1), paths.at(slot - 2));
        QCOMPARE(strip->child(slot - 1)->text(QAccessible::Name), paths.at(slot - 2));
    }
    // On screen each tab shown whole shows at least its file name; the scroll buttons reach
    // the others.
    TabLabels labels;
    tabs->setStyle(&labels);
    int shownUpTo = tabs->width();
    for (QToolButton *scroll : tabs->findChildren<QToolButton *>())
        if (scroll->isVisible())
            shownUpTo = std::min(shownUpTo, scroll->x());
    tabs->repaint();
    int whole = 0;
    for (const auto &[rect, text] : std::as_const(labels.drawn)) {
        if (rect.left() < 0 || rect.right() >= shownUpTo)
            continue;
        ++whole;
        const int slot = tabs->tabAt(rect.center()) + 1;
        QVERIFY(slot >= 1);
        const QString name = slot == 1 ? QStringLiteral("Nuovo documento") : QFileInfo(paths.at(slot - 2)).fileName();
        QVERIFY2(text.contains(name), qPrintable(text));
    }
    QVERIFY2(whole >= 3, qPrintable(QString::number(whole)));
    tabs->setStyle(nullptr);
}

QTEST_MAIN(DocumentTabsTest)
#include "tst_documenttabs.moc"
