/*
 * Puts IMG tags into a page's editor in two ways, both ending in insertSnippet: one asks for a
 * file and has ImageSnippet build the tag, the other wraps the name it is given.
 */
#include "imageinsertion.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "imagesnippet.h"
#include "messages.h"
#include "snippet.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ImageInsertion::ImageInsertion(QWidget &window) : QObject(&window), window(window) {}

void ImageInsertion::declareCommand(CommandSet &commands)
{
    commands.declare("imagefile")
        .caption(QT_TRANSLATE_NOOP("Commands", "Immagine da file…"))
        .runsOnPage(this, &ImageInsertion::insertFromFile);
}

void ImageInsertion::insertFromFile(Document &page)
{
    const QString document = page.path();
    // A page without a path has no folder to start in, so the dialog gets an empty one and Qt
    // chooses.
    const QString path = QFileDialog::getOpenFileName(
        &window, tr("Immagine da file"),
        document.isEmpty() ? QString() : QFileInfo(document).absolutePath(), ImageSnippet::fileFilter());
    // An empty path means the dialog was cancelled, which needs no message.
    if (path.isEmpty())
        return;
    if (const auto tag = ImageSnippet::forFile(path, document))
        insertSnippet(&page.editor(), *tag, 0, true);
    else
        Messages::warning(&window, tr("Il file %1 non è un’immagine che si possa leggere.")
                                       .arg(QDir::toNativeSeparators(path)));
}

void ImageInsertion::insertChosen(Document &page, const QString &fileName)
{
    insertSnippet(&page.editor(), u"<IMG SRC=\"" + fileName + u"\">", 0, false);
}
