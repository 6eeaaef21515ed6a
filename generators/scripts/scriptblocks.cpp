/*
 * Builds the text that the script and comment editors insert, and turns the raw text of a box into
 * CR LF lines.
 */
#include "scriptblocks.h"

namespace ScriptBlocks {

QStringView openingTag(ScriptLanguage language)
{
    return language == ScriptLanguage::JavaScript ? javaScriptOpeningTag : vbScriptOpeningTag;
}

QString scriptBlock(ScriptLanguage language, const QString &script)
{
    return openingTag(language) % lineBreak % script % lineBreak % closingTag;
}

QString commentBlock(const QString &text)
{
    return u"<!--" % text % u"-->";
}

QString withCrLfLineBreaks(QStringView boxText)
{
    QString out;
    out.reserve(boxText.size() + boxText.size() / 16);
    for (qsizetype i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText.at(i);
        if (c == u'\r') {
            // CR LF is one break: skipping the LF keeps "a\r\nb" at two lines instead of three.
            if (i + 1 < boxText.size() && boxText.at(i + 1) == u'\n')
                ++i;
            out += lineBreak;
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace ScriptBlocks
