#include "documenteditor.h"
#include "htmlcheckpane.h"
#include "imagesnippet.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

#include <unistd.h>

// The QScintilla header uses the plain words signals and slots, which have no meaning where Qt's
// lower-case keywords are switched off. They are defined for this one include and removed right
// after it.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

// "Controlla HTML" and "Immagine da file…" through the main window.
class HtmlCheckPaneTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findingsListedMarkedAndJumpedTo();
    void marksFollowDisplayCuts();
    void doubleClickJumpsOnce();
    void marksAllGoEvenTwoOnALine();
    void cancelDropsTheCheck();
    void cancelStopsTheWork();
    void switchingTabClosesTheFindings();
    void imageFromFile_data();
    void imageFromFile();
    void notAnImage();
    void quoteInName();

private:
    QTreeWidget *findings() const { return window->findChild<QTreeWidget *>(QStringLiteral("checkFindings")); }
    QString status() const { return window->findChild<QLabel *>(QStringLiteral("checkStatus"))->text(); }

    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir files;
};

void HtmlCheckPaneTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void HtmlCheckPaneTest::init()
{
    openWindow();
}

void HtmlCheckPaneTest::cleanup()
{
    closeWindow();
}

void HtmlCheckPaneTest::findingsListedMarkedAndJumpedTo()
{
    DocumentEditor *editor = window->workspace()->codice(1);
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>Prova</title></head>\r\n<body>\r\n"
                                        "<p>Caff\u00e8 <zork>nero</zork></p>\r\n</body></html>\r\n");
    editor->setText(page);
    auto *pane = window->htmlCheckPane();
    QVERIFY(pane->isHidden());
    trigger("checkhtml");
    QVERIFY(pane->isVisible());
    // The check delivers its result later through the event loop, so the status is polled. The
    // part of the word looked for fits both its singular and its plural.
    QTRY_VERIFY(status().contains(QStringLiteral("segnalazion")));
    QTreeWidget *list = findings();
    QTreeWidgetItem *zork = nullptr;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(2).contains(QStringLiteral("<zork>")))
            zork = list->topLevelItem(row);
    QVERIFY(zork);
    QCOMPARE(zork->text(0), QStringLiteral("4"));
    QCOMPARE(zork->text(1), QStringLiteral("10"));
    QVERIFY(zork->text(2).startsWith(QStringLiteral("Avviso: ")) || zork->text(2).startsWith(QStringLiteral("Errore: ")));
    // The line of each finding is marked in the margin.
    auto *view = editor->findChild<QsciScintilla *>();
    // Scintilla counts lines from 0, so 3 is the fourth line. The answer is a bit mask with one
    // bit per marker number, and 1 << 1 picks marker 1.
    QVERIFY(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 3) & (1 << 1));
    QVERIFY(!(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 2) & (1 << 1)));
    // A click on the finding puts the caret there.
    editor->setSelStart(0);
    // The row must be scrolled into view first, or its rectangle could lie outside the viewport
    // and the click would miss it.
    list->scrollToItem(zork);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(zork).center());
    QCOMPARE(editor->selStart(), int(page.indexOf(QStringLiteral("<zork>"))));
    // The focus may sit on the component inside the editor, which is the editor's focus proxy, so
    // either counts.
    QVERIFY(editor->hasFocus() || QApplication::focusWidget() == editor->focusProxy());
    // "Chiudi" takes the list and the marks away.
    window->findChild<QPushButton *>(QStringLiteral("closeCheck"))->click();
    QVERIFY(pane->isHidden());
    QVERIFY(!(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 3) & (1 << 1)));
}

// A double click starts as a click, which jumps; the double click that ends it is no second
// jump: the caret moved in between stays where it went.
void HtmlCheckPaneTest::doubleClickJumpsOnce()
{
    DocumentEditor *editor = window->workspace()->codice(1);
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>Prova</title></head>\r\n<body>\r\n"
                                        "<p>uno <zork>due</zork></p>\r\n</body></html>\r\n");
    editor->setText(page);
    trigger("checkhtml");
    QTRY_VERIFY(status().contains(QStringLiteral("segnalazion")));
    QTreeWidget *list = findings();
    QTreeWidgetItem *zork = nullptr;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(2).contains(QStringLiteral("<zork>")))
            zork = list->topLevelItem(row);
    QVERIFY(zork);
    const int at = int(page.indexOf(QStringLiteral("<zork>")));
    editor->setSelStart(0);
    list->scrollToItem(zork);
    const QPoint where = list->visualItemRect(zork).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(editor->selStart(), at);
    QTest::keyClick(editor->focusProxy() ? editor->focusProxy() : editor, Qt::Key_Right);
    QCOMPARE(editor->selStart(), at + 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(editor->selStart(), at + 1);
    // A whole double click, as the window system sends it, ends with the caret at the finding
    // and the keyboard in the editor.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, list->viewport()->mapTo(window.get(), where));
    QCOMPARE(editor->selStart(), at);
    QVERIFY(editor->hasFocus() || QApplication::focusWidget() == editor->focusProxy());
    // Return on a finding jumps, as a click does.
    list->setCurrentItem(zork);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(editor->selStart(), at);
}

void HtmlCheckPaneTest::marksAllGoEvenTwoOnALine()
{
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setUtf8("<P>uno\n<zork><zork>\n<P>tre\n<P>quattro\n");
    auto *view = editor->findChild<QsciScintilla *>();
    const auto marked = [view](int line) { return bool(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, line) & (1 << 1)); };
    editor->setCheckMarks({{2, 1, 7, {}}, {2, 7, 13, {}}, {4, 1, 28, {}}});
    QVERIFY(!marked(0) && marked(1) && !marked(2) && marked(3));
    // A new check's marks replace the old ones, and no marks at all leave none.
    editor->setCheckMarks({{3, 1, 21, {}}});
    QVERIFY(!marked(0) && !marked(1) && marked(2) && !marked(3));
    editor->setCheckMarks({});
    // Four line ends make five lines, the last one empty.
    for (int line = 0; line < 5; ++line)
        QVERIFY(!marked(line));
}

// A line shown cut puts the finding after it on a later line of the component.
void HtmlCheckPaneTest::marksFollowDisplayCuts()
{
    DocumentEditor *editor = window->workspace()->codice(1);
    // The first line is over 45000 characters long, enough for the editor to show it in pieces.
    const QString page = u"<p>" + QStringLiteral("<b>x</b> ").repeated(5000) + u"</p>\r\n<zork>\r\n";
    editor->setText(page);
    QVERIFY(editor->hasDisplayBreaks());
    trigger("checkhtml");
    QTRY_VERIFY(status().contains(QStringLiteral("segnalazion")));
    auto *view = editor->findChild<QsciScintilla *>();
    // The page has three lines of its own, so the component's line count less 3 is the number of
    // cuts. All of them lie before the tag and each adds one character, so that number is added to
    // the tag's index in the page. The message then turns the character count into a byte
    // position.
    const long zork = view->SendScintilla(QsciScintillaBase::SCI_POSITIONRELATIVE, 0UL,
                                          long(page.indexOf(QStringLiteral("<zork>")))
                                              + view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT) - 3);
    const long line = view->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, zork);
    QVERIFY(line > 1);
    QVERIFY(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, line) & (1 << 1));
    QVERIFY(!(view->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 1) & (1 << 1)));
}

void HtmlCheckPaneTest::cancelDropsTheCheck()
{
    DocumentEditor *editor = window->workspace()->codice(1);
    // A hundred thousand lines keep the check busy long enough to type and cancel while it runs.
    editor->setText(QStringLiteral("<html><body>")
                    + QStringLiteral("<p>riga <zork>x</zork></p>\r\n").repeated(100000)
                    + QStringLiteral("</body></html>"));
    trigger("checkhtml");
    QVERIFY(window->htmlCheckPane()->isChecking());
    // The program answers while the check runs.
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("abc"));
    QVERIFY(editor->text().startsWith(QStringLiteral("abc<html>")));
    window->findChild<QPushButton *>(QStringLiteral("cancelCheck"))->click();
    QVERIFY(!window->htmlCheckPane()->isChecking());
    QCOMPARE(status(), QStringLiteral("Controllo annullato."));
    // A check of a good page afterwards shows its own findings only.
    editor->setText(QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>a</p></body></html>\n"));
    trigger("checkhtml");
    QTRY_COMPARE(status(), QStringLiteral("Nessun problema trovato."));
    // A finding of the cancelled check that still arrived late would show up in this list.
    QCOMPARE(findings()->topLevelItemCount(), 0);
}

namespace {

// What runs beside the user interface: the threads of this process but the main one and the
// file pane's folder reader, and the processes it started that still run.
struct Workers
{
    qint64 ticks = 0;       // their processor time so far, in clock ticks
    bool running = false;   // one of them is on a processor or waiting for one
    std::map<QString, qint64> each;   // the ticks of each, by its name and number
};

Workers workers()
{
    Workers found;
    const auto add = [&found](const QString &statPath, const QByteArray &parent) {
        QFile file(statPath);
        if (!file.open(QIODevice::ReadOnly))
            return;   // ended meanwhile
        const QByteArray stat = file.readAll();
        // After the name in parentheses: state, parent, ... and user and system time as the
        // 12th and 13th fields from there.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13 || (!parent.isEmpty() && fields[1] != parent))
            return;
        // The file pane's folder reader answers what other programs change in the folders it
        // shows (the temporary folder, on a busy machine): that work is not the check's.
        if (stat.contains("(QFileInfoGather)"))
            return;
        found.running = found.running || fields[0] == "R";
        const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
        found.ticks += ticks;
        const qsizetype open = stat.indexOf('(');
        found.each[QString::fromUtf8(stat.mid(open, stat.lastIndexOf(')') - open + 1)) + u' ' + statPath + u' '
                   + QString::fromLatin1(fields[0])] = ticks;
    };
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (thread.toLatin1() != self)
            add(QStringLiteral("/proc/self/task/%1/stat").arg(thread), {});
    for (const QString &process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (process.front().isDigit())
            add(QStringLiteral("/proc/%1/stat").arg(process), self);
    return found;
}

// Nothing beside the user interface works: none of it runs, now or a tenth of a second later,
// nor has used the processor in between.
bool workersIdle(QString *busy = nullptr)
{
    const Workers before = workers();
    QTest::qWait(100);
    const Workers after = workers();
    if (busy) {
        QStringList named;
        for (const auto &[name, ticks] : after.each)
            if (name.endsWith(u" R") || before.each.count(name) == 0 || before.each.at(name) != ticks)
                named << name;
        *busy = named.join(u", ");
    }
    // A worker that ended meanwhile (the check's process, gone) takes its ticks away.
    return !before.running && !after.running && after.ticks <= before.ticks;
}

} // namespace

// A tag with tens of thousands of attributes keeps the HTML library busy long after it has read
// the tag: "Annulla" must stop that work too, not only the reading.
void HtmlCheckPaneTest::cancelStopsTheWork()
{
    QByteArray tag = "<p";
    for (int i = 0; i < 60000; ++i)
        tag += " a" + QByteArray::number(i) + "=1";
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setUtf8(QByteArray("<html><head><title>t</title></head><body>" + tag + ">x</p></body></html>"));
    // Before the check, whatever else starts with a window (the file pane's folder reader, the
    // journal's first write) must have finished; on a busy machine that can take a while. Each
    // look is a sample, so it is taken once per round and kept (QTRY_VERIFY would look again).
    const QDeadlineTimer settled(60000);
    bool idle = false;
    while (!idle && !settled.hasExpired())
        idle = workersIdle();
    QVERIFY2(idle, "the window's own start-up work did not end within a minute");
    const qint64 idleTicks = workers().ticks;
    trigger("checkhtml");
    QVERIFY(window->htmlCheckPane()->isChecking());
    // Well into the work: two seconds of processor time.
    QTRY_VERIFY_WITH_TIMEOUT(workers().ticks - idleTicks >= 2 * sysconf(_SC_CLK_TCK), 60000);
    QVERIFY(window->htmlCheckPane()->isChecking());
    window->findChild<QPushButton *>(QStringLiteral("cancelCheck"))->click();
    QVERIFY(!window->htmlCheckPane()->isChecking());
    // Within a second: each look takes a tenth of one.
    const QDeadlineTimer second(1000);
    bool stopped = false;
    QString busy;
    while (!stopped && !second.hasExpired())
        stopped = workersIdle(&busy);
    QVERIFY2(stopped, qPrintable(u"the check still works a second after Annulla: " + busy));
    // Nor does anything arrive later.
    QTest::qWait(300);
    QCOMPARE(status(), QStringLiteral("Controllo annullato."));
    QCOMPARE(findings()->topLevelItemCount(), 0);
}

void HtmlCheckPaneTest::switchingTabClosesTheFindings()
{
    window->workspace()->codice(1)->setText(QStringLiteral("<p><zork></p>"));
    trigger("checkhtml");
    QTRY_VERIFY(status().contains(QStringLiteral("segnalazion")));
    trigger("new");
    QTabBar *tabs = window->workspace()->tabStrip();
    // The tab strip counts from 0, so this clicks the second tab, there since the "new" action.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(window->htmlCheckPane()->isHidden());
}

void HtmlCheckPaneTest::imageFromFile_data()
{
    QTest::addColumn<QString>("image");       // under the temporary folder
    QTest::addColumn<QString>("document");    // the document's file, empty for an untitled one
    QTest::addColumn<QString>("tag");
    // The path in the tag is relative to the document's folder: from pagine one step up and into
    // img. An untitled document has no folder, so its row expects the bare file name. Spaces stay
    // as they are, while an ampersand is escaped.
    QTest::newRow("png, folder beside") << "img/logo.png" << "pagine/indice.htm"
                                        << "<IMG SRC=\"../img/logo.png\" WIDTH=37 HEIGHT=21 ALT=\"\">";
    QTest::newRow("svg, same folder") << "pagine/disegno.svg" << "pagine/indice.htm"
                                      << "<IMG SRC=\"disegno.svg\" WIDTH=120 HEIGHT=45 ALT=\"\">";
    QTest::newRow("jpeg, below") << "pagine/foto/mare e sole.jpg" << "pagine/indice.htm"
                                 << "<IMG SRC=\"foto/mare e sole.jpg\" WIDTH=37 HEIGHT=21 ALT=\"\">";
    QTest::newRow("webp, untitled") << "img/icona.webp" << ""
                                    << "<IMG SRC=\"icona.webp\" WIDTH=37 HEIGHT=21 ALT=\"\">";
    QTest::newRow("ampersand in name") << "img/a&b.bmp" << "pagine/indice.htm"
                                   << "<IMG SRC=\"../img/a&amp;b.bmp\" WIDTH=37 HEIGHT=21 ALT=\"\">";
}

void HtmlCheckPaneTest::imageFromFile()
{
    QFETCH(QString, image);
    QFETCH(QString, document);
    QFETCH(QString, tag);
    const QString imagePath = files.filePath(image);
    QVERIFY(QDir().mkpath(QFileInfo(imagePath).absolutePath()));
    // QImage cannot write SVG, so the file is made as text. Its expected 120 by 45 come from the
    // root element; the other formats get a picture of 37 by 21.
    if (imagePath.endsWith(QStringLiteral(".svg"))) {
        TestSupport::writeBytes(imagePath, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"45\">"
                                           "<rect width=\"120\" height=\"45\" fill=\"red\"/></svg>");
    } else {
        QImage picture(37, 21, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(imagePath, QFileInfo(imagePath).suffix().toLatin1().toUpper().constData()));
    }
    DocumentEditor *editor = window->workspace()->codice(1);
    if (!document.isEmpty()) {
        const QString documentPath = files.filePath(document);
        QVERIFY(QDir().mkpath(QFileInfo(documentPath).absolutePath()));
        TestSupport::writeBytes(documentPath, "<P></P>");
        // Loading from disk gives the editor the path that the tag is made relative to; an empty
        // optional means that no error came back.
        QCOMPARE(editor->loadFile(documentPath), std::nullopt);
    } else {
        editor->setText(QStringLiteral("<P></P>"));
    }
    // Position 3 lies between the opening and the closing tag.
    editor->setSelStart(3);
    TestSupport::ModalAnswers answers;
    // Queued before the action is triggered, because the dialog holds up the call until it is
    // answered.
    answers.chooseFile(imagePath);
    trigger("imagefile");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(editor->text(), u"<P>" + tag + u"</P>");
    QCOMPARE(editor->selStart(), 3 + int(tag.size()));
}

void HtmlCheckPaneTest::notAnImage()
{
    const QString path = files.filePath(QStringLiteral("finta.png"));
    TestSupport::writeBytes(path, "non sono un'immagine");
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setText(QStringLiteral("x"));
    TestSupport::ModalAnswers answers;
    // Two windows are expected in this order: the file dialog, then a message naming the file. The
    // suffix alone does not make it an image, and the document stays as it was.
    answers.chooseFile(path).press(QMessageBox::Ok);
    trigger("imagefile");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.first().contains(QStringLiteral("finta.png")));
    QCOMPARE(editor->text(), QStringLiteral("x"));
}

// A quote in a file name stays inside the attribute value.
void HtmlCheckPaneTest::quoteInName()
{
    const QString path = files.filePath(QStringLiteral("virgolette/a\"b.png"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage picture(5, 7, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path, "PNG"));
    // The document path serves only to make the image path relative; this test creates no file
    // there. The quote becomes &quot;, as a bare one would end the SRC value after the letter a.
    QCOMPARE(ImageSnippet::forFile(path, files.filePath(QStringLiteral("indice.htm"))),
             QStringLiteral("<IMG SRC=\"virgolette/a&quot;b.png\" WIDTH=5 HEIGHT=7 ALT=\"\">"));
}

QTEST_MAIN(HtmlCheckPaneTest)
#include "tst_htmlcheckpane.moc"
