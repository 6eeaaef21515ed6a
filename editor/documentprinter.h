#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QsciScintilla;
class TitledPrinter;

// A document's text on paper or in a PDF file as the editor shows it: highlighted, with the
// file's line numbers in the margin (from a copy of the text without display cuts), long lines
// wrapped so that nothing is cut off, and the document's name and the page number above each
// page.
class DocumentPrinter
{
public:
    DocumentPrinter(const QString &text, const QFont &font, const QString &title);
    ~DocumentPrinter();

    // The printer the pages go to; a print preview shows it.
    QPrinter &printer();
    // Puts every page on printer(), as one job that ends here. False when the printer could not
    // be started or a page could not be begun.
    bool print();

    // Writes the pages to a PDF file at path, atomically: the file is whole or as it was. The
    // reason, in Italian, when it could not be written.
    std::optional<QString> exportPdf(const QString &path);

    static constexpr qreal marginMillimetres = 15;

private:
    std::unique_ptr<QsciScintilla> view;
    std::unique_ptr<TitledPrinter> pages;
};
