#include "printing.h"
#include "unitsupport.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Runs a poppler tool on a PDF and gives its standard output.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &pdf)
{
    return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int pdfPages(const QString &pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QFont monoFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    return font;
}

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void rows_data();
    void rows();
    void wrappedRowsFit();

    void printsText();
    void pagesFollowTheText();
    void longLinesWrap_data();
    void longLinesWrap();
    void fontAndMargins();
    void eachPrintIsItsOwnJob();
    void unwritableOutput();
    void defaultPrinter();

private:
    QString print(const QString &text, const QFont &font = monoFont(), const QString &name = QStringLiteral("stampa.pdf"));

    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir output;
};

void PrintingTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    QVERIFY(output.isValid());
}

// Prints through the same code as the command, into a PDF file instead of a printer.
QString PrintingTest::print(const QString &text, const QFont &font, const QString &name)
{
    const QString pdf = output.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (!Printing::printText(text, font, printer))
        return QString();
    return pdf;
}

void PrintingTest::rows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");   // the width, in characters of the monospaced font
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty") << "" << 20 << QStringList{""};
    QTest::newRow("one line") << "<P>ciao</P>" << 20 << QStringList{"<P>ciao</P>"};
    QTest::newRow("crlf") << "uno\r\ndue\r\n" << 20 << QStringList{"uno", "due"};
    QTest::newRow("lf and cr") << "uno\ndue\rtre" << 20 << QStringList{"uno", "due", "tre"};
    QTest::newRow("blank lines kept") << "uno\r\n\r\n\r\ndue" << 20 << QStringList{"uno", "", "", "due"};
    QTest::newRow("tabs") << "\t<B>\r\nab\tc" << 20 << QStringList{"        <B>", "ab      c"};
    QTest::newRow("exactly the width") << "0123456789" << 10 << QStringList{"0123456789"};
    QTest::newRow("at a space") << "<P>uno due tre quattro</P>" << 12
                                << QStringList{"<P>uno due ", "tre ", "quattro</P>"};
    QTest::newRow("no space") << "abcdefghijklmnopqrstuvwxyz" << 10
                              << QStringList{"abcdefghij", "klmnopqrst", "uvwxyz"};
    QTest::newRow("word longer than the width") << "ab abcdefghijklmno" << 8
                                                << QStringList{"ab ", "abcdefgh", "ijklmno"};
    QTest::newRow("accented letters") << "perché così però" << 7 << QStringList{"perché ", "così ", "però"};
    QTest::newRow("narrower than a letter") << "abc" << 0 << QStringList{"a", "b", "c"};
}

void PrintingTest::rows()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QStringList, rows);
    const QFontMetricsF metrics(monoFont());
    // A hair over the width of the columns, so rounding does not decide.
    const qreal width = columns == 0 ? 1 : metrics.horizontalAdvance(QString(columns, u'm')) + 0.01;
    QCOMPARE(Printing::layoutRows(text, metrics, width), rows);
}

void PrintingTest::wrappedRowsFit()
{
    // A proportional font, a long line of words, and a longer one without any space.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(11);
    const QFontMetricsF metrics(font);
    QString words;
    for (int i = 0; i < 300; ++i)
        words += QStringLiteral("parola%1 ").arg(i);
    const QString solid = QString(3000, u'W') + QStringLiteral("fine");
    const qreal width = 400;
    const QStringList rows = Printing::layoutRows(words + u'\n' + solid, metrics, width);
    QVERIFY(rows.size() > 10);
    for (const QString &row : rows)
        QVERIFY2(metrics.horizontalAdvance(row.trimmed()) <= width, qPrintable(row));
    // Nothing lost, nothing added, and the word rows break after a space.
    QCOMPARE(rows.join(QString()), words + solid);
    const qsizetype wordRows = std::find_if(rows.begin(), rows.end(),
                                            [](const QString &row) { return row.startsWith(u'W'); })
                               - rows.begin();
    for (qsizetype i = 0; i < wordRows; ++i)
        QVERIFY2(rows.at(i).endsWith(u' '), qPrintable(rows.at(i)));
}

void PrintingTest::printsText()
{
    const QString pdf = print(QStringLiteral("<HTML>\r\n<BODY>Saluti dalla stampa di Quillora</BODY>\r\n</HTML>\r\n"));
    QVERIFY(!pdf.isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("<BODY>Saluti dalla stampa di Quillora</BODY>")), qPrintable(text));
    QVERIFY(text.indexOf(QStringLiteral("<HTML>")) < text.indexOf(QStringLiteral("</HTML>")));
    QCOMPARE(pdfPages(pdf), 1);
}

void PrintingTest::pagesFollowTheText()
{
    QString document;
    for (int i = 1; i <= 200; ++i)
        document += QStringLiteral("<P>Riga numero %1</P>\r\n").arg(i);
    const QString pdf = print(document);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(pdfPages(pdf) >= 2);
    // Every line once, in order, none lost at a page break.
    const QString text = pdfText(pdf);
    qsizetype from = 0;
    for (int i = 1; i <= 200; ++i) {
        const QString line = QStringLiteral("<P>Riga numero %1</P>").arg(i);
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(line));
        from = at + line.size();
    }
}

void PrintingTest::longLinesWrap_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("words");
    QString words;
    for (int i = 0; i < 120; ++i)
        words += QStringLiteral("parola%1 ").arg(i);
    QTest::newRow("words") << words + QStringLiteral("FINEDELLARIGA") << true;
    QTest::newRow("no spaces") << QString(1500, u'x') + QStringLiteral("FINEDELLARIGA") << false;
}

void PrintingTest::longLinesWrap()
{
    QFETCH(QString, line);
    QFETCH(bool, words);
    const QString pdf = print(QStringLiteral("prima\r\n") + line + QStringLiteral("\r\nultima"));
    QVERIFY(!pdf.isEmpty());
    // pdftotext ends each page with a form feed.
    QStringList printed = pdfText(pdf).remove(u'\f').split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(printed.value(0), QStringLiteral("prima"));
    QCOMPARE(printed.value(printed.size() - 1), QStringLiteral("ultima"));
    printed = printed.mid(1, printed.size() - 2);
    // The line came out as several printed lines, its end included, none of them cut.
    QVERIFY(printed.size() > 4);
    if (words) {
        QVERIFY(printed.last().endsWith(QStringLiteral("FINEDELLARIGA")));
        QCOMPARE(printed.join(u' '), line);
    } else {
        QCOMPARE(printed.join(QString()), line);
    }
}

void PrintingTest::fontAndMargins()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(12);
    const QString pdf = print(QStringLiteral("Margine"), font);
    QVERIFY(!pdf.isEmpty());
    QVERIFY(poppler(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("DejaVuSerif")));
    // The word's box, in points (1/72 inch): 15 mm are 42.5 points.
    const QString boxes = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Margine<"))
            .match(boxes);
    QVERIFY2(word.hasMatch(), qPrintable(boxes));
    QVERIFY(qAbs(word.captured(1).toDouble() - 42.5) < 2);
    QVERIFY(word.captured(2).toDouble() >= 42);
    QVERIFY(word.captured(2).toDouble() < 50);
    // About 12 points high.
    QVERIFY(qAbs(word.captured(3).toDouble() - word.captured(2).toDouble() - 12) < 4);
}

void PrintingTest::eachPrintIsItsOwnJob()
{
    const QString first = print(QStringLiteral("primo documento"), monoFont(), QStringLiteral("primo.pdf"));
    const QString second = print(QStringLiteral("secondo documento"), monoFont(), QStringLiteral("secondo.pdf"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const QString firstText = pdfText(first);
    const QString secondText = pdfText(second);
    QVERIFY(firstText.contains(QStringLiteral("primo documento")));
    QVERIFY(!firstText.contains(QStringLiteral("secondo")));
    QVERIFY(secondText.contains(QStringLiteral("secondo documento")));
    QVERIFY(!secondText.contains(QStringLiteral("primo")));
    QCOMPARE(pdfPages(first), 1);
    QCOMPARE(pdfPages(second), 1);
}

void PrintingTest::unwritableOutput()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output.filePath(QStringLiteral("nessuna-cartella/stampa.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!Printing::printText(QStringLiteral("testo"), monoFont(), printer));
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

void PrintingTest::defaultPrinter()
{
    // Whatever this machine has: a printer given is one the system lists.
    const std::optional<QPrinterInfo> printer = Printing::defaultPrinter();
    if (printer) {
        QVERIFY(!printer->isNull());
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(printer->printerName()));
    } else {
        QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty() || QPrinterInfo::defaultPrinter().isNull());
    }
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
