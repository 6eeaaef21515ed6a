#pragma once

#include "textcodec.h"

#include <QList>
#include <QString>

#include <optional>

// The pages a new document can start from: the program's own HTML5 page, and the user's own
// templates, the .htm and .html files of a folder in the data folder.
namespace PageTemplates {

struct Template
{
    QString name;   // as offered
    QString path;   // empty for the program's own page
};

// XDG_DATA_HOME/quillora/modelli (~/.local/share/quillora/modelli).
QString folder();

struct Listing
{
    QList<Template> templates;   // the program's own page first, then the user's by name
    QString problem;             // why the folder, which is there, could not be read
};
// A folder that is not there holds no templates, and is no problem.
Listing list();

// A new page's text from a template, as a new page holds it: UTF-8 with CR LF line breaks.
// Nothing, and the reason in Italian, when the template's file cannot be read.
std::optional<TextCodec::Decoded> read(const Template &chosen, QString &reason);

// The program's own page: an empty HTML5 page in Italian, and the title in it to be replaced.
QByteArray html5Page();
inline constexpr QLatin1StringView html5Title{"Titolo della pagina"};

} // namespace PageTemplates
