#include "printcommands.h"

#include "documenteditor.h"
#include "documentprinter.h"
#include "messages.h"
#include "printing.h"
#include "workspace.h"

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

void PrintCommands::print(const DocumentEditor &editor, const QString &caption)
{
    const auto printerInfo = Printing::defaultPrinter();
    if (!printerInfo) {
        Messages::warning(&window, Printing::noPrinterMessage);
        return;
    }
    const QString name = printerInfo->printerName();
    if (!print(editor, caption, [&name](QPrinter &printer) { printer.setPrinterName(name); }))
        Messages::error(&window, Printing::printFailedMessage);
}

bool PrintCommands::print(const DocumentEditor &editor, const QString &caption,
                          const std::function<void(QPrinter &)> &choosePrinter)
{
    DocumentPrinter pages(editor.text(), printFont(editor), caption);
    choosePrinter(pages.printer());
    return pages.print();
}

void PrintCommands::showPreview(const DocumentEditor &editor, const QString &caption)
{
    DocumentPrinter pages(editor.text(), printFont(editor), caption);
    QPrintPreviewDialog dialog(&pages.printer(), &window);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa - ") + caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&pages] { pages.print(); });
    dialog.exec();
}

void PrintCommands::exportPdf(const DocumentEditor &editor, const QString &caption)
{
    const auto path = askPdfPath(caption);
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
        Messages::error(&window, Messages::fileProblem(exportFailedHeadline, *path, *reason));
}

std::optional<QString> PrintCommands::askPdfPath(const QString &caption)
{
    // The document's own name and folder, or the last folder chosen for a new document.
    const bool hasFile = caption != Workspace::newDocumentCaption;
    const QFileInfo document(caption);
    const QString folder = hasFile ? document.absolutePath()
                         : !lastFolder.isEmpty() ? lastFolder
                                                 : QDir::currentPath();
    const QString name = (hasFile ? document.completeBaseName() : QStringLiteral("documento"))
                       + QStringLiteral(".pdf");

    QFileDialog dialog(&window, QStringLiteral("Esporta in PDF"));
    dialog.setObjectName(QStringLiteral("pdfDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Documenti PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}
