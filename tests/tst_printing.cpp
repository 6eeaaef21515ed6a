/*
 * Prints short documents into PDF files and reads them back with the poppler command line tools,
 * so that the checks rest on what the pages really show. Most tests go through print(), which sets
 * up a DocumentPrinter and gives the path of the PDF, then through pdfText(), pdfPages() or
 * printedLines() to get text, page count or document lines. The PDFs share one temporary folder,
 * where a print under the same name replaces the earlier one.
 */
#include "documentprinter.h"
#include "printing.h"
#include "unitsupport.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Runs a poppler tool on a PDF and gives its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that can't be started also makes waitForFinished() return false, so a missing tool, a
    // timeout after 60 seconds, a crash and a nonzero exit code all end in the warning and a null
    // string.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &pdf)
{
    // The final "-" sends the text to standard output instead of a file; -layout keeps a line
    // number and its text on the same row, which printedLines() needs.
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int pdfPages(const QString &pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    // With no match, also when pdfinfo failed, the result is -1, which no expected page count
    // equals.
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The document's lines as the pages show them: each printed line number with the rows that
// follow it until the next number, joined by joint. Headings are left out.
QStringList printedLines(const QString &pdf, const QString &joint)
{
    static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+)\\s+(.*)$"));
    QStringList lines;
    // pdftotext puts a form feed at each page break; left in, it would stick to the first row of
    // the next page.
    const QStringList rows = pdfText(pdf).remove(u'\f').split(u'\n', Qt::SkipEmptyParts);
    for (const QString &row : rows) {
        // Heading rows are known only by this word, so a test document must not contain "Pagina "
        // itself or its row would be dropped.
        if (row.contains(QStringLiteral("Pagina ")))
            continue;
        const QRegularExpressionMatch match = numbered.match(row);
        // Only the next expected number starts a new line. With two lines collected, a row "3 abc"
        // starts the third, while a wrapped row that happens to begin with "19 abc" is joined to
        // the second.
        if (match.hasMatch() && match.captured(1).toInt() == lines.size() + 1)
            lines << match.captured(2).trimmed();
        else if (!lines.isEmpty())
            lines.last() += joint + row.trimmed();
    }
    return lines;
}

QFont monoFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    return font;
}

} // namespace

// The pages of a document, as "Stampa", "Anteprima di stampa" and "Esporta in PDF…" all make
// them, printed into PDF files instead of on a printer.
class PrintingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void printsText();
    void pagesFollowTheText();
    void longLinesWrap_data();
    void longLinesWrap();
    void emptyDocumentGetsItsHeading();
    void fontAndMargins();
    void eachPrintIsItsOwnJob();
    void unwritableOutput();
    void defaultPrinter();

private:
    // Gives the path of the PDF, or a null string when printing fails, so callers check isEmpty()
    // before reading it.
    QString print(const QString &text, const QFont &font = monoFont(), const QString &name = QStringLiteral("stampa.pdf"));

    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir output;
};

void PrintingTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    QVERIFY(output.isValid());
}

QString PrintingTest::print(const QString &text, const QFont &font, const QString &name)
{
    const QString pdf = output.filePath(name);
    // The title follows the output name: "vuoto.pdf" is headed "/cartella/vuoto.htm". The path
    // need not exist, as the text is handed over directly.
    DocumentPrinter pages(text, font, QStringLiteral("/cartella/") + QFileInfo(name).baseName() + u".htm");
    pages.printer().setOutputFormat(QPrinter::PdfFormat);
    pages.printer().setOutputFileName(pdf);
    pages.printer().setPageSize(QPageSize(QPageSize::A4));
    if (!pages.print())
        return QString();
    return pdf;
}

void PrintingTest::printsText()
{
    const QString pdf = print(QStringLiteral("<HTML>\r\n<BODY>Saluti dalla stampa di Quillora</BODY>\r\n</HTML>\r\n"));
    QVERIFY(!pdf.isEmpty());
    // Three entries are expected although the text ends with a line break: a numbered empty fourth
    // line would show up as an extra entry or as extra text on the last one.
    QCOMPARE(printedLines(pdf, QStringLiteral(" ")),
             QStringList({"<HTML>", "<BODY>Saluti dalla stampa di Quillora</BODY>", "</HTML>"}));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("/cartella/stampa.htm")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Pagina 1")), qPrintable(text));
    QCOMPARE(pdfPages(pdf), 1);
}

void PrintingTest::pagesFollowTheText()
{
    QString document;
    QStringList lines;
    for (int i = 1; i <= 200; ++i) {
        lines << QStringLiteral("<P>Riga numero %1</P>").arg(i);
        document += lines.constLast() + QStringLiteral("\r\n");
    }
    const QString pdf = print(document);
    QVERIFY(!pdf.isEmpty());
    const int pages = pdfPages(pdf);
    // Without a second page the checks below would say nothing about page breaks.
    QVERIFY(pages >= 2);
    // Every line once, in order, under its own number, none lost at a page break; every page
    // headed with its number.
    QCOMPARE(printedLines(pdf, QStringLiteral(" ")), lines);
    const QString text = pdfText(pdf);
    // The line break after the number keeps "Pagina 1" from being found in "Pagina 10".
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(text.contains(QStringLiteral("Pagina %1\n").arg(page)), qPrintable(QString::number(page)));
}

void PrintingTest::longLinesWrap_data()
{
    QTest::addColumn<QString>("line");
    // Tells longLinesWrap() how to join the rows again: a break between words swallows the space,
    // which the joint must put back, while a break inside unspaced text must add nothing.
    QTest::addColumn<bool>("words");
    QString words;
    for (int i = 0; i < 120; ++i)
        words += QStringLiteral("parola%1 ").arg(i);
    // The closing word marks the end of the line, so text cut off at the right or at the bottom
    // shows as a difference.
    QTest::newRow("words") << words + QStringLiteral("FINEDELLARIGA") << true;
    QTest::newRow("no spaces") << QString(1500, u'x') + QStringLiteral("FINEDELLARIGA") << false;
    // 200 times 8 characters make 1600 without a space, but with punctuation where a break could
    // fall, unlike the plain run of x.
    QTest::newRow("tags, no spaces") << QStringLiteral("<B>x</B>").repeated(200) + QStringLiteral("FINEDELLARIGA") << false;
}

void PrintingTest::longLinesWrap()
{
    QFETCH(QString, line);
    QFETCH(bool, words);
    const QString pdf = print(QStringLiteral("prima\r\n") + line + QStringLiteral("\r\nultima"));
    QVERIFY(!pdf.isEmpty());
    // The line came out as several rows under one number, its end included, none of them cut.
    const QStringList lines = printedLines(pdf, words ? QStringLiteral(" ") : QString());
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("prima"));
    QCOMPARE(lines.at(2), QStringLiteral("ultima"));
    QCOMPARE(lines.at(1), line.trimmed());
    const QStringList rows = pdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    // These rows include the heading. With one row for it and one each for the first and last
    // line, more than 6 in all leaves at least 4 to the long line.
    QVERIFY2(rows.size() > 4 + 2, qPrintable(pdfText(pdf)));
}

void PrintingTest::emptyDocumentGetsItsHeading()
{
    const QString pdf = print(QString(), monoFont(), QStringLiteral("vuoto.pdf"));
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("/cartella/vuoto.htm")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Pagina 1")), qPrintable(text));
}

void PrintingTest::fontAndMargins()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(12);
    const QString pdf = print(QStringLiteral("Margine"), font, QStringLiteral("margini.pdf"));
    QVERIFY(!pdf.isEmpty());
    // The font's name in the PDF has no spaces and may carry a subset prefix, hence contains() and
    // not an exact comparison.
    QVERIFY(poppler(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("DejaVuSerif")));
    // Boxes in points (1/72 inch): 15 mm are 42.5 points. The heading starts at the left
    // margin, below the top one; the text is about 12 points high.
    const QString boxes = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Captures 1, 2 and 3 are the left, top and bottom of the word's box, with y growing downwards
    // from the top of the page. The bracket on either side of the word makes it match whole.
    const auto box = [&boxes](const QString &word) {
        return QRegularExpression(u"xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">"
                                  + QRegularExpression::escape(word) + u'<')
            .match(boxes);
    };
    const QRegularExpressionMatch heading = box(QStringLiteral("/cartella/margini.htm"));
    QVERIFY2(heading.hasMatch(), qPrintable(boxes));
    // 15 mm / 25.4 * 72 gives 42.52 points.
    QVERIFY(qAbs(heading.captured(1).toDouble() - 42.5) < 2);
    QVERIFY(heading.captured(2).toDouble() >= 42);
    QVERIFY(heading.captured(2).toDouble() < 50);
    const QRegularExpressionMatch word = box(QStringLiteral("Margine"));
    QVERIFY2(word.hasMatch(), qPrintable(boxes));
    // The line number stands between the margin and the text, so the text starts further right.
    QVERIFY(word.captured(1).toDouble() > 42.5);
    // Bottom minus top is the height of the box; anything between 8 and 16 points passes.
    QVERIFY(qAbs(word.captured(3).toDouble() - word.captured(2).toDouble() - 12) < 4);
}

void PrintingTest::eachPrintIsItsOwnJob()
{
    const QString first = print(QStringLiteral("primo documento"), monoFont(), QStringLiteral("primo.pdf"));
    const QString second = print(QStringLiteral("secondo documento"), monoFont(), QStringLiteral("secondo.pdf"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // Both files are read only after both prints, so text carried from one job into the other, or
    // a first file spoiled by the second print, would show.
    QCOMPARE(printedLines(first, QStringLiteral(" ")), QStringList{"primo documento"});
    QCOMPARE(printedLines(second, QStringLiteral(" ")), QStringList{"secondo documento"});
    QCOMPARE(pdfPages(first), 1);
    QCOMPARE(pdfPages(second), 1);
}

void PrintingTest::unwritableOutput()
{
    DocumentPrinter pages(QStringLiteral("testo"), monoFont(), QStringLiteral("testo.htm"));
    pages.printer().setOutputFormat(QPrinter::PdfFormat);
    pages.printer().setOutputFileName(output.filePath(QStringLiteral("nessuna-cartella/stampa.pdf")));
    // Has to be announced before print() runs. The test also fails if the warning doesn't come.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!pages.print());
    QVERIFY(!QFile::exists(pages.printer().outputFileName()));
}

void PrintingTest::defaultPrinter()
{
    // Whatever this machine has: a printer given is one the system lists.
    const std::optional<QPrinterInfo> printer = Printing::defaultPrinter();
    if (printer) {
        QVERIFY(!printer->isNull());
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(printer->printerName()));
    } else {
        // No printer is a right answer only when the system lists none or names no default.
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty() || QPrinterInfo::defaultPrinter().isNull());
    }
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
