#include "printcommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "documentprinter.h"
#include "messages.h"
#include "printing.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
QFont printFont(const DocumentEditor &editor)
{
    QFont font(editor.fontName());
    font.setPointSizeF(editor.fontSize());
    return font;
}
} // namespace

PrintCommands::PrintCommands(QWidget &window) : QObject(&window), window(window) {}

void PrintCommands::declareCommands(CommandSet &commands)
{
    commands.declare("print")
        .caption(QT_TRANSLATE_NOOP("Commands", "Stampa"))
        .shortcut(Qt::CTRL | Qt::Key_P)
        .button(MainIcon::Printer, QT_TRANSLATE_NOOP("Commands", "Stampa codice HTML"))
        .runsOnPage(this, &PrintCommands::print);
    commands.declare("printpreview")
        .caption(QT_TRANSLATE_NOOP("Commands", "Anteprima di stampa"))
        .runsOnPage(this, &PrintCommands::showPreview);
    commands.declare("pdf")
        .caption(QT_TRANSLATE_NOOP("Commands", "Esporta in PDF…"))
        .runsOnPage(this, &PrintCommands::exportPdf);
}

void PrintCommands::print(const Document &page)
{
    const auto printerInfo = Printing::defaultPrinter();
    if (!printerInfo) {
        Messages::warning(&window, QCoreApplication::translate("Printing", Printing::noPrinterMessage.data()));
        return;
    }
    const QString name = printerInfo->printerName();
    if (!printOn(page, [&name](QPrinter &printer) { printer.setPrinterName(name); }))
        Messages::error(&window, QCoreApplication::translate("Printing", Printing::printFailedMessage.data()));
}

bool PrintCommands::printOn(const Document &page, const std::function<void(QPrinter &)> &choosePrinter)
{
    DocumentPrinter pages(page.editor().text(), printFont(page.editor()), page.caption());
    choosePrinter(pages.printer());
    return pages.print();
}

void PrintCommands::showPreview(const Document &page)
{
    const DocumentEditor &editor = page.editor();
    const QString caption = page.caption();
    DocumentPrinter pages(editor.text(), printFont(editor), caption);
    QPrintPreviewDialog dialog(&pages.printer(), &window);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(tr("Anteprima di stampa - %1").arg(caption));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages] { pages.print(); });
    dialog.exec();
}

void PrintCommands::exportPdf(const Document &page)
{
    const DocumentEditor &editor = page.editor();
    const QString caption = page.caption();
    const auto path = askPdfPath(page);
    if (!path)
        return;
    // A long document takes a while to lay out and write.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<QString> reason;
    {
        DocumentPrinter pages(editor.text(), printFont(editor), caption);
        reason = pages.exportPdf(*path);
    }
    QGuiApplication::restoreOverrideCursor();
    if (reason)
        Messages::error(&window, Messages::fileProblem(tr(exportFailedHeadline.data()), *path, *reason));
}

std::optional<QString> PrintCommands::askPdfPath(const Document &page)
{
    // The document's own name and folder, or the last folder chosen for a new document.
    const bool hasFile = page.hasFile();
    const QFileInfo document(page.path());
    const QString folder = hasFile ? document.absolutePath()
                         : !lastFolder.isEmpty() ? lastFolder
                                                 : QDir::currentPath();
    const QString name =
        (hasFile ? document.completeBaseName() : tr("documento", "the name of a PDF file of a page without a file"))
        + QStringLiteral(".pdf");

    QFileDialog dialog(&window, tr("Esporta in PDF"));
    dialog.setObjectName(QStringLiteral("pdfDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Documenti PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}
