#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

// One thing the HTML checker found in a page.
struct HtmlFinding
{
    enum class Kind : quint8 {
        Note,      // said as it is
        Warning,   // "Avviso: " before it
        Error,     // "Errore: " before it
    };

    int line = 0;      // from 1, in the page's own lines
    int column = 0;    // from 1, in characters
    int offset = 0;    // where that is, in characters (UTF-16 code units) from the page start
    // "Avviso: ..." or "Errore: ...", in the language of the user interface; made from what
    // follows by HtmlCheckMessages::wording where the finding comes from the check.
    QString message;
    Kind kind = Kind::Error;
    QByteArray code{};        // the library's key for the message (MISSING_ENDTAG_FOR...), or the check's own
    QStringList arguments{};  // the values the message names, as the library gives them
    QString libraryText{};    // the library's own English message, for a code the program has no words for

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
    // Findings as bytes, to pass from one process to another, and back; nothing back from
    // bytes that are not whole. The bytes carry what a message is made from, not its words:
    // those are made again as the findings come back, in the language of the process reading
    // them.
    static QByteArray toBytes(const std::vector<HtmlFinding> &findings);
    static std::optional<std::vector<HtmlFinding>> fromBytes(const QByteArray &bytes);
};
