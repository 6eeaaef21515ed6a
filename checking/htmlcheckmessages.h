#pragma once

#include "htmlcheck.h"

#include <QString>

// The words of the HTML check's findings. The library reports a message as a code and its
// arguments; the program words the codes it knows itself, in Italian translated in the
// context "HtmlCheckMessages", and keeps the library's English for a code it does not know.
namespace HtmlCheckMessages {

// The check's own codes, beside the library's; each has one argument.
inline constexpr char nestedTooDeepCode[] = "QUILLORA_NESTED_TOO_DEEP";   // the deepest nesting checked
inline constexpr char moreFindingsCode[] = "QUILLORA_MORE_FINDINGS";      // the most findings listed

// text after "Errore: " or "Avviso: " as kind asks, or alone for a note.
QString withKind(HtmlFinding::Kind kind, const QString &text);

// The finding's message as the user reads it: its kind, then the words of its code with its
// arguments in them, or its libraryText for a code without words of the program's.
QString wording(const HtmlFinding &finding);

} // namespace HtmlCheckMessages
