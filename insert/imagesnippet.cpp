/*
 * Builds an IMG tag from an image file's own size and its location relative to the document.
 */
#include "imagesnippet.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

QString ImageSnippet::fileFilter()
{
    return QStringLiteral("Immagini (*.png *.gif *.jpg *.jpeg *.bmp *.svg *.webp);;Tutti i file (*)");
}

std::optional<QString> ImageSnippet::forFile(const QString &imagePath, const QString &documentPath)
{
    QImageReader reader(imagePath);
    const QSize size = reader.size();
    // An unreadable file gives an invalid size, so no tag with -1 for width and height comes out.
    if (!size.isValid())
        return std::nullopt;
    const QFileInfo image(imagePath);
    // For /site/a/page.htm and /site/img/x.png this gives ../img/x.png.
    QString source = documentPath.isEmpty()
        ? image.fileName()
        : QDir(QFileInfo(documentPath).absolutePath()).relativeFilePath(image.absoluteFilePath());
    // A name with a quote or an ampersand stays one attribute value.
    source.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
    return QStringLiteral("<IMG SRC=\"%1\" WIDTH=%2 HEIGHT=%3 ALT=\"\">")
        .arg(source).arg(size.width()).arg(size.height());
}
