/*
 * Finds the addresses in a page or style sheet and checks that those within the site lead to
 * something on disk. Site::check gets the text, works out the Place that relative addresses start
 * from, and hands each address with its offsets to checkAddress. That resolves it to path
 * components and walks them through cached folder listings, then looks for the fragment among the
 * target page's cached anchors. The caches live as long as the Site, so changes on disk after a
 * first look are not noticed. Addresses that pass add only to a count; the others become links
 * with a problem, and get their line numbers at the end.
 */
#include "linkcheck.h"

#include "fileerrors.h"
#include "sitesearch.h"
#include "tagattributes.h"
#include "tagscanner.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cctype>

namespace LinkCheck {

namespace {

// The texts of this file are translated in the context "LinkCheck".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(LinkCheck)
};

bool isSpace(char c)
{
    // The blanks of HTML and CSS; std::isspace would also take the vertical tab.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool startsWithWord(QByteArrayView text, qsizetype at, QByteArrayView lowerWord)
{
    // The length is tested first because sliced() must stay within the text.
    return at + lowerWord.size() <= text.size()
        && text.sliced(at, lowerWord.size()).compare(lowerWord, Qt::CaseInsensitive) == 0;
}

// Where the CSS string that starts with the quote at at ends: after its closing quote.
qsizetype stringEnd(QByteArrayView css, qsizetype at)
{
    const char quote = css[at];
    qsizetype i = at + 1;
    // An unescaped line break ends an unclosed string, so one missing quote does not swallow the
    // rest of the sheet.
    while (i < css.size() && css[i] != quote && css[i] != '\n') {
        // Steps over the escaped character, so \" does not close the string.
        if (css[i] == '\\')
            ++i;
        ++i;
    }
    // A backslash as the last character, or a missing quote, can carry i past the end; min brings
    // it back.
    return std::min(i + 1, css.size());
}

Span quoted(QByteArrayView css, qsizetype at, qsizetype &next)
{
    // at is a copy, so callers may pass the same variable for at and next. For "a.css" in quotes
    // at 4, next becomes 11 and the span is 5 to 10, without the quotes.
    next = stringEnd(css, at);
    const qsizetype last = next > at + 1 && css[next - 1] == css[at] ? next - 1 : next;
    return {at + 1, last};
}

bool isPage(const QString &name)
{
    return name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
}

// The attributes that hold an address, in small letters.
bool holdsAddress(const TagAttributes::Attribute &attribute, QByteArrayView text)
{
    // The lengths of src, href, action and background: a cheap test that spares most other names
    // the comparisons.
    const qsizetype length = attribute.nameEnd - attribute.nameStart;
    if (length != 3 && length != 4 && length != 6 && length != 10)
        return false;
    return attribute.isNamed(text, "href") || attribute.isNamed(text, "src") || attribute.isNamed(text, "action")
        || attribute.isNamed(text, "background");
}

// The length of the scheme an address starts with ("http" of "http://..."); 0 for none.
qsizetype schemeLength(QByteArrayView value)
{
    if (value.isEmpty() || !std::isalpha(uchar(value[0])))
        return 0;
    qsizetype colon = 1;
    while (colon < value.size()
           && (std::isalnum(uchar(value[colon])) || value[colon] == '+' || value[colon] == '-' || value[colon] == '.'))
        ++colon;
    return colon < value.size() && value[colon] == ':' ? colon : 0;
}

// An address of another site: a scheme other than file: (one letter is a Windows disk), or
// an address that starts with "//".
bool isExternal(QByteArrayView value)
{
    const qsizetype scheme = schemeLength(value);
    return (scheme > 1 && value.first(scheme).compare("file", Qt::CaseInsensitive) != 0) || value.startsWith("//");
}

QString quotedName(const QString &name)
{
    return u'\u201c' + name + u'\u201d';
}

// The components of a path, "." and ".." worked out against base. With clamp, ".." at the
// top stays there, as it does in an address that starts with "/"; without it, ".." beyond
// the top makes escaped true.
QStringList resolved(const QStringList &base, const QString &path, bool clamp, bool &escaped)
{
    // From {a, b}, "../c.html" gives {a, c.html}. From an empty base, "../c.html" sets escaped,
    // and later steps do not clear it.
    QStringList parts = base;
    escaped = false;
    const QStringList steps = path.split(u'/');
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (step.isEmpty() || step == u".")
            continue;
        if (step == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
            else if (!clamp)
                escaped = true;
            continue;
        }
        parts << step;
    }
    return parts;
}

} // namespace

QString problemName(Problem problem)
{
    switch (problem) {
    case Problem::MissingFile:
        return Texts::tr("File mancante");
    case Problem::MissingAnchor:
        return Texts::tr("Ancora mancante");
    case Problem::CaseMismatch:
        return Texts::tr("Maiuscole/minuscole diverse");
    case Problem::OutsideSite:
        return Texts::tr("Fuori dal sito");
    // Leaves the switch for the last return, which also serves a value outside the enumeration.
    case Problem::External:
        break;
    }
    return Texts::tr("Esterno");
}

// Scans once from left to right and returns spans, as offsets into css, of what follows @import
// and of what stands in url(). Comments and other strings are jumped over, so a "url(" inside them
// is not taken for an address.
std::vector<Span> cssAddresses(QByteArrayView css)
{
    std::vector<Span> found;
    qsizetype i = 0;
    const qsizetype n = css.size();
    while (i < n) {
        const char c = css[i];
        if (c == '/' && i + 1 < n && css[i + 1] == '*') {
            const qsizetype close = css.indexOf("*/", i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == '"' || c == '\'') {
            i = stringEnd(css, i);
        } else if (c == '@' && startsWithWord(css, i + 1, "import")) {
            // Seven characters: "@import". If url( follows instead of a quote, nothing is added
            // here and a later pass of the loop finds it.
            i += 7;
            while (i < n && isSpace(css[i]))
                ++i;
            if (i < n && (css[i] == '"' || css[i] == '\''))
                found.push_back(quoted(css, i, i));
        } else if ((c == 'u' || c == 'U') && startsWithWord(css, i, "url(")
                   && (i == 0 || !(std::isalnum(uchar(css[i - 1])) || css[i - 1] == '-' || css[i - 1] == '_'))) {
            // The test above keeps a longer name that merely ends in "url(" from matching. In
            // "url( a.gif )" i goes to 4, then past the blank to 5, and the span ends up as 5 to
            // 10.
            i += 4;
            while (i < n && isSpace(css[i]))
                ++i;
            if (i < n && (css[i] == '"' || css[i] == '\'')) {
                found.push_back(quoted(css, i, i));
            } else {
                const qsizetype start = i;
                while (i < n && css[i] != ')' && css[i] != '\n')
                    ++i;
                // Blanks before the bracket are not part of the address. What remains may be
                // empty; checkAddress drops it.
                qsizetype last = i;
                while (last > start && isSpace(css[last - 1]))
                    --last;
                found.push_back({start, last});
            }
        } else {
            ++i;
        }
    }
    return found;
}

QByteArray percentDecoded(QByteArrayView text)
{
    if (!text.contains('%'))
        return text.toByteArray();
    return QByteArray::fromPercentEncoding(text.toByteArray());
}

// Where addresses are resolved from: a folder of the site and the document "#x" names.
struct Site::Place
{
    bool external = false;   // the page's BASE HREF is another site's address
    QStringList folder;      // components below the root
    // Includes the file name, unlike folder: for a/p.html it is {a, p.html} and folder is {a}.
    QStringList document;
};

// The names in one folder, read once.
struct Site::Folder
{
    bool exists = false;
    // Files and folders alike, spelled as on disk; folders holds the subset that can be entered.
    QSet<QString> names;
    QSet<QString> folders;
    QHash<QString, QString> byFoldedName;   // in small letters, to the name on disk
};

// Absolute and cleaned, which takes off a trailing slash: the prefix tests with root_ + '/' and
// the cuts at root_.size() count on that.
Site::Site(const QString &root) : root_(QDir::cleanPath(QFileInfo(root).absoluteFilePath())) {}

Site::~Site() = default;

// Returns the listing of a folder, reading the disk on the first request only. A folder that does
// not exist is remembered too, as an empty listing. Each listing is allocated on its own, so a
// returned reference survives later additions to the cache.
const Site::Folder &Site::folder(const QString &path)
{
    auto it = folders.constFind(path);
    if (it != folders.constEnd())
        return **it;
    auto listing = std::make_shared<Folder>();
    listing->exists = QFileInfo(path).isDir();
    if (listing->exists) {
        QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            listing->names.insert(name);
            if (entries.fileInfo().isDir())
                listing->folders.insert(name);
            // Of two names that differ only in capitals the later one read stays. It matters only
            // when the exact name is absent, since names is asked first.
            listing->byFoldedName.insert(name.toLower(), name);
        }
    }
    return **folders.insert(path, std::move(listing));
}

QSet<QByteArray> Site::anchorsIn(QByteArrayView page)
{
    // For callers without a tag list; check() passes its own, so the page is scanned once.
    return anchorsIn(page, TagScanner::tags(page));
}

QSet<QByteArray> Site::anchorsIn(QByteArrayView page, const std::vector<TagScanner::Tag> &tags)
{
    QSet<QByteArray> found;
    for (const TagScanner::Tag &tag : tags) {
        if (tag.closing)
            continue;
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61). NAME counts as an anchor on this
        // element only, ID on any.
        const bool anchorElement = tag.nameEnd - tag.nameStart == 1 && (page[tag.nameStart] | 0x20) == 'a';
        TagAttributes attributes(page, tag);
        TagAttributes::Attribute attribute;
        while (attributes.next(attribute)) {
            // References are decoded here, as they are in the addresses, so both sides compare as
            // plain UTF-8 bytes.
            if (attribute.hasValue() && (attribute.isNamed(page, "id") || (anchorElement && attribute.isNamed(page, "name"))))
                found.insert(TagAttributes::decodeReferences(attribute.value(page)));
        }
    }
    return found;
}

// The anchors of a file on disk, read once. A file that cannot be opened, is too large or looks
// binary is remembered with an empty set. The reference points into the cache itself, so use it
// before anything else is added.
const QSet<QByteArray> &Site::anchorsOf(const QString &path)
{
    auto it = anchors.constFind(path);
    if (it != anchors.constEnd())
        return *it;
    QSet<QByteArray> found;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestFile) {
        const TextCodec::Decoded decoded = TextCodec::decode(file.readAll());
        if (!TextCodec::looksBinary(decoded))
            found = anchorsIn(decoded.utf8);
    }
    return *anchors.insert(path, std::move(found));
}

void Site::checkAddress(FileLinks &out, const Place &base, qsizetype start, qsizetype end,
                        QByteArrayView written, bool inStyleSheet)
{
    // A style sheet is not HTML, so "&amp;" in it stays as written; in an attribute it means "&".
    QByteArray value = inStyleSheet ? written.toByteArray() : TagAttributes::decodeReferences(written);
    // As a browser reads an address: blanks around it left out, tabs and line breaks in it
    // too, and a backslash taken for a slash.
    value = value.trimmed();
    value.removeIf([](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    value.replace('\\', '/');
    // An empty address is neither counted nor reported.
    if (value.isEmpty())
        return;
    Link link;
    link.start = start;
    link.end = end;
    link.address = QString::fromUtf8(value);
    // Each call is followed by a return or the end of the function, so an address gets at most one
    // problem: the first found in the order of the tests below.
    const auto report = [&](Problem problem, const QString &detail) {
        link.problem = problem;
        link.detail = detail;
        out.links.push_back(link);
    };

    const qsizetype colon = schemeLength(value);
    const QByteArray scheme = value.first(colon).toLower();
    QByteArray rest = colon > 0 ? value.sliced(colon + 1) : value;
    bool absolute = false;
    // Must come before the test for other schemes, or "C:/x" would pass for an external address.
    if (scheme.size() == 1) {
        report(Problem::OutsideSite, Texts::tr("è un percorso di un disco di Windows: fuori dal sito e da ogni server"));
        return;
    }
    // A script, a picture written in the address, a blank page: nothing to reach.
    if (scheme == "javascript" || scheme == "data" || scheme == "about")
        return;
    if (!scheme.isEmpty() && scheme != "file") {
        report(Problem::External, Texts::tr("collegamento esterno (%1:), non controllato").arg(QString::fromLatin1(scheme)));
        return;
    }
    if (scheme == "file") {
        // file:///path or file://localhost/path
        if (rest.startsWith("//")) {
            // For "//localhost/a" the slash is at 11, the host is the 9 characters from 2, and
            // rest becomes "/a". With "///a" the slash is at 2 and the host is empty, which means
            // this computer.
            const qsizetype slash = rest.indexOf('/', 2);
            const QByteArray host = rest.sliced(2, (slash < 0 ? rest.size() : slash) - 2);
            if (!host.isEmpty() && host.compare("localhost", Qt::CaseInsensitive) != 0) {
                report(Problem::External, Texts::tr("file su un altro computer, non controllato"));
                return;
            }
            rest = slash < 0 ? QByteArray("/") : rest.sliced(slash);
        }
        // From here on the path is one on this disk, not one counted from the top of the site.
        absolute = true;
    } else if (value.startsWith("//")) {
        report(Problem::External, Texts::tr("collegamento esterno, non controllato"));
        return;
    }
    // A file: address does not depend on the base, so it is still checked.
    if (base.external && !absolute) {
        report(Problem::External, Texts::tr("relativo all’indirizzo esterno di BASE HREF, non controllato"));
        return;
    }

    QByteArray fragment;
    bool hasFragment = false;
    // The fragment goes first, since a "?" after "#" belongs to it: "a.html?x=1#b" leaves "a.html"
    // and "b". Both cuts precede the percent decoding, so "%23" in a file name is not taken for a
    // "#".
    if (const qsizetype hash = rest.indexOf('#'); hash >= 0) {
        fragment = percentDecoded(QByteArrayView(rest).sliced(hash + 1));
        hasFragment = true;
        rest.truncate(hash);
    }
    if (const qsizetype query = rest.indexOf('?'); query >= 0)
        rest.truncate(query);
    const QString target = QString::fromUtf8(percentDecoded(rest));
    // Counts the addresses looked up in the site; those that returned above are not in it.
    ++out.checked;

    QStringList parts;
    bool escaped = false;
    if (absolute) {
        // Works out ".." before the comparison, so a path cannot start inside the root and climb
        // out. The slash added to root_ keeps "/web/site2" from passing as part of "/web/site".
        const QString cleaned = QDir::cleanPath(target);
        if (cleaned != root_ && !cleaned.startsWith(root_ + u'/')) {
            report(Problem::OutsideSite, Texts::tr("porta a un file fuori dalla cartella del sito"));
            return;
        }
        parts = resolved({}, cleaned.mid(root_.size()), true, escaped);
    } else if (target.isEmpty()) {
        // "#x" or "?q" alone means the document itself, or the one named by BASE HREF.
        parts = base.document;
    } else if (target.startsWith(u'/')) {
        // From the top of the site, as a server that serves the site's folder sees it.
        parts = resolved({}, target, true, escaped);
    } else {
        parts = resolved(base.folder, target, false, escaped);
    }
    if (escaped) {
        report(Problem::OutsideSite, Texts::tr("esce dalla cartella del sito"));
        return;
    }

    // Each name as it is on disk; a name found only in other capitals is noted.
    QString onDisk = root_;
    QString shown;
    bool caseDiffers = false;
    // With no components left the target is the root, which is a folder.
    bool isFolder = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Folder &here = folder(onDisk);
        QString name = parts[i];
        if (!here.names.contains(name)) {
            const auto folded = here.byFoldedName.constFind(name.toLower());
            if (folded == here.byFoldedName.constEnd()) {
                report(Problem::MissingFile, Texts::tr("il file %1 non c’è").arg(quotedName(parts.join(u'/'))));
                return;
            }
            name = *folded;
            // The walk goes on with the name on disk, so a file missing further down is reported
            // as missing rather than as a difference in capitals.
            caseDiffers = true;
        }
        isFolder = here.folders.contains(name);
        onDisk += u'/' + name;
        shown += (shown.isEmpty() ? QString() : QStringLiteral("/")) + name;
        // A file cannot have anything below it: "a.html/b" is missing even though a.html exists.
        if (!isFolder && i + 1 < parts.size()) {
            report(Problem::MissingFile, Texts::tr("il file %1 non c’è").arg(quotedName(parts.join(u'/'))));
            return;
        }
    }
    if (caseDiffers) {
        report(Problem::CaseMismatch,
               Texts::tr("sul disco si chiama %1: funziona su alcuni server, non su quelli Linux").arg(quotedName(shown)));
        return;
    }
    // Browsers take an empty fragment and "top" to the top of the page without an anchor. Other
    // fragments are compared exactly, capitals included.
    if (hasFragment && !fragment.isEmpty() && fragment.compare("top", Qt::CaseInsensitive) != 0 && !isFolder
        && isPage(onDisk)) {
        // The page being checked has its anchors noted already.
        if (!anchorsOf(onDisk).contains(fragment))
            report(Problem::MissingAnchor, Texts::tr("in %1 non c’è l’ancora %2")
                                               .arg(quotedName(shown.isEmpty() ? QStringLiteral("/") : shown),
                                                    quotedName(QString::fromUtf8(fragment))));
    }
}

// Checks one file. given, when not null, is used as its UTF-8 text and the disk is not read for
// it; otherwise the file is read and decoded. When that fails, unreadable holds the reason and no
// links are returned. The offsets in the links refer to the decoded text, not to the bytes on
// disk.
FileLinks Site::check(const QString &path, const QByteArray *given)
{
    FileLinks out;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    out.path = path;
    QByteArray read;
    if (!given) {
        QFile file(absolute);
        if (!file.open(QIODevice::ReadOnly)) {
            out.unreadable = FileErrors::whyUnreadable(absolute, file.errorString());
            return out;
        }
        if (file.size() > largestFile) {
            out.unreadable = Texts::tr("è più grande di %1 MB").arg(largestFile >> 20);
            return out;
        }
        const TextCodec::Decoded decoded = TextCodec::decode(file.readAll());
        // readAll returns whatever it got, so a read that broke off shows only in error().
        if (file.error() != QFileDevice::NoError) {
            out.unreadable = FileErrors::whyUnreadable(absolute, file.errorString());
            return out;
        }
        if (TextCodec::looksBinary(decoded)) {
            out.unreadable = Texts::tr("non è un file di testo");
            return out;
        }
        read = decoded.utf8;
    }
    const QByteArray &text = given ? *given : read;

    Place here;
    if (absolute.startsWith(root_ + u'/')) {
        bool escaped = false;
        here.document = resolved({}, absolute.mid(root_.size()), true, escaped);
        here.folder = here.document.mid(0, here.document.size() - 1);
    } else {
        // A file outside the site: its own folder stands for the top.
        here.document = {QFileInfo(absolute).fileName()};
    }

    if (absolute.endsWith(QLatin1String(".css"), Qt::CaseInsensitive)) {
        // Addresses in a style sheet start from the sheet's own folder, which is what here holds.
        for (const Span &span : cssAddresses(text))
            checkAddress(out, here, span.start, span.end, QByteArrayView(text).sliced(span.start, span.end - span.start), true);
    } else {
        const std::vector<TagScanner::Tag> tags = TagScanner::tags(text);
        // Stored before any address is checked, replacing an earlier entry: a link to "#x" in this
        // page must be looked up in the text at hand, which may differ from the file on disk.
        anchors.insert(absolute, anchorsIn(text, tags));
        // BASE HREF, where there is one, is what every address of the page starts from.
        for (const TagScanner::Tag &tag : tags) {
            TagAttributes::Attribute href;
            if (tag.closing || tag.nameEnd - tag.nameStart != 4
                || tag.name(text).compare("base", Qt::CaseInsensitive) != 0
                || !TagAttributes::find(text, tag, "href", href) || !href.hasValue())
                continue;
            const QByteArray value = TagAttributes::decodeReferences(href.value(text)).trimmed().replace('\\', '/');
            if (value.isEmpty())
                break;
            if (isExternal(value)) {
                // checkAddress then reports the page's relative addresses as external instead of
                // looking for them on disk.
                here.external = true;
            } else if (schemeLength(value) == 0) {
                QByteArray local = value;
                if (const qsizetype cut = local.indexOf('#'); cut >= 0)
                    local.truncate(cut);
                if (const qsizetype cut = local.indexOf('?'); cut >= 0)
                    local.truncate(cut);
                const QString target = QString::fromUtf8(percentDecoded(local));
                bool escaped = false;
                const QStringList parts = target.startsWith(u'/') ? resolved({}, target, true, escaped)
                                                                  : resolved(here.folder, target, false, escaped);
                // A base that climbs out of the site is ignored, and the page's own place stays in
                // force.
                if (!escaped) {
                    here.document = parts;
                    // From folder {a}, "img/" gives the folder {a, img}; "img/x.html" gives the
                    // same folder, with x.html only in document.
                    here.folder = target.endsWith(u'/') ? parts : parts.mid(0, parts.size() - 1);
                }
            }
            break;
        }
        for (const TagScanner::Tag &tag : tags) {
            if (tag.closing)
                continue;
            TagAttributes attributes(text, tag);
            TagAttributes::Attribute attribute;
            while (attributes.next(attribute)) {
                if (!attribute.hasValue())
                    continue;
                if (holdsAddress(attribute, text)) {
                    // The base itself is a starting point, not a link to check.
                    if (tag.nameEnd - tag.nameStart == 4 && tag.name(text).compare("base", Qt::CaseInsensitive) == 0)
                        continue;
                    checkAddress(out, here, attribute.valueStart, attribute.valueEnd, attribute.value(text), false);
                } else if (attribute.isNamed(text, "style")) {
                    // Offsets in the value as written: a reference in it is rare, and is read
                    // as its character within the address.
                    const QByteArrayView css = attribute.value(text);
                    // Spans count from the start of the value and are moved to offsets in the
                    // page. For "background:url(a.gif)" with the value at 200, the span 15 to 20
                    // becomes 215 to 220.
                    for (const Span &span : cssAddresses(css))
                        checkAddress(out, here, attribute.valueStart + span.start,
                                     attribute.valueStart + span.end, css.sliced(span.start, span.end - span.start), false);
                }
            }
            const qsizetype styleEnd = TagScanner::rawTextEnd(text, tag);
            // The five letters of STYLE; SCRIPT has six, so its text is not read as style rules.
            // The content starts at tag.end, which is added to each span below.
            if (styleEnd > tag.end && tag.nameEnd - tag.nameStart == 5) {
                const QByteArrayView css = QByteArrayView(text).sliced(tag.end, styleEnd - tag.end);
                for (const Span &span : cssAddresses(css))
                    checkAddress(out, here, tag.end + span.start, tag.end + span.end,
                                 css.sliced(span.start, span.end - span.start), true);
            }
        }
    }

    // Counts on from the previous link instead of from the top: for links at 50 and 120 the second
    // step covers only 50 to 120. This relies on the links standing in text order, as the loops
    // above add them.
    int line = 1;
    qsizetype counted = 0;
    for (Link &link : out.links) {
        line += int(SiteSearch::lineBreaksIn(text, counted, link.start));
        counted = link.start;
        link.line = line;
    }
    return out;
}

} // namespace LinkCheck
