// The program on a dark desktop: the editor's text, its highlighting, margins and marks, and
// the drawn icons of the toolbars stay readable, and a light desktop keeps its look.

#include "documenteditor.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QToolBar>
#include <QVBoxLayout>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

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

using Sci = QsciScintillaBase;

long send(QsciScintillaBase *view, unsigned int message, unsigned long w = 0, long l = 0)
{
    return view->SendScintilla(message, w, l);
}

// The component keeps its colours as BGR.
QColor fromBgr(long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A page with a little of every kind of text the highlighter tells apart in hand-written HTML.
const char *const samplePage =
    "<!DOCTYPE html>\r\n"
    "<html lang=\"it\">\r\n"
    "<head>\r\n"
    "  <meta charset=\"utf-8\">\r\n"
    "  <title>Prova</title>\r\n"
    "  <style>\r\n"
    "    body { font-family: sans-serif; color: #333; }\r\n"
    "    @media print { .nota { background: 'yellow'; /* nota */ } }\r\n"
    "  </style>\r\n"
    "  <script>\r\n"
    "    // un commento\r\n"
    "    /* un altro */\r\n"
    "    function saluta(nome) { var n = 42; return \"Ciao \" + nome + 'x' + n; }\r\n"
    "  </script>\r\n"
    "  <script language=\"vbscript\">\r\n"
    "    Dim a ' commento\r\n"
    "    a = \"testo\" & 3\r\n"
    "  </script>\r\n"
    "</head>\r\n"
    "<body bgcolor=#ffffff onload='saluta()'>\r\n"
    "  <!-- un commento su\r\n"
    "       due righe -->\r\n"
    "  <h1 class=\"titolo\">Benvenuti nella citt&agrave; &amp; dintorni</h1>\r\n"
    "  <p>Un paragrafo con una parola sbagliata: sedja.</p>\r\n"
    "  <sconosciuto attributo=\"1\">x</sconosciuto>\r\n"
    "  <table border=1 width=\"50%\"><tr><td>uno</td></tr></table>\r\n"
    "</body>\r\n"
    "</html>\r\n";

} // namespace

class DarkDesktopTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void iconsStandOutFromTheWindow_data();
    void iconsStandOutFromTheWindow();
    void editorReadsOnADarkDesktop_data();
    void editorReadsOnADarkDesktop();
    void lightDesktopKeepsTheEditorsColours();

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
    QCoreApplication::processEvents();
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

void DarkDesktopTest::editorReadsOnADarkDesktop_data()
{
    QTest::addColumn<bool>("afterStart");
    QTest::newRow("dark at start") << false;
    QTest::newRow("dark once running") << true;
}

void DarkDesktopTest::editorReadsOnADarkDesktop()
{
    QFETCH(bool, afterStart);
    if (!afterStart)
        QApplication::setPalette(darkPalette());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new DocumentEditor(&window);
    layout->addWidget(editor);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    editor->setSpellCheck(true);
    editor->setTagMatching(true);
    const QString page = QString::fromUtf8(samplePage);
    editor->setText(page);
    if (afterStart) {
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
    }
    // Inside the h1: its two tags are marked.
    editor->setSelStart(int(page.indexOf(u"Benvenuti")));
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    editor->checkSpellingNow();
    send(view, Sci::SCI_COLOURISE, 0, -1);
    view->viewport()->repaint();

    const QColor paper = fromBgr(send(view, Sci::SCI_STYLEGETBACK, Sci::STYLE_DEFAULT));
    QVERIFY2(paper.lightness() < 100, qPrintable(paper.name()));   // dark paper, not a white page
    // Every character of the page, in the colours of its style.
    QSet<int> styles;
    const QByteArray bytes = page.toUtf8();
    for (int at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == ' ' || bytes[at] == '\r' || bytes[at] == '\n')
            continue;
        const int style = int(send(view, Sci::SCI_GETSTYLEAT, at));
        styles.insert(style);
        const QColor fore = fromBgr(send(view, Sci::SCI_STYLEGETFORE, style));
        const QColor back = fromBgr(send(view, Sci::SCI_STYLEGETBACK, style));
        QVERIFY2(contrast(fore, back) >= 4.5, qPrintable(QStringLiteral("style %1 (%2) at %3: %4 on %5")
                                                           .arg(style).arg(view->lexer()->description(style))
                                                           .arg(at).arg(fore.name(), back.name())));
        QVERIFY2(back.lightness() < 110, qPrintable(QStringLiteral("style %1: paper %2").arg(style).arg(back.name())));
    }
    QVERIFY2(styles.size() >= 20, qPrintable(QString::number(styles.size())));
    // The line numbers, on a margin as dark as the desktop.
    const QColor numbers = fromBgr(send(view, Sci::SCI_STYLEGETFORE, Sci::STYLE_LINENUMBER));
    const QColor margin = fromBgr(send(view, Sci::SCI_STYLEGETBACK, Sci::STYLE_LINENUMBER));
    QVERIFY2(contrast(numbers, margin) >= 4.5, qPrintable(numbers.name() + u" on " + margin.name()));
    QVERIFY(margin.lightness() < 128);
    QVERIFY(contrast(fromBgr(send(view, Sci::SCI_GETCARETFORE)), paper) >= 4.5);
    // The matched brackets.
    for (const int style : {int(Sci::STYLE_BRACELIGHT), int(Sci::STYLE_BRACEBAD)})
        QVERIFY(contrast(fromBgr(send(view, Sci::SCI_STYLEGETFORE, style)), fromBgr(send(view, Sci::SCI_STYLEGETBACK, style))) >= 4.5);
    // The marks of the tags: the text under their box still reads.
    constexpr int tagIndicator = 20, spellIndicator = 21;
    const long tag = page.toUtf8().indexOf("<h1") + 1;
    QVERIFY(send(view, Sci::SCI_INDICATORVALUEAT, tagIndicator, tag));
    const QColor box = fromBgr(send(view, Sci::SCI_INDICGETFORE, tagIndicator));
    const double alpha = send(view, Sci::SCI_INDICGETALPHA, tagIndicator) / 255.0;
    const QColor under = fromBgr(send(view, Sci::SCI_STYLEGETBACK, send(view, Sci::SCI_GETSTYLEAT, tag)));
    const QColor blended = QColor::fromRgbF(under.redF() * (1 - alpha) + box.redF() * alpha,
                                            under.greenF() * (1 - alpha) + box.greenF() * alpha,
                                            under.blueF() * (1 - alpha) + box.blueF() * alpha);
    QVERIFY(contrast(fromBgr(send(view, Sci::SCI_STYLEGETFORE, send(view, Sci::SCI_GETSTYLEAT, tag))), blended) >= 4.5);
    QVERIFY(contrast(box, paper) >= 3);   // the box's outline
    // The misspelt word's underline.
    QVERIFY(send(view, Sci::SCI_INDICATORVALUEAT, spellIndicator, page.toUtf8().indexOf("sedja")));
    QVERIFY(contrast(fromBgr(send(view, Sci::SCI_INDICGETFORE, spellIndicator)), paper) >= 3);
    // The colours of CSS, in the style block.
    for (int indicator = Sci::INDIC_CONTAINER; indicator < Sci::INDIC_CONTAINER + 6; ++indicator)
        QVERIFY2(contrast(fromBgr(send(view, Sci::SCI_INDICGETFORE, indicator)), paper) >= 4.5, qPrintable(QString::number(indicator)));
    // Typing still types: the text is the page's.
    QCOMPARE(editor->text(), page);
}

void DarkDesktopTest::lightDesktopKeepsTheEditorsColours()
{
    // The colours of every style, of the margins and of the marks, as the editor shows them.
    const auto colours = [](QsciScintillaBase *view) {
        QList<long> all;
        for (int style = 0; style < 128; ++style)
            all << send(view, Sci::SCI_STYLEGETFORE, style) << send(view, Sci::SCI_STYLEGETBACK, style);
        for (const int style : {int(Sci::STYLE_DEFAULT), int(Sci::STYLE_LINENUMBER), int(Sci::STYLE_BRACELIGHT), int(Sci::STYLE_BRACEBAD)})
            all << send(view, Sci::SCI_STYLEGETFORE, style) << send(view, Sci::SCI_STYLEGETBACK, style);
        all << send(view, Sci::SCI_GETCARETFORE);
        for (int indicator = Sci::INDIC_CONTAINER; indicator < Sci::INDIC_CONTAINER + 8; ++indicator)
            all << send(view, Sci::SCI_INDICGETFORE, indicator) << send(view, Sci::SCI_INDICGETALPHA, indicator);
        return all;
    };
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new DocumentEditor(&window);
    layout->addWidget(editor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    const QList<long> light = colours(view);
    // The highlighter's own colours: a tag as its highlighter draws it, on white.
    QCOMPARE(fromBgr(send(view, Sci::SCI_STYLEGETFORE, 1)), view->lexer()->defaultColor(1));
    QCOMPARE(fromBgr(send(view, Sci::SCI_STYLEGETBACK, 1)), QApplication::palette().color(QPalette::Base));
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();   // as a desktop's change of colours comes
    QVERIFY(colours(view) != light);
    // Back on a light desktop: the same colours as at the start.
    QApplication::setPalette(startPalette);
    QCoreApplication::processEvents();
    QCOMPARE(colours(view), light);
}

QTEST_MAIN(DarkDesktopTest)
#include "tst_darkdesktop.moc"
