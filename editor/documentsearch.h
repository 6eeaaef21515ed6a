#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>

#include <vector>

// The matches of what the user looks for in a document's text, by byte offsets in its UTF-8.
//
// A plain pattern, matched case-sensitively or as ASCII letters in either case, is looked for
// in the bytes themselves, so that a search over a large document copies nothing. Anything
// else (a regular expression, a pattern with other letters matched in either case) goes
// through QRegularExpression over the text as UTF-16, whose offsets are taken back to bytes.
class DocumentSearch
{
public:
    struct Options
    {
        bool caseSensitive = false;
        bool wholeWord = false;           // no letter, digit or underscore right before or after
        bool regularExpression = false;
    };
    struct Match
    {
        qsizetype start = 0;   // bytes, end excluded
        qsizetype end = 0;
        friend bool operator==(const Match &, const Match &) = default;
    };
    struct Found
    {
        std::vector<Match> matches;
        // With a replacement asked for: what takes the place of each match, as UTF-8.
        std::vector<QByteArray> replacements;
        // Set, in Italian, when the regular expression engine gave up before the end of the
        // text: the matches are then only those before where it stopped.
        QString error;
    };

    DocumentSearch(const QString &pattern, Options options);

    // False for an empty pattern or a regular expression that does not compile.
    bool isValid() const { return error_.isEmpty() && !pattern_.isEmpty(); }
    // Why a regular expression does not compile, in Italian; empty otherwise.
    QString errorMessage() const { return error_; }

    // Every match, in order, none overlapping another, none empty. With replacement, also what
    // each is replaced with: the replacement as written, or for a regular expression with \0 to
    // \9 standing for the groups it captured, \n for lineBreak, \t for a tab and \\ for a
    // backslash.
    Found findAll(QByteArrayView text, const QString *replacement = nullptr,
                  QByteArrayView lineBreak = "\n") const;

private:
    bool usesBytes() const { return bytePattern_.size() > 0; }
    void findBytes(QByteArrayView text, Found &found, const QByteArray *replacement) const;
    void findExpression(QByteArrayView text, Found &found, const QString *replacement,
                        QByteArrayView lineBreak) const;

    QString pattern_;
    Options options_;
    QString error_;
    QByteArray bytePattern_;        // the pattern as UTF-8, when matched on bytes
    QRegularExpression expression_;
};
