#pragma once

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <optional>
#include <vector>

// One thing the HTML checker found in a page.
struct HtmlFinding
{
    int line = 0;      // from 1, in the page's own lines
    int column = 0;    // from 1, in characters
    int offset = 0;    // where that is, in characters (UTF-16 code units) from the page start
    QString message;   // "Avviso: ..." or "Errore: ...", the library's words after it
    bool operator==(const HtmlFinding &) const = default;
};

// Checks a page with the HTML library's parser (libtidy) and lists what it warns about.
class HtmlCheck
{
public:
    // At most this many findings are listed; a page with more has one more saying so.
    static constexpr int maxFindings = 1000;
    // A page whose elements nest deeper than this is not checked; it has one finding saying so.
    static constexpr int maxNesting = 5000;

    // page: UTF-8. Stops early, with what was found so far, once cancelled is set. A page
    // nested deeper than maxNesting is not parsed: its one finding, at the start tag that goes
    // past the limit, says so. The parser runs on a thread of its own with a stack to match.
    static std::vector<HtmlFinding> run(QByteArrayView page, const std::atomic_bool &cancelled);
    // The library's messages come in Italian when it has them, else in English.
    static bool hasItalianMessages();

    // Findings as bytes, to pass from one process to another, and back; nothing back from
    // bytes that are not whole.
    static QByteArray toBytes(const std::vector<HtmlFinding> &findings);
    static std::optional<std::vector<HtmlFinding>> fromBytes(const QByteArray &bytes);
};
