/*
 * Drags a file onto the page of a running preview by sending the events by hand, then checks that
 * the preview gives way to an editor tab. The window is opened before the test and closed after
 * it. The drag data and both events can live on the stack because sendEvent returns only once the
 * event is handled.
 */
#include "documenteditor.h"
#include "mainwindow.h"
#include "previewbrowser.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QUrl>

// A file dropped on the page the preview shows: the preview ends and the file opens as Open
// does, instead of the web view going to it.
class DropOnPreviewTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }   // the web view goes before the application

    void dropEndsThePreviewAndOpens();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void DropOnPreviewTest::dropEndsThePreviewAndOpens()
{
    const QString shown = fixture(QStringLiteral("mostrata.htm"), "<H1>mostrata</H1>");
    const QString dropped = fixture(QStringLiteral("trascinata.htm"), "<P>trascinata</P>");
    window->openFromOutside({shown});
    trigger("browse");
    QVERIFY(window->isPreviewing());
    PreviewBrowser *browser = window->previewBrowser();
    // The inner widgets may appear late; the drop goes to one of them, not to the browser around
    // it.
    QTRY_VERIFY(!browser->findChildren<QWidget *>().isEmpty());
    QWidget *target = browser->findChildren<QWidget *>().constLast();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    // Has to exist before the drop to notice a dialog raised by it.
    TestSupport::ModalAnswers answers;
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    // Waits, as opening may end after the event returns. Tabs count from 1, so the new one is 3.
    QTRY_COMPARE(workspace()->docCount(), 3);
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(!window->isPreviewing());
    QVERIFY(workspace()->tabStrip()->isVisible());
    QCOMPARE(workspace()->caption(3), dropped);
    QCOMPARE(workspace()->selectedTab(), 3);
    QVERIFY(workspace()->codice(3)->isVisible());
}

QTEST_MAIN(DropOnPreviewTest)
#include "tst_droponpreview.moc"
