#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class CommandSet;
class Document;
class QPrinter;
class QWidget;

// "Stampa", "Anteprima di stampa" and "Esporta in PDF…": the active document's pages on the
// default printer, on screen before printing or in a PDF file.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(QWidget &window);

    void declareCommands(CommandSet &commands);

    // "Stampa": the pages on the system's default printer, as one job that starts at once; a
    // message when there is no printer or the pages could not be printed.
    void print(const Document &page);
    // The same pages on the printer that choosePrinter sets up (which device or file); false
    // when they could not be printed.
    bool printOn(const Document &page, const std::function<void(QPrinter &)> &choosePrinter);

    void showPreview(const Document &page);
    // Asks for the file name (the document's, ending in .pdf, to begin with) and writes it.
    void exportPdf(const Document &page);

    static constexpr QLatin1StringView exportFailedHeadline{
        QT_TRANSLATE_NOOP("PrintCommands", "Impossibile esportare il documento in PDF")};

private:
    std::optional<QString> askPdfPath(const Document &page);

    QWidget &window;
    QString lastFolder;
};
