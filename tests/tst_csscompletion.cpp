/*
 * Drives a real DocumentEditor with key presses and asks its Scintilla view whether a completion
 * list is open and what it has selected. Each data row builds its own window, loads a page whose
 * caret is written as |, types some text, then checks the list. The first test also takes the
 * choice with Return and compares the page, caret included. The second expects no list at all.
 */
#include "documenteditor.h"
#include "unitsupport.h"

#include <QVBoxLayout>

// The Qsci header spells its class sections with these bare words, so they exist as macros for
// that include alone.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

namespace {

using Base = QsciScintillaBase;

long send(QsciScintilla *view, unsigned int message, unsigned long w = 0, long l = 0)
{
    return view->SendScintilla(message, w, l);
}

} // namespace

// The completion list in a page's CSS, typed into a real editor: property names, then the
// values of the property.
class CssCompletionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void offersCss_data();
    void offersCss();
    void offersNothingOutsideCss_data();
    void offersNothingOutsideCss();

private:
    QString textWithCaret() const;
    void setTextWithCaret(const QString &text);

    // Kept for the whole run, since the temporary folder is deleted with this object.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QWidget> window;
    // Both pointers belong to the window's widget tree and dangle between cleanup() and the next
    // init().
    DocumentEditor *editor = nullptr;
    QsciScintilla *view = nullptr;
};

void CssCompletionTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

// Qt Test calls this before each data row, so no text, caret or open list carries over from the
// last one.
void CssCompletionTest::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    editor = new DocumentEditor(window.get());
    layout->addWidget(editor);
    window->resize(700, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    editor->giveFocus();
    // With this off a typed quote stays single, which is why the STYLE attribute row ends in
    // font-weight|> with no closing quote.
    editor->setAutoClose(false);
}

void CssCompletionTest::cleanup()
{
    window.reset();
}

QString CssCompletionTest::textWithCaret() const
{
    QString text = editor->text();
    return text.insert(editor->selStart(), u'|');
}

void CssCompletionTest::setTextWithCaret(const QString &text)
{
    // The row needs one |, and its index is the caret once it is removed: <P|> gives index 2 and
    // the text <P>.
    const qsizetype caret = text.indexOf(u'|');
    editor->setText(QString(text).remove(caret, 1));
    editor->setSelStart(int(caret));
    QCoreApplication::processEvents();
}

void CssCompletionTest::offersCss_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");   // the list's choice after typing
    QTest::addColumn<QString>("after");      // once Return takes it

    QTest::newRow("property in a STYLE block") << "<STYLE>\r\nP {|}\r\n</STYLE>" << " backgr" << "background"
                                               << "<STYLE>\r\nP { background|}\r\n</STYLE>";
    QTest::newRow("value after the colon") << "<STYLE>\r\nP { color|}\r\n</STYLE>" << ":red" << "red"
                                           << "<STYLE>\r\nP { color:red|}\r\n</STYLE>";
    QTest::newRow("value after a space") << "<style>p { border: 1px|</style>" << " das" << "dashed"
                                         << "<style>p { border: 1px dashed|</style>";
    // CEN finds center, and taking it replaces the typed capitals with the list's own spelling.
    QTest::newRow("value in capitals") << "<style>p { TEXT-ALIGN|</style>" << ": CEN" << "center"
                                       << "<style>p { TEXT-ALIGN: center|</style>";
    QTest::newRow("STYLE attribute") << "<P|>" << " STYLE=\"font-we" << "font-weight"
                                     << "<P STYLE=\"font-weight|>";
    QTest::newRow("colour in a STYLE attribute") << "<P STYLE=\"color|\">" << ": navy" << "navy"
                                                 << "<P STYLE=\"color: navy|\">";
}

void CssCompletionTest::offersCss()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    setTextWithCaret(before);
    QTest::keyClicks(view, typed);
    QVERIFY(send(view, Base::SCI_AUTOCACTIVE));
    // Zero filled, so constData() ends at a null after the copied name.
    QByteArray current(256, '\0');
    send(view, Base::SCI_AUTOCGETCURRENTTEXT, 0, reinterpret_cast<long>(current.data()));
    QCOMPARE(QString::fromUtf8(current.constData()), selected);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
    QCOMPARE(textWithCaret(), after);
}

void CssCompletionTest::offersNothingOutsideCss_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");

    QTest::newRow("page text") << "<P>|</P>" << "color: ";
    QTest::newRow("another attribute") << "<P TITLE=|>" << "\"color: ";
    QTest::newRow("after the STYLE block") << "<STYLE>p { }</STYLE>\r\n|" << "color: ";
    // A colon in a selector, as in a:hover, must not open a list of values.
    QTest::newRow("selector") << "<STYLE>\r\n|</STYLE>" << "a:";
    QTest::newRow("comment in CSS") << "<STYLE>p { /* |</STYLE>" << "color: ";
}

void CssCompletionTest::offersNothingOutsideCss()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    setTextWithCaret(before);
    QTest::keyClicks(view, typed);
    QVERIFY(!send(view, Base::SCI_AUTOCACTIVE));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(CssCompletionTest)
#include "tst_csscompletion.moc"
