#include "documentprinter.h"

#include "documentfile.h"
#include "htmllexer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QTemporaryDir>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciprinter.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

// Pages with a heading: the document's name on the left, the page number on the right.
class TitledPrinter : public QsciPrinter
{
public:
    TitledPrinter(const QString &title, const QFont &font)
        : QsciPrinter(QPrinter::HighResolution), title(title), font(font)
    {
    }

    void formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber) override
    {
        painter.save();
        painter.setFont(font);
        const QFontMetrics metrics(font, painter.device());
        const QRect heading(area.left(), area.top(), area.width(), metrics.height());
        if (drawing) {
            painter.setPen(Qt::black);
            const QString page = QCoreApplication::translate("DocumentPrinter", "Pagina %1").arg(pageNumber);
            const int titleWidth = heading.width() - metrics.horizontalAdvance(page) - metrics.averageCharWidth() * 4;
            painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(title, Qt::ElideLeft, std::max(0, titleWidth)));
            painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, page);
            const int ruleY = heading.bottom() + metrics.height() / 4;
            painter.drawLine(area.left(), ruleY, area.right(), ruleY);
        }
        painter.restore();
        area.setTop(heading.bottom() + metrics.height());
    }

private:
    QString title;
    QFont font;
};

DocumentPrinter::DocumentPrinter(const QString &text, const QFont &font, const QString &title)
    : view(std::make_unique<QsciScintilla>()), pages(std::make_unique<TitledPrinter>(title, font))
{
    view->setUtf8(true);
    view->setLexer(HtmlLexer::create(font, view.get()));
    // A final line break ends the last line: it starts no empty, numbered line on paper.
    const qsizetype breakLength = text.endsWith(u"\r\n") ? 2 : text.endsWith(u'\n') || text.endsWith(u'\r') ? 1 : 0;
    view->setText(text.first(text.size() - breakLength));
    view->setMarginType(0, QsciScintilla::NumberMargin);
    view->setMarginLineNumbers(0, true);
    view->setMarginsFont(font);
    const int digits = int(QString::number(view->lines()).size());
    view->setMarginWidth(0, QString(std::max(digits, 3) + 1, u'9'));
    view->setMarginWidth(1, 0);
    // Whatever the screen's colours, paper is white.
    view->SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE, QsciScintillaBase::SC_PRINT_COLOURONWHITE);
    view->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);

    // The component wraps printed lines only in word mode (any other mode prints them cut at
    // the margin); a word wider than the page is still broken where it must be.
    pages->setWrapMode(QsciScintilla::WrapWord);
    pages->setDocName(title);
    pages->setFullPage(false);
    pages->setPageMargins(QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                          QPageLayout::Millimeter);
}

DocumentPrinter::~DocumentPrinter() = default;

QPrinter &DocumentPrinter::printer()
{
    return *pages;
}

bool DocumentPrinter::print()
{
    QPainter painter;
    if (!painter.begin(pages.get()))
        return false;
    bool printed = true;
    if (view->length() == 0) {
        // The component prints no page for an empty text: the page gets its heading alone.
        QRect area(0, 0, pages->width(), pages->height());
        pages->formatPage(painter, true, area, 1);
    } else {
        printed = pages->printRange(view.get(), painter) != 0;
    }
    // Ending the painter ends the job: the pages go out now, and the next print is a job of
    // its own.
    return painter.end() && printed;
}

std::optional<QString> DocumentPrinter::exportPdf(const QString &path)
{
    // The pages go to a file of our own first: the printer writes as it goes, and would leave
    // half a file where the user's was.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return QCoreApplication::translate("DocumentPrinter", "Impossibile creare un file temporaneo: %1")
            .arg(scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("documento.pdf"));
    pages->setOutputFormat(QPrinter::PdfFormat);
    pages->setOutputFileName(draft);
    const bool printed = print();
    pages->setOutputFileName(QString());
    QFile in(draft);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    // A write that failed on the way leaves the file without its closing trailer.
    if (!printed || !bytes.trimmed().endsWith("%%EOF"))
        return QCoreApplication::translate("DocumentPrinter", "Impossibile comporre le pagine del documento.");
    return DocumentFile::write(path, bytes);
}
