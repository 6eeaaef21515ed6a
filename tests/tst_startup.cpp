/*
 * Runs one complete program start and checks its order and outcome. A stored font name is written
 * to an isolated configuration, StartupWindow::run() brings up the main window, and the results
 * are compared afterwards. The splash comes and goes inside run(), so an event filter on the
 * application records the state at the moment the splash is shown, and the test reads those
 * records later. The filter must be in place before run() is called.
 */
#include "documenteditor.h"
#include "mainwindow.h"
#include "optionsdialog.h"
#include "settingsfile.h"
#include "startupwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QTimer>

// Watches the splash being shown and records what the main window looked like then.
class SplashWatcher : public QObject
{
public:
    explicit SplashWatcher(MainWindow &window) : window(window) { qApp->installEventFilter(this); }
    ~SplashWatcher() override { qApp->removeEventFilter(this); }

    bool splashShown = false;
    bool mainWindowVisible = false;
    QString storedFontAtSplash;
    int timer1Interval = 0;
    int timer2Interval = 0;
    bool splashFrameless = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("Form13")) {
            auto *splash = static_cast<QWidget *>(object);
            splashShown = true;
            mainWindowVisible = window.isVisible();
            storedFontAtSplash = window.optionsDialog()->storedFontName();
            timer1Interval = splash->findChild<QTimer *>(QStringLiteral("Timer1"))->interval();
            timer2Interval = splash->findChild<QTimer *>(QStringLiteral("Timer2"))->interval();
            splashFrameless = splash->windowFlags().testFlag(Qt::FramelessWindowHint);
        }
        // Returning false lets every event go on to its receiver, so watching does not change the
        // startup.
        return false;
    }

private:
    // Held by reference, so the window has to be declared before the watcher and outlive it.
    MainWindow &window;
};

class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startupChain();

private:
    // QTemporaryDir removes its folder when destroyed, so it is kept as long as the test object.
    std::unique_ptr<QTemporaryDir> config;
};

void StartupTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void StartupTest::startupChain()
{
    QDir().mkpath(SettingsFiles::folder());
    // Has to be on disk before run(), because the splash check expects this font to be loaded
    // already.
    TestSupport::writeBytes(SettingsFiles::path(SettingsFiles::fontNameFile), "DejaVu Serif");
    MainWindow window;
    SplashWatcher watcher(window);
    {
        StartupWindow startup;
        QCOMPARE(startup.objectName(), QStringLiteral("Form15"));
        startup.run(window);   // returns once the splash has closed
        QVERIFY(!startup.isVisible());
    }
    QVERIFY(watcher.splashShown);
    QVERIFY(watcher.mainWindowVisible);                          // shown before the splash
    QCOMPARE(watcher.storedFontAtSplash, QStringLiteral("DejaVu Serif"));   // settings already read
    QCOMPARE(watcher.timer1Interval, 1);
    QCOMPARE(watcher.timer2Interval, 2500);
    QVERIFY(watcher.splashFrameless);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillora v1.00 by Dantrow"));
    QVERIFY(!window.windowIcon().isNull());
    // This list includes hidden widgets too, so the splash must have been destroyed, not merely
    // hidden.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        QVERIFY2(w->objectName() != QLatin1String("Form13"), "the splash is gone");
    QCOMPARE(window.workspace()->codice(1)->fontName(), QStringLiteral("DejaVu Serif"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
