// The highlighting of a long page: every screen the user reaches, by a jump, a scroll or after
// typing, has the styles a styling of the whole text from the top gives; text nobody looks at
// is left unstyled.

#include "documenteditor.h"
#include "unitsupport.h"

#include <QTest>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

using Sci = QsciScintillaBase;

class StylingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void screensReachedAreStyledAsFromTheTop_data();
    void screensReachedAreStyledAsFromTheTop();
    void typingAtTheTopStylesOnlyTheScreen();
    void editInSkippedTextIsStyledWhenShown();

private:
    void openPage(DocumentEditor &editor, const QByteArray &page);

    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir files;
};

namespace {

// About 3 MB: tables, scripts, style sheets, comments and tags whose attributes go on over
// several lines, so that a restart point has something to get wrong.
QByteArray page()
{
    QByteArray page = "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD><TITLE>Prova</TITLE></HEAD>\r\n<BODY>\r\n";
    for (int i = 0; i < 9000; ++i) {
        const QByteArray n = QByteArray::number(i);
        page += "<TABLE BORDER=\"1\">\r\n<TR><TD>riga " + n + " perch\xC3\xA9 cos\xC3\xAC</TD>\r\n";
        page += "<TD\r\n  CLASS=\"nota\"\r\n  STYLE=\"color: red\">valore " + n + "</TD></TR>\r\n</TABLE>\r\n";
        if (i % 7 == 0)
            page += "<SCRIPT>\r\nvar x" + n + " = 'testo' + \"altro\";\r\nif (x < 3) { x = 4; }\r\n</SCRIPT>\r\n";
        if (i % 11 == 0)
            page += "<STYLE>\r\np { color: blue; }\r\n</STYLE>\r\n";
        if (i % 13 == 0)
            page += "<!-- nota " + n + "\r\n  su due righe -->\r\n";
    }
    return page + "</BODY>\r\n</HTML>\r\n";
}

Sci *viewOf(DocumentEditor &editor)
{
    return qobject_cast<Sci *>(editor.focusProxy());
}

std::pair<long, long> screenOf(Sci *view)
{
    const long first = view->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, view->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
    const long last = std::min(long(view->SendScintilla(Sci::SCI_GETLINECOUNT)) - 1,
                               first + long(view->SendScintilla(Sci::SCI_LINESONSCREEN)));
    return {view->SendScintilla(Sci::SCI_POSITIONFROMLINE, first),
            view->SendScintilla(Sci::SCI_GETLINEENDPOSITION, last)};
}

QByteArray stylesOf(Sci *view, long start, long end)
{
    QByteArray styles;
    for (long at = start; at < end; ++at)
        styles += char(view->SendScintilla(Sci::SCI_GETSTYLEAT, at));
    return styles;
}

// The styles of the editor's screen now, against those of the same text styled whole from
// the top in an editor of its own.
void compareScreen(DocumentEditor &editor)
{
    Sci *view = viewOf(editor);
    view->viewport()->repaint();
    DocumentEditor reference;
    reference.setUtf8(editor.utf8());
    Sci *referenceView = viewOf(reference);
    referenceView->SendScintilla(Sci::SCI_COLOURISE, 0, -1);
    const auto [start, end] = screenOf(view);
    QVERIFY(end > start);
    const QByteArray shown = stylesOf(view, start, end);
    QCOMPARE(shown, stylesOf(referenceView, start, end));
    QVERIFY(shown.count(char(0)) < shown.size());   // some of it has a style of its own
}

} // namespace

void StylingTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void StylingTest::openPage(DocumentEditor &editor, const QByteArray &text)
{
    const QString path = files.filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(path, text);
    editor.resize(700, 400);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.loadFile(path));
    QCOMPARE(editor.utf8().size(), text.size());
    viewOf(editor)->viewport()->repaint();
}

void StylingTest::screensReachedAreStyledAsFromTheTop_data()
{
    // Where the screen goes, in turn: a fraction of the lines for the first line on screen,
    // -1 for Ctrl+End, -2 for Page Up, -3 for Page Down.
    QTest::addColumn<QList<double>>("moves");
    QTest::newRow("Ctrl+End") << QList<double>{-1};
    QTest::newRow("Ctrl+End, then Page Up twice") << QList<double>{-1, -2, -2};
    QTest::newRow("a scroll to the middle") << QList<double>{0.5};
    QTest::newRow("to the end, then back to the middle") << QList<double>{-1, 0.5};
    QTest::newRow("to the middle, then a little above") << QList<double>{0.5, 0.49};
    QTest::newRow("to three quarters, then a quarter, then Page Down") << QList<double>{0.75, 0.25, -3};
}

void StylingTest::screensReachedAreStyledAsFromTheTop()
{
    QFETCH(QList<double>, moves);
    const QByteArray text = page();
    DocumentEditor editor;
    openPage(editor, text);
    Sci *view = viewOf(editor);
    const long lines = view->SendScintilla(Sci::SCI_GETLINECOUNT);
    for (const double move : moves) {
        if (move == -1)
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        else if (move == -2)
            QTest::keyClick(view, Qt::Key_PageUp);
        else if (move == -3)
            QTest::keyClick(view, Qt::Key_PageDown);
        else
            view->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, long(lines * move));
        QCoreApplication::processEvents();
        compareScreen(editor);
    }
}

void StylingTest::typingAtTheTopStylesOnlyTheScreen()
{
    const QByteArray text = page();
    DocumentEditor editor;
    openPage(editor, text);
    Sci *view = viewOf(editor);
    QTest::qWait(300);
    // Opened: what is shown is styled, the rest of the page is not.
    QVERIFY(view->SendScintilla(Sci::SCI_GETENDSTYLED) < text.size() / 10);
    // Once the end has been shown, a key at the top restyles the top screen only.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    view->viewport()->repaint();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("x"));
    QTest::keyClick(view, Qt::Key_Return);
    compareScreen(editor);
    QTest::qWait(300);
    QVERIFY(view->SendScintilla(Sci::SCI_GETENDSTYLED) < text.size() / 10);
    // Further down, every screen reached is right for the changed text.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    compareScreen(editor);
    view->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, long(view->SendScintilla(Sci::SCI_GETLINECOUNT) / 3));
    compareScreen(editor);
}

void StylingTest::editInSkippedTextIsStyledWhenShown()
{
    const QByteArray text = page();
    DocumentEditor editor;
    openPage(editor, text);
    Sci *view = viewOf(editor);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    compareScreen(editor);
    // A replacement in the middle, which was never shown, while the end is on screen.
    const qsizetype middle = text.indexOf("<SCRIPT>", text.size() / 2);
    editor.setSelStart(int(QString::fromUtf8(text.first(middle)).size()));
    editor.setSelLength(8);
    editor.setSelText(QStringLiteral("<P CLASS=\"x\">"));
    view->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE,
                        long(view->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(middle))) - 5);
    compareScreen(editor);
}

QTEST_MAIN(StylingTest)
#include "tst_styling.moc"
