#pragma once

#include <QString>

#include <optional>

// "Immagine da file…": the IMG tag for an image file, sized as the file says.
class ImageSnippet
{
public:
    // The file dialog's filter: the formats the tag is made for.
    static QString fileFilter();
    // <IMG SRC="path" WIDTH=w HEIGHT=h ALT=""> with the path relative to the folder of
    // documentPath (the bare file name when the document has no file yet), and the size read
    // from the image's header without decoding it. Nothing when the file is no image that can
    // be read.
    static std::optional<QString> forFile(const QString &imagePath, const QString &documentPath);
};
