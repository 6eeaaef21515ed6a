/*
 * Picks a site's files by name pattern and gives paths a form in which they can be compared.
 * isInside compares text alone, so both its arguments must come from fileKey.
 */
#include "sitefiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace SiteFiles {

QStringList defaultPatterns()
{
    return {QStringLiteral("*.htm"), QStringLiteral("*.html"), QStringLiteral("*.css"), QStringLiteral("*.js")};
}

QStringList pagePatterns()
{
    return {QStringLiteral("*.htm"), QStringLiteral("*.html")};
}

QStringList parsePatterns(const QString &text)
{
    // A run of separators counts as one: "*.htm, ;*.css" gives two patterns.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QString joinPatterns(const QStringList &patterns)
{
    return patterns.join(u' ');
}

bool matches(const QString &name, const QStringList &patterns)
{
    for (const QString &pattern : patterns) {
        // The expression is anchored to the whole name: "*.htm" does not match "a.html".
        const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(pattern),
                                            QRegularExpression::CaseInsensitiveOption);
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

QString fileKey(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; its key is then the cleaned
    // absolute path, with links unresolved.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isInside(const QString &fileKey, const QString &folderKey)
{
    // The root folder's key already ends with its slash.
    if (folderKey.endsWith(u'/'))
        return fileKey.startsWith(folderKey);
    // The slash is checked so that "/site2/a.htm" is not taken to be inside "/site".
    return fileKey.size() > folderKey.size() && fileKey.startsWith(folderKey) && fileKey[folderKey.size()] == u'/';
}

void walk(const QString &folder, const QStringList &patterns, const std::atomic_bool &cancelled,
          const std::function<bool(const QString &path)> &visit)
{
    // Without QDir::CaseSensitive the name filters match in any case; without QDir::Hidden the
    // folders of tools (.git and the like) are left out.
    QDirIterator it(folder, patterns, QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (!cancelled && it.hasNext()) {
        if (!visit(it.next()))
            return;
    }
}

} // namespace SiteFiles
