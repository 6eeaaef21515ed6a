#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <optional>

class CommandSet;
class Document;
class QWidget;

// Printing the active document: "Stampa", its source text as plain text on the default
// printer; "Anteprima di stampa" and "Esporta in PDF…", the document as the editor shows it,
// highlighted and with its line numbers, on screen before printing or in a PDF file.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(QWidget &window);

    void declareCommands(CommandSet &commands);

    // Without a default printer, says so.
    void print(Document &page);
    void showPreview(const Document &page);
    // Asks for the file name (the document's, ending in .pdf, to begin with) and writes it.
    void exportPdf(const Document &page);

    static constexpr QLatin1StringView exportFailedHeadline{"Impossibile esportare il documento in PDF"};

private:
    std::optional<QString> askPdfPath(const Document &page);

    QWidget &window;
    QString lastFolder;
};
