#pragma once

#include "tagscanner.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The check of the links of a site's pages and style sheets, one file at a time: every local
// HREF, SRC, BACKGROUND and ACTION, every CSS url() and @import (in style sheets, STYLE
// blocks and STYLE attributes) and every #fragment, resolved against the file that holds it
// (or the page's BASE HREF) as a browser resolves it. Links to other sites are listed, not
// fetched. What it keeps between files is small: the anchors of each page it has looked at,
// and the names in each folder.
namespace LinkCheck {

enum class Problem {
    MissingFile,     // no such file
    MissingAnchor,   // the page is there, the #fragment is not an id or an A NAME in it
    CaseMismatch,    // a file is there, its name differs in capitals and small letters only
    OutsideSite,     // it leads out of the site's folder
    External,        // a link to another site or program (http:, mailto: ...), not checked
};

struct Link
{
    int line = 0;              // from 1
    qsizetype start = 0;       // the address as written, in bytes of the file's text as the
    qsizetype end = 0;         // editor holds it (UTF-8)
    QString address;           // as written, character references read
    Problem problem = Problem::MissingFile;
    QString detail;            // what is wrong, in Italian
};

struct FileLinks
{
    QString path;
    std::vector<Link> links;   // the links with a problem and the external ones, in order
    int checked = 0;           // local links looked at, whole ones included
    QString unreadable;        // why the file could not be checked, when it could not
};

// Files above this size are not checked.
inline constexpr qint64 largestFile = qint64(64) << 20;

// A caption for each kind, in Italian.
QString problemName(Problem problem);

class Site
{
public:
    // root: the site's folder; links that leave it are reported.
    explicit Site(const QString &root);
    ~Site();

    QString root() const { return root_; }

    // The links of the page or style sheet at path (a style sheet when its name ends in
    // ".css"). text: its text as the editor holds it (UTF-8), or read from the file when null.
    FileLinks check(const QString &path, const QByteArray *text = nullptr);

    // The anchors of the page at path: its IDs and the names of its A elements.
    const QSet<QByteArray> &anchorsOf(const QString &path);
    static QSet<QByteArray> anchorsIn(QByteArrayView page);
    static QSet<QByteArray> anchorsIn(QByteArrayView page, const std::vector<TagScanner::Tag> &tags);

private:
    struct Place;
    struct Folder;
    void checkAddress(FileLinks &out, const Place &base, qsizetype start, qsizetype end,
                      QByteArrayView written, bool inStyleSheet);
    const Folder &folder(const QString &path);

    QString root_;
    QHash<QString, QSet<QByteArray>> anchors;
    QHash<QString, std::shared_ptr<Folder>> folders;
};

// The addresses of url() and @import in CSS text, comments left out: the offsets of each
// (its quotes left out) in css, in order.
struct Span
{
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const Span &, const Span &) = default;
};
std::vector<Span> cssAddresses(QByteArrayView css);

// An address's %XX sequences turned back into their bytes.
QByteArray percentDecoded(QByteArrayView text);

} // namespace LinkCheck
