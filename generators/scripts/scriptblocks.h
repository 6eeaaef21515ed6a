#pragma once

#include <QString>
#include <QStringView>

// The blocks the script and comment editors insert, built from the text of their editing box.
// The text is copied verbatim: nothing in it is checked or escaped.
namespace ScriptBlocks {

enum class ScriptLanguage { JavaScript, VBScript };

inline constexpr QStringView javaScriptOpeningTag = u"<SCRIPT LANGUAGE=JAVASCRIPT>";
inline constexpr QStringView vbScriptOpeningTag = u"<SCRIPT LANGUAGE=VBSCRIPT>";
inline constexpr QStringView closingTag = u"</SCRIPT>";
inline constexpr QStringView lineBreak = u"\r\n";

QStringView openingTag(ScriptLanguage language);

// The opening tag, a line break, the script, a line break, "</SCRIPT>".
QString scriptBlock(ScriptLanguage language, const QString &script);

// "<!--", the text, "-->", with nothing added in between.
QString commentBlock(const QString &text);

// The text of an editing box as the editors hand it on: every line break, however the box
// stores it (paragraph or line separator, LF, CR, CR LF), becomes CR LF; all else is kept.
QString withCrLfLineBreaks(QStringView boxText);

} // namespace ScriptBlocks
