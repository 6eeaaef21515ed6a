#pragma once

#include "documentsearch.h"
#include "textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Finding a text in the files of a site, one file at a time. A file is read in its own
// encoding as the editor reads it, so that the matches are in the characters of its text and
// a replacement can be written back in the same encoding and line breaks. Safe to call from
// any thread.
namespace SiteSearch {

struct Query
{
    QString folder;
    QStringList patterns;   // file names, "*.html" and the like
    QString pattern;        // what is looked for
    DocumentSearch::Options options;
};

// Files above this size are left out: a site's pages and style sheets are far smaller, and a
// file that large is most likely data.
inline constexpr qint64 largestFile = qint64(64) << 20;

// The longest piece of a matching line that is kept to show it.
inline constexpr qsizetype shownLineBytes = 240;

struct Match
{
    int line = 0;              // from 1, lines ending at CR LF, LF or CR as in the editor
    qsizetype start = 0;       // bytes of the text as the editor holds it (UTF-8), end excluded
    qsizetype end = 0;
    QString lineText;          // the line it starts on (a piece of it, when long), tabs as spaces
    qsizetype shownStart = 0;  // the match within lineText, in characters
    qsizetype shownLength = 0;
};

// What a search read of a file, to tell later whether it is still the same.
struct Fingerprint
{
    qint64 size = -1;          // of the file; -1 for a page read from its editor
    qint64 modified = 0;       // the file's modification time, in ms since the epoch
    size_t bytesHash = 0;      // of the file's bytes as read
    size_t textHash = 0;       // of the text the matches are in
};

enum class Skip { None, Binary, TooLarge, Unreadable };

struct FileResult
{
    QString path;
    bool openPage = false;     // read from the page open in the program, not from the file
    TextCodec::Encoding encoding = TextCodec::Encoding::Utf8;
    Fingerprint fingerprint;
    std::vector<Match> matches;
    Skip skipped = Skip::None;
    QString reason;            // why it was skipped, in Italian
    // Set, in Italian, when the regular expression engine gave up before the end of the text:
    // the matches are then only those before where it stopped, and the file is not replaced.
    QString gaveUp;
};

size_t hashOf(QByteArrayView bytes);

// The matches of search in the file at path; openText, when given, is the text of the page
// open in the program, searched instead of the file. At most limit matches are kept.
FileResult searchFile(const QString &path, const DocumentSearch &search, const QByteArray *openText = nullptr,
                      size_t limit = size_t(-1));

// The matches of search in text (UTF-8), with their lines. gaveUp, when given, is told why the
// search stopped before the end of the text, or emptied.
std::vector<Match> matchesIn(QByteArrayView text, const DocumentSearch &search, size_t limit = size_t(-1),
                             QString *gaveUp = nullptr);

// The number of line breaks (CR LF, LF or CR, each counted once) that end in text[from, to).
qsizetype lineBreaksIn(QByteArrayView text, qsizetype from, qsizetype to);

} // namespace SiteSearch

Q_DECLARE_METATYPE(SiteSearch::FileResult)
