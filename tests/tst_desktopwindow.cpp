#include "documenteditor.h"
#include "filepane.h"
#include "mainwindow.h"
#include "panesplitter.h"
#include "startupwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QMouseEvent>
#include <QSplitterHandle>

// What the main window is like to work in: where the keys go after start-up, and the file
// pane's width, which the user sets and the next window keeps.
class DesktopWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void typingAfterStartUpGoesIntoTheFirstDocument();
    void paneWidthIsKept_data();
    void paneWidthIsKept();

private:
    static void startUp(MainWindow &window)
    {
        StartupWindow startup;
        startup.run(window);
    }
    // Drags the handle between the pane and the documents by dx pixels, as the mouse would.
    static void dragHandle(PaneSplitter *splitter, int dx)
    {
        QSplitterHandle *handle = splitter->handle(1);
        // Screen positions are fixed at the start: the handle moves under the mouse.
        const QPoint from = handle->rect().center();
        const QPoint globalOrigin = handle->mapToGlobal(QPoint(0, 0));
        const auto send = [handle, globalOrigin](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                                 Qt::MouseButtons held) {
            QMouseEvent event(type, handle->mapFromGlobal(globalOrigin + at), globalOrigin + at, button, held, {});
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(dx / 2, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<QTemporaryDir> config;
};

void DesktopWindowTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void DesktopWindowTest::init()
{
    QFile::remove(PaneSplitter::storePath());
}

void DesktopWindowTest::typingAfterStartUpGoesIntoTheFirstDocument()
{
    MainWindow window;
    startUp(window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DocumentEditor *first = window.workspace()->codice(1);
    QTRY_COMPARE(QApplication::focusWidget(), first->focusProxy());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("<P>ciao"));
    QCOMPARE(first->text(), QStringLiteral("<P>ciao"));
}

void DesktopWindowTest::paneWidthIsKept_data()
{
    QTest::addColumn<int>("dx");
    QTest::newRow("wider") << 120;
    QTest::newRow("narrower") << -40;
}

void DesktopWindowTest::paneWidthIsKept()
{
    QFETCH(int, dx);
    int chosen = 0;
    {
        MainWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *splitter = window.findChild<PaneSplitter *>(QStringLiteral("paneSplitter"));
        QVERIFY(splitter);
        QCOMPARE(splitter->widget(0), window.pane());
        const int before = splitter->paneWidth();
        QCOMPARE(window.pane()->width(), before);
        dragHandle(splitter, dx);
        chosen = splitter->paneWidth();
        QCOMPARE(chosen, before + dx);
        QCOMPARE(window.pane()->width(), chosen);
    }
    QVERIFY(QFile::exists(PaneSplitter::storePath()));
    // The next window starts with that width, maximised as the program shows it.
    MainWindow window;
    startUp(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.pane()->width(), chosen);
    // Growing the window widens the documents, not the pane.
    window.showNormal();
    window.resize(1400, 800);
    QTRY_COMPARE(window.width(), 1400);
    QCOMPARE(window.pane()->width(), chosen);
}

QTEST_MAIN(DesktopWindowTest)
#include "tst_desktopwindow.moc"
