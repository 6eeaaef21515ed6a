// The web engine is a module the program loads at its first preview: a start-up never loads
// its libraries, and the preview then shows and draws the page. This program does not link the
// engine itself, as the real program does not.

#include "previewbrowser.h"
#include "windowfixture.h"

#include <QFile>
#include <QImage>
#include <QtTest>

class EngineModuleTest : public QObject, WindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }
    void cleanup() { closeWindow(); }
    void loadedAtTheFirstPreview();

private:
    static bool engineLoaded();
    QString shownText();
    std::unique_ptr<QTemporaryDir> config;
};

bool EngineModuleTest::engineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QString EngineModuleTest::shownText()
{
    QString text;
    bool answered = false;
    window->previewBrowser()->pageText([&](const QString &t) { text = t; answered = true; });
    // The engine answers in its own time.
    for (int turn = 0; turn < 100 && !answered; ++turn)
        QTest::qWait(20);
    return text;
}

void EngineModuleTest::loadedAtTheFirstPreview()
{
    openWindow(Start::ThroughSplash);
    openAndSelect(QStringLiteral("nero.htm"),
                  "<HTML><BODY STYLE=\"margin:0\"><DIV STYLE=\"width:300px;height:300px;background:#000000\">"
                  "</DIV><P>Pagina dal modulo</P></BODY></HTML>\r\n");
    QVERIFY(!engineLoaded());

    trigger("browse");
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("Pagina dal modulo")), 30000);
    QVERIFY(engineLoaded());
    // Drawn, not only loaded: the engine's pictures reach the widgets.
    QWidget *view = nullptr;
    for (QWidget *child : window->previewBrowser()->findChildren<QWidget *>())
        if (child->inherits("QWebEngineView"))
            view = child;
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->grab().toImage().pixelColor(100, 100), QColor(Qt::black), 30000);
}

QTEST_MAIN(EngineModuleTest)
#include "tst_enginemodule.moc"
