/*
 * Exports, previews and prints made-up documents through the main window's actions, then compares
 * the results as text and page counts. init() opens a new window for each data row and cleanup()
 * closes it. The answers to modal dialogs must be queued before trigger(), because the dialogs are
 * over by the time it returns. exportActive() yields the path of a PDF, which pdfText() and
 * pdfPages() read with the external programs pdftotext and pdfinfo; without these the tests that
 * read a PDF fail.
 */
#include "document.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "printcommands.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

// "Esporta in PDF…" and "Anteprima di stampa" through the real main window. The PDF is read
// back with poppler's pdftotext: the text and the file's line numbers must be on the pages.
class PrintExportTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pdfHoldsTextAndLineNumbers_data();
    void pdfHoldsTextAndLineNumbers();
    void longLinePrintsWhole_data();
    void longLinePrintsWhole();
    void dialogOffersTheDocumentsName();
    void cancelledExportWritesNothing();
    void failedWriteKeepsTheOldFile();
    void previewShowsThePdfsPages();
    void printGivesThePreviewsPages();

private:
    // Exports the active document to pdfName in the test's folder. The path comes back even when a
    // check here fails; the failure is recorded and the caller goes on.
    QString exportActive(const QString &pdfName)
    {
        const QString pdf = files->filePath(pdfName);
        ModalAnswers answers;
        answers.chooseFile(pdf);
        trigger("pdf");
        // QVERIFY and QCOMPARE contain a bare return, which does not compile in a function
        // returning QString, so they sit in a lambda of their own.
        [&] {
            QVERIFY(answers.allUsed());
            QCOMPARE(answers.unexpected, QStringList());
        }();
        return pdf;
    }
    // -layout keeps things that share a row on the page in one row of text, which
    // hasNumberedLine() relies on; the final "-" sends the text to standard output. A tool that is
    // missing, fails or takes over 60 seconds gives an empty string.
    static QString pdfText(const QString &pdf)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            return QString();
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    // Picks the number out of a row such as "Pages:   3". Returns -1 when the tool does not finish
    // or prints no such row, which no expected count equals.
    static int pdfPages(const QString &pdf)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdfinfo"), {pdf});
        if (!tool.waitForFinished(60000))
            return -1;
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(tool.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    // The printed row of the file's line number, holding the start of its text.
    static bool hasNumberedLine(const QString &text, int number, const QString &start)
    {
        // The number must be the first thing on its row, so looking for 20 does not match a row
        // numbered 120. The start is escaped because markup may hold characters special to
        // patterns. An empty start asks only whether a row with that number exists.
        const QRegularExpression row(u"(^|\\n)\\s*" + QString::number(number) + u"\\s+"
                                     + QRegularExpression::escape(start));
        return row.match(text).hasMatch();
    }
    std::unique_ptr<QTemporaryDir> config;
};

void PrintExportTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void PrintExportTest::init()
{
    openWindow();
}

void PrintExportTest::cleanup()
{
    closeWindow();
}

// Only the last row is large enough for display breaks: 6000 times 8 bytes is 48000, above the
// 32768 the test compares with. A line that wraps still counts once, so both long-line rows end at
// number 3.
void PrintExportTest::pdfHoldsTextAndLineNumbers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lastLine");     // the number the last line prints with
    QTest::addColumn<QString>("lastText");
    QByteArray crlf;
    for (int i = 1; i <= 120; ++i)
        crlf += "<P>riga" + QByteArray::number(i) + " parola</P>\r\n";
    QTest::newRow("CR LF, several pages") << crlf << 120 << QStringLiteral("<P>riga120 parola</P>");
    QTest::newRow("LF") << QByteArray("<HTML>\n<BODY>\n<H1>Titolo</H1>\n</BODY>\n</HTML>\n") << 5
                        << QStringLiteral("</HTML>");
    // A line wider than the page goes on in rows of its own, which get no number.
    QTest::newRow("line wider than the page")
        << QByteArray("<P>prima</P>\n<P>" + QByteArray("lunga ").repeated(80) + "</P>\n<P>FINE</P>\n") << 3
        << QStringLiteral("<P>FINE</P>");
    // A line the editor shows cut still prints as the file's one line.
    QTest::newRow("line shown cut")
        << QByteArray("<P>prima</P>\n" + QByteArray("<B>x</B>").repeated(6000) + "\n<P>FINE</P>\n") << 3
        << QStringLiteral("<P>FINE</P>");
}

void PrintExportTest::pdfHoldsTextAndLineNumbers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lastLine);
    QFETCH(QString, lastText);
    const QString document = fixture(QStringLiteral("pagina.htm"), bytes);
    window->openFromOutside({document});
    // The opened file becomes document 2, beside the one the window starts with.
    QCOMPARE(workspace()->activeDoc(), 2);
    QCOMPARE(workspace()->activeEditor()->hasDisplayBreaks(), bytes.size() > 32 * 1024);
    const QString pdf = exportActive(QStringLiteral("pagina.pdf"));
    QVERIFY(readBytes(pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    // Takes what comes before the first CR or LF, so it works for both kinds of line ending.
    const QString firstLine = QString::fromUtf8(bytes).section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
    QVERIFY2(hasNumberedLine(text, 1, firstLine.left(8)), qPrintable(text.left(400)));
    QVERIFY2(hasNumberedLine(text, lastLine, lastText), qPrintable(text.right(400)));
    // The line break that ends the last line starts no line of its own on paper.
    QVERIFY2(!hasNumberedLine(text, lastLine + 1, QString()), qPrintable(text.right(400)));
    // Each page is headed by the document's name and its number.
    QVERIFY(text.contains(QStringLiteral("Pagina 1")));
    QVERIFY(text.contains(QStringLiteral("pagina.htm")));
    // The page count doubles as the last page's number, so this checks the heading of the last
    // page.
    QVERIFY(text.contains(QStringLiteral("Pagina %1").arg(pdfPages(pdf))));
}

void PrintExportTest::longLinePrintsWhole_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("style and text") << QByteArray(
        "<p style=\"font-size: 12pt; font-family: Arial; font-weight: normal; text-align: left; "
        "text-indent: 1pt; color: #000000; background: #FFFFCC\">Il negozio resta chiuso per ferie "
        "dal primo al trentuno di agosto; grazie a tutti i clienti.</p><p>Torneremo!</p>");
    // 480 characters of markup and a short ending without a single space, so the line cannot be
    // broken at a blank.
    QTest::newRow("no spaces") << QByteArray("<B>x</B>").repeated(60) + "<I>ultima</I>";
    QTest::newRow("tabs and words") << "\t\t<P>" + QByteArray("parola\t").repeated(40) + "fine</P>";
}

void PrintExportTest::longLinePrintsWhole()
{
    QFETCH(QByteArray, line);
    const QByteArray bytes = "<HTML>\n<HEAD>\n<TITLE>Ferie</TITLE>\n</HEAD>\n<BODY>\n<H1>Avviso</H1>\n" + line
                           + "\n</BODY>\n</HTML>\n";
    window->openFromOutside({fixture(QStringLiteral("avviso.htm"), bytes)});
    const QString text = pdfText(exportActive(QStringLiteral("avviso.pdf")));
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    // Line 7 comes out whole, in rows one after another, and line 8 after it. (The font may
    // join letters such as "fi" into one glyph, which pdftotext reads as a ligature.)
    const auto squeezed = [](const QString &s) {
        return s.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("\\s+")));
    };
    // Trimmed because one of the lines begins with tabs, which the pattern already covers as white
    // space after the number.
    QVERIFY2(hasNumberedLine(text, 7, QString::fromUtf8(line.left(10)).trimmed()), qPrintable(text));
    // The 8 must follow the line's last character directly: a number on a continuation row, or
    // lost text, would break the match.
    QVERIFY2(squeezed(text).contains(squeezed(QString::fromUtf8(line)) + u'8' + u"</BODY>"), qPrintable(text));
}

void PrintExportTest::dialogOffersTheDocumentsName()
{
    const QString document = fixture(QStringLiteral("indice.html"), "<P>x</P>");
    window->openFromOutside({document});
    QString offered;
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        offered = dialog->selectedFiles().value(0);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast; being
        // virtual, it still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    trigger("pdf");
    QVERIFY(answers.allUsed());
    QCOMPARE(offered, files->filePath(QStringLiteral("indice.pdf")));
    QVERIFY(pdfText(offered).contains(QStringLiteral("<P>x</P>")));
}

void PrintExportTest::cancelledExportWritesNothing()
{
    workspace()->activeEditor()->setText(QStringLiteral("<P>x</P>"));
    ModalAnswers answers;
    answers.cancel();
    trigger("pdf");
    QVERIFY(answers.allUsed());
    // No fixture file was made here, so the folder must still be empty.
    QCOMPARE(QDir(files->path()).entryList(QDir::Files), QStringList());
}

void PrintExportTest::failedWriteKeepsTheOldFile()
{
    // Two hundred lines, so that the PDF outgrows the 4096 bytes allowed below.
    QByteArray lines;
    for (int i = 1; i <= 200; ++i)
        lines += "<P>riga " + QByteArray::number(i) + "</P>\n";
    workspace()->activeEditor()->setText(QString::fromUtf8(lines));
    const QString pdf = fixture(QStringLiteral("vecchio.pdf"), "il PDF di prima");
    // Files may grow to a few kilobytes only, as on a full disk: a write past that fails.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept so that it can be put back. Only the soft limit is lowered; with the
    // hard one unchanged, an ordinary process may raise it again.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalAnswers answers;
    answers.chooseFile(pdf).press(QMessageBox::Yes).press(QMessageBox::Ok);   // replace it? yes
    trigger("pdf");
    // Restored before the checks, since a failing check returns from the function and would leave
    // the limit in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The first message is the question about replacing the file, the second the report of the
    // failure.
    QCOMPARE(answers.messages.size(), 2);
    QVERIFY2(answers.messages.at(1).startsWith(PrintCommands::exportFailedHeadline + u":\n" + pdf),
             qPrintable(answers.messages.at(1)));
    QCOMPARE(readBytes(pdf), QByteArray("il PDF di prima"));
    // The folder holds nothing but the old file, so no partly written one stays behind.
    QCOMPARE(QDir(files->path()).entryList(QDir::Files), QStringList{"vecchio.pdf"});
}

void PrintExportTest::previewShowsThePdfsPages()
{
    QByteArray lines;
    for (int i = 1; i <= 150; ++i)
        lines += "<LI>voce " + QByteArray::number(i) + "</LI>\r\n";
    window->openFromOutside({fixture(QStringLiteral("elenco.htm"), lines)});
    const int pages = pdfPages(exportActive(QStringLiteral("elenco.pdf")));
    // With a single page, equal counts would say little about where the pages break.
    QVERIFY(pages > 1);
    // Stays -1 if a check inside the dialog's lambda returns early, so the comparison below fails
    // as well.
    int shown = -1;
    QString title;
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("printPreview"));
        title = w->windowTitle();
        auto *preview = w->findChild<QPrintPreviewWidget *>();
        QVERIFY(preview);
        // Has the pages laid out now, so that pageCount() does not depend on the preview having
        // painted yet.
        preview->updatePreview();
        shown = preview->pageCount();
        static_cast<QDialog *>(w)->reject();
    });
    trigger("printpreview");
    QVERIFY(answers.allUsed());
    QCOMPARE(shown, pages);
    QVERIFY(title.contains(QStringLiteral("elenco.htm")));
}

// "Stampa" puts on paper what the preview shows and the PDF holds: the same pages, page for
// page, with the same text on each.
void PrintExportTest::printGivesThePreviewsPages()
{
    // Ninety short items with a long line after the 30th, 60th and 90th, so wrapped rows also take
    // part in the page breaks.
    QByteArray lines;
    for (int i = 1; i <= 90; ++i) {
        lines += "<LI>voce " + QByteArray::number(i) + "</LI>\n";
        if (i % 30 == 0)
            lines += "<P style=\"" + QByteArray("margin: 0; ").repeated(30) + "\">lunga " + QByteArray::number(i) + "</P>\n";
    }
    window->openFromOutside({fixture(QStringLiteral("stampa.htm"), lines)});
    const QString exported = exportActive(QStringLiteral("esportato.pdf"));
    const QString printed = files->filePath(QStringLiteral("stampato.pdf"));
    auto *commands = window->findChild<PrintCommands *>();
    QVERIFY(commands);
    // The function sets up the printer in place of a print dialog and sends the output to a PDF
    // file, which can be read back like the exported one.
    QVERIFY(commands->printOn(workspace()->activeDocument(), [&printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
    }));
    const int pages = pdfPages(printed);
    QVERIFY(pages > 1);
    QCOMPARE(pdfPages(exported), pages);
    // Two failed reads would also be equal as empty strings; the page count above and the search
    // for the last long line below rule that out.
    QCOMPARE(pdfText(printed), pdfText(exported));
    QVERIFY(pdfText(printed).contains(QStringLiteral("lunga 90</P>")));

    int shown = -1;
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        auto *preview = w->findChild<QPrintPreviewWidget *>();
        QVERIFY(preview);
        preview->updatePreview();
        shown = preview->pageCount();
        static_cast<QDialog *>(w)->reject();
    });
    trigger("printpreview");
    QVERIFY(answers.allUsed());
    QCOMPARE(shown, pages);
}

QTEST_MAIN(PrintExportTest)
#include "tst_printexport.moc"
