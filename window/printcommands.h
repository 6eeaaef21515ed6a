#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <optional>

class DocumentEditor;
class QWidget;

// "Anteprima di stampa" and "Esporta in PDF…": the active document as the editor shows it,
// highlighted and with its line numbers, on screen before printing or in a PDF file.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    explicit PrintCommands(QWidget &window);

    void showPreview(const DocumentEditor &editor, const QString &caption);
    // Asks for the file name (the document's, ending in .pdf, to begin with) and writes it.
    void exportPdf(const DocumentEditor &editor, const QString &caption);

    static constexpr QLatin1StringView exportFailedHeadline{"Impossibile esportare il documento in PDF"};

private:
    std::optional<QString> askPdfPath(const QString &caption);

    QWidget &window;
    QString lastFolder;
};
