/*
 * Lists the templates a new page can start from and delivers the text of the chosen one. The list
 * begins with a built-in HTML5 page, marked by an empty path, and goes on with the HTML files of
 * the user's template folder. Reading relies on that empty path to tell the built-in page from a
 * file. Either way the text comes out as UTF-8 with CR LF line breaks.
 */
#include "pagetemplates.h"

#include "documentfile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#include <dirent.h>

namespace PageTemplates {

namespace {

// Lends the free functions here a tr, with PageTemplates as its translation context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PageTemplates)
};

QString whyUnreadableFolder(int systemError)
{
    switch (systemError) {
    case EACCES:
    case EPERM:
        return Texts::tr("Permesso negato: non si hanno i diritti per leggere la cartella.");
    case ENOTDIR:
        return Texts::tr("Il percorso indica un file, non una cartella.");
    }
    return Texts::tr("Errore di sistema: %1").arg(qt_error_string(systemError));
}

// Index.HTM is accepted whatever its case; a name that starts with a dot, even .html alone, is
// not.
bool isTemplateName(const QString &name)
{
    return !name.startsWith(u'.')
        && (name.endsWith(QLatin1StringView(".htm"), Qt::CaseInsensitive)
            || name.endsWith(QLatin1StringView(".html"), Qt::CaseInsensitive));
}

// The text with every line break made CR LF, the style of a new page.
QByteArray withCrLf(QByteArrayView text)
{
    QByteArray out;
    // Room for some growth, as a lone CR or LF becomes two bytes: 1600 bytes reserve 1700. Past
    // that the array grows by itself.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is taken as one break; without this skip it would come out as two.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString folder()
{
    // This only names the folder and does not create it.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/modelli");
}

Listing list()
{
    Listing listing;
    // Added before the folder is opened, so the early returns below still offer a page.
    listing.templates << Template{Texts::tr("Pagina HTML5 vuota"), {}};
    const QString where = folder();
    DIR *entries = ::opendir(QFile::encodeName(where).constData());
    if (!entries) {
        // A folder that does not exist just means no templates of the user's own, which is not a
        // problem to report.
        if (errno != ENOENT)
            listing.problem = whyUnreadableFolder(errno);
        return listing;
    }
    QList<Template> own;
    // readdir returns null both at the end and on failure, and sets errno only on failure.
    errno = 0;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        // A folder is no template, whatever its name.
        const bool folder = entry->d_type == DT_DIR
                         || (entry->d_type == DT_UNKNOWN && QFileInfo(where + u'/' + name).isDir());
        if (isTemplateName(name) && !folder)
            own << Template{name, where + u'/' + name};
    }
    // Kept before closedir, which may change errno.
    const int failure = errno;
    ::closedir(entries);
    if (failure != 0) {
        // Names gathered before the failure are dropped, leaving the built-in page and the
        // problem.
        listing.problem = whyUnreadableFolder(failure);
        return listing;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so page2 comes before page10.
    collator.setNumericMode(true);
    std::sort(own.begin(), own.end(),
              [&collator](const Template &a, const Template &b) { return collator.compare(a.name, b.name) < 0; });
    listing.templates << own;
    return listing;
}

// reason is set only when nothing is returned.
std::optional<TextCodec::Decoded> read(const Template &chosen, QString &reason)
{
    QByteArray text;
    if (chosen.path.isEmpty()) {
        text = html5Page();
    } else {
        const DocumentFile::ReadResult file = DocumentFile::read(chosen.path);
        if (!file.content) {
            reason = file.reason;
            return std::nullopt;
        }
        text = withCrLf(file.content->utf8);
    }
    return TextCodec::Decoded{text, TextCodec::Encoding::Utf8, TextCodec::LineBreak::CrLf};
}

// The line breaks must stay CR LF, because read passes this text on without converting it.
QByteArray html5Page()
{
    return "<!DOCTYPE html>\r\n"
           "<html lang=\"it\">\r\n"
           "<head>\r\n"
           "    <meta charset=\"utf-8\">\r\n"
           "    <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
           "    <title>"
         + QByteArray(html5Title.data(), html5Title.size())
         + "</title>\r\n"
           "</head>\r\n"
           "<body>\r\n"
           "\r\n"
           "</body>\r\n"
           "</html>\r\n";
}

} // namespace PageTemplates
