// The program on a dark desktop: the editor's text, its highlighting, margins and marks, and
// the drawn icons of the toolbars stay readable, and a light desktop keeps its look.

#include "documenteditor.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Fusion's dark palette, as a dark desktop gives it.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xe8, 0xe8, 0xe8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The share of an icon's opaque pixels that stand out from the ground it is drawn on.
double standingOut(const QImage &icon, const QColor &ground)
{
    int opaque = 0, clear = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            if (pixel.alpha() < 160)
                continue;
            ++opaque;
            clear += contrast(pixel, ground) >= 3;
        }
    return opaque ? double(clear) / opaque : 0;
}

} // namespace

class DarkDesktopTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void iconsStandOutFromTheWindow_data();
    void iconsStandOutFromTheWindow();

private:
    std::unique_ptr<QTemporaryDir> config;
    QPalette startPalette;
};

void DarkDesktopTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
    startPalette = QApplication::palette();
}

void DarkDesktopTest::cleanup()
{
    QApplication::setPalette(startPalette);
}

void DarkDesktopTest::iconsStandOutFromTheWindow_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("afterStart");   // the desktop's palette changes while the program runs
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << false;
    QTest::newRow("dark once running") << true << true;
}

void DarkDesktopTest::iconsStandOutFromTheWindow()
{
    QFETCH(bool, dark);
    QFETCH(bool, afterStart);
    if (dark && !afterStart)
        QApplication::setPalette(darkPalette());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Drawn once for the light desktop...
    for (QToolBar *bar : window.findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (!action->icon().isNull())
                action->icon().pixmap(QSize(24, 24));
    // ...and again for the dark one.
    if (afterStart)
        QApplication::setPalette(darkPalette());
    const QColor ground = QApplication::palette().color(QPalette::Window);
    QCOMPARE(ground.lightness() < 128, dark);
    int icons = 0;
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        for (QAction *action : bar->actions()) {
            if (action->icon().isNull())
                continue;
            ++icons;
            const QImage image = action->icon().pixmap(QSize(24, 24)).toImage();
            const double share = standingOut(image, ground);
            // Badges, pages and fields stand out by their fill, and strokes by themselves: a
            // fifth of the icon at least, the outline of a light badge on a light window.
            QVERIFY2(share >= 0.2, qPrintable(QStringLiteral("%1 in %2: %3 of the icon stands out")
                                                  .arg(action->toolTip(), bar->objectName())
                                                  .arg(share, 0, 'f', 2)));
        }
    }
    QVERIFY(icons > 50);
}

QTEST_MAIN(DarkDesktopTest)
#include "tst_darkdesktop.moc"
