/*
 * Turns a finding's code and arguments into the sentence the user reads. wording scans a constant
 * table for the first row that fits, puts known library words among the arguments into the
 * program's language, fills the row's translated text with them and hands the result to withKind
 * for its prefix. When no row fits, the library's own text goes through withKind instead, so a
 * code new to the table still gives a message. Nothing is kept between calls: the result depends
 * on the finding and on the translations installed at that moment, so a message already made does
 * not follow a later change of language.
 */
#include "htmlcheckmessages.h"

#include <QCoreApplication>

namespace HtmlCheckMessages {

namespace {

// Has no data and no instances: it exists to give the free functions of this namespace a static
// tr, which they would otherwise lack.
struct Texts
{
    // The context named here must be the same as the one in each QT_TRANSLATE_NOOP below. tr looks
    // a text up under this context, so a row marked under another would be extracted for
    // translation but never found, and would stay in Italian.
    Q_DECLARE_TR_FUNCTIONS(HtmlCheckMessages)
};

// The program's words for a code of the library's. %1, %2... stand for the message's
// arguments in the library's order.
struct Wording
{
    // Compared whole and with its case. Several rows may have the same code when their
    // firstArgument differs; the first row that fits is taken, so a row with a null firstArgument
    // would hide the later ones of its code.
    const char *code;
    // null: any arguments; else the words are for this first argument only, which they do
    // not name (the library's "replacing" or "discarding")
    const char *firstArgument;
    // The Italian source text, only marked for translation here: the table is constant, so the
    // translation is looked up at each use. It is also the lookup key, so changing a letter of it
    // detaches the translations made for the old text.
    const char *text;
};

// The messages of the library's parser and clean-up that pages written by hand meet, in the
// order of their codes; then the check's own.
constexpr Wording wordings[] = {
    {"ANCHOR_NOT_UNIQUE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’ancora \"%2\" è già definita")},
    {"APOS_UNDEFINED", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’entità &apos; è definita solo in XML e XHTML")},
    {"ATTRIBUTE_VALUE_REPLACED", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" aveva il valore sbagliato \"%3\", sostituito")},
    {"BACKSLASH_IN_URI", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’indirizzo contiene una barra rovesciata. Un errore di battitura?")},
    {"BAD_ATTRIBUTE_VALUE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" ha il valore non valido \"%3\"")},
    {"BAD_ATTRIBUTE_VALUE_REPLACED", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" aveva il valore non valido \"%3\", sostituito")},
    {"BAD_CDATA_CONTENT", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "qui non sono ammessi '<' + '/' + una lettera")},
    {"BAD_SUMMARY_HTML5", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’attributo summary dell’elemento %1 è obsoleto in HTML5")},
    {"BAD_SURROGATE_LEAD", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "surrogato basso U+%1 senza il surrogato alto che lo precede, sostituito con U+FFFD")},
    {"BAD_SURROGATE_PAIR", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "coppia di surrogati fuori intervallo U+%1:U+%2, sostituita con U+FFFD")},
    {"BAD_SURROGATE_TAIL", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "surrogato alto U+%1 senza il surrogato basso che lo segue, sostituito con U+FFFD")},
    {"CANT_BE_NESTED", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non può essere annidato")},
    {"COERCE_TO_ENDTAG", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "<%1> è forse da intendere come </%2>")},
    {"CONTENT_AFTER_BODY", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "c’è del contenuto dopo la fine del body")},
    {"DISCARDING_UNEXPECTED", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 inatteso, scartato")},
    {"DOCTYPE_AFTER_TAGS", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "<!DOCTYPE> non è ammesso dopo gli elementi")},
    {"DUPLICATE_FRAMESET", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "elemento FRAMESET ripetuto")},
    {"ELEMENT_NOT_EMPTY", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’elemento %1 non è vuoto o non è chiuso")},
    {"ELEMENT_VERS_MISMATCH_ERROR", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’elemento %1 non esiste in %2")},
    {"ELEMENT_VERS_MISMATCH_WARN", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’elemento %1 non esiste in %2")},
    {"ENCODING_MISMATCH", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "la codifica indicata (%1) non è quella del testo (%2)")},
    {"ESCAPED_ILLEGAL_URI", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: indirizzo malformato, da codificare")},
    {"FIXED_BACKSLASH", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: la barra rovesciata nell’indirizzo va scritta come barra")},
    {"FOUND_STYLE_IN_BODY", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "c’è un tag <style> nel <body>")},
    {"ID_NAME_MISMATCH", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: gli attributi id e name hanno valori diversi")},
    {"ILLEGAL_NESTING", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non dovrebbe essere annidato")},
    {"ILLEGAL_URI_CODEPOINT", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: caratteri non ammessi nell’indirizzo")},
    {"ILLEGAL_URI_REFERENCE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: indirizzo con caratteri non codificati come si deve")},
    {"INSERTING_AUTO_ATTRIBUTE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: aggiunto l’attributo \"%2\" con il valore \"%3\"")},
    {"INSERTING_TAG", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "aggiunto un <%1> implicito")},
    {"INVALID_ATTRIBUTE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: il nome di attributo \"%2\" (valore \"%3\") non è valido")},
    {"INVALID_NCR", "replacing",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "riferimento numerico a carattere non valido %2, sostituito")},
    {"INVALID_NCR", "discarding",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "riferimento numerico a carattere non valido %2, scartato")},
    {"INVALID_SGML_CHARS", "replacing",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "codice di carattere non valido %2, sostituito")},
    {"INVALID_SGML_CHARS", "discarding",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "codice di carattere non valido %2, scartato")},
    {"INVALID_UTF16", "replacing",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "coppia di surrogati UTF-16 non valida (codice %2), sostituita")},
    {"INVALID_UTF16", "discarding",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "coppia di surrogati UTF-16 non valida (codice %2), scartata")},
    {"INVALID_UTF8", "replacing",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "byte UTF-8 non validi (codice %2), sostituiti")},
    {"INVALID_UTF8", "discarding",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "byte UTF-8 non validi (codice %2), scartati")},
    {"JOINING_ATTRIBUTE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: uniti i valori dell’attributo ripetuto \"%2\"")},
    {"MALFORMED_COMMENT", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "trattini vicini in un commento, sostituiti con \"=\"")},
    {"MALFORMED_COMMENT_DROPPING", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "scartato un possibile commento a cui manca un trattino")},
    {"MALFORMED_COMMENT_EOS", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "il documento finisce prima della fine del commento")},
    {"MALFORMED_COMMENT_WARN", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "trattini vicini dentro il commento")},
    {"MALFORMED_DOCTYPE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "<!DOCTYPE> malformato, scartato")},
    {"MISMATCHED_ATTRIBUTE_ERROR", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" non è ammesso in %3")},
    {"MISMATCHED_ATTRIBUTE_WARN", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" non è ammesso in %3")},
    {"MISSING_ATTR_VALUE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: l’attributo \"%2\" non ha valore")},
    {"MISSING_ATTRIBUTE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non ha l’attributo \"%2\"")},
    {"MISSING_DOCTYPE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca la dichiarazione <!DOCTYPE>")},
    {"MISSING_ENDTAG_BEFORE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca </%1> prima di %2")},
    {"MISSING_ENDTAG_FOR", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca </%1>")},
    {"MISSING_ENDTAG_OPTIONAL", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca il tag di chiusura facoltativo </%1>")},
    {"MISSING_IMAGEMAP", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 dovrebbe usare una mappa immagine lato client")},
    {"MISSING_QUOTEMARK", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: a un attributo manca la virgoletta di chiusura")},
    {"MISSING_QUOTEMARK_OPEN", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "il valore dell’attributo \"%1\" non è tra virgolette")},
    {"MISSING_SEMICOLON", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’entità \"%1\" non finisce con ';'")},
    {"MISSING_SEMICOLON_NCR", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "il riferimento numerico a carattere \"%1\" non finisce con ';'")},
    {"MISSING_STARTTAG", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca <%1>")},
    {"MISSING_TITLE_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "manca l’elemento title")},
    {"MOVED_STYLE_TO_HEAD", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "tag <style> spostato nel <head>")},
    {"NESTED_EMPHASIS", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "enfasi annidata %1")},
    {"NESTED_QUOTATION", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "elementi q annidati, forse un errore di battitura")},
    {"NEWLINE_IN_URI", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: a capo nell’indirizzo, scartato")},
    {"NOFRAMES_CONTENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non è dentro un elemento noframes")},
    {"NON_MATCHING_ENDTAG", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 inatteso, sostituito con </%2>")},
    {"OBSOLETE_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "elemento obsoleto %1, sostituito con %2")},
    {"PROPRIETARY_ATTR_VALUE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: valore di attributo non standard \"%2\"")},
    {"PROPRIETARY_ATTRIBUTE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: attributo non standard \"%2\"")},
    {"PROPRIETARY_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non è approvato dal W3C")},
    {"REMOVED_HTML5", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "l’elemento %1 non c’è più in HTML5")},
    {"REPEATED_ATTRIBUTE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: scartato il valore \"%2\" dell’attributo ripetuto \"%3\"")},
    {"REPLACING_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 sostituito con %2")},
    {"REPLACING_UNEX_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 inatteso, sostituito con %2")},
    {"SPACE_PRECEDING_XMLDECL", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "spazi prima della dichiarazione XML, tolti")},
    {"SUSPECTED_MISSING_QUOTE", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "sembra che manchi una virgoletta nel valore di un attributo")},
    {"TAG_NOT_ALLOWED_IN", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non è ammesso negli elementi <%2>")},
    {"TOO_MANY_ELEMENTS", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "troppi elementi %1")},
    {"TOO_MANY_ELEMENTS_IN", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "troppi elementi %1 in <%2>")},
    {"TRIM_EMPTY_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 vuoto, scartato")},
    {"UNESCAPED_AMPERSAND", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "& non codificato: va scritto &amp;")},
    {"UNEXPECTED_END_OF_FILE", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "fine del file inattesa %1")},
    {"UNEXPECTED_END_OF_FILE_ATTR", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: il file finisce dentro gli attributi")},
    {"UNEXPECTED_ENDTAG", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "</%1> inatteso")},
    {"UNEXPECTED_ENDTAG_ERR", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "</%1> inatteso")},
    {"UNEXPECTED_ENDTAG_IN", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "</%1> inatteso in <%2>")},
    {"UNEXPECTED_EQUALSIGN", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: '=' inatteso, ci vuole il nome di un attributo")},
    {"UNEXPECTED_GT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: manca '>' alla fine del tag")},
    {"UNEXPECTED_QUOTEMARK", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: virgoletta inattesa o doppia")},
    {"UNKNOWN_ELEMENT", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non è un elemento conosciuto")},
    {"UNKNOWN_ELEMENT_LOOKS_CUSTOM", nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1 non è un elemento conosciuto")},
    {"UNKNOWN_ENTITY", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "& non codificato o entità sconosciuta \"%1\"")},
    {"USING_BR_INPLACE_OF", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "usato <br> al posto di %1")},
    {"VENDOR_SPECIFIC_CHARS", "replacing",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "codice di carattere non valido %2, sostituito")},
    {"VENDOR_SPECIFIC_CHARS", "discarding",
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "codice di carattere non valido %2, scartato")},
    {"WHITE_IN_URI", nullptr, QT_TRANSLATE_NOOP("HtmlCheckMessages", "%1: spazi nell’indirizzo, scartati")},
    {nestedTooDeepCode, nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "Elementi annidati troppo in profondità (oltre %1 livelli): controllo non eseguito")},
    {moreFindingsCode, nullptr,
     QT_TRANSLATE_NOOP("HtmlCheckMessages", "Altre segnalazioni non sono mostrate: se ne mostrano al massimo %1.")},
};

// Words the library puts in its arguments (what it found where a tag was expected), in its
// English, and the program's.
struct Word
{
    // Must equal the argument exactly, case and spaces included; an argument that merely contains
    // these words is left as it is.
    const char *library;
    // Italian source text, translated at use as in Wording.
    const char *text;
};
// An argument missing from this list is not lost: it is shown in the library's English.
constexpr Word words[] = {
    {"plain text", QT_TRANSLATE_NOOP("HtmlCheckMessages", "testo")},
    {"XML declaration", QT_TRANSLATE_NOOP("HtmlCheckMessages", "dichiarazione XML")},
};

// Puts one argument into the user's language if it is a word of the table, otherwise gives it back
// untouched, which is what happens to tag names, attribute names and values. For example "plain
// text" becomes "testo", while "p" stays "p". An attribute value that happens to be exactly "plain
// text" is translated too, since only the text is looked at.
QString programWord(const QString &argument)
{
    for (const Word &word : words)
        if (argument == QLatin1StringView(word.library))
            return Texts::tr(word.text);
    return argument;
}

// text with each of %1 to %9 replaced by its argument, once: what an argument holds, even a
// "%1", stays as it is.
QString substituted(const QString &text, const QStringList &arguments)
{
    // Built in one pass from left to right into a separate string, so inserted text is never
    // scanned again. Chained QString::arg calls would scan it: with "%1 %2" and the arguments
    // "50%1" and "x" they give "50x %2", whereas this gives "50%1 x".
    QString out;
    // Only a first estimate: arguments longer than their placeholders make the string grow as
    // usual.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The bound keeps text[i + 1] inside the string, so a '%' at the very end is copied as an
        // ordinary character.
        if (text[i] == u'%' && i + 1 < text.size()) {
            // One digit only, so "%10" is argument 1 followed by a "0". digitValue is -1 for what
            // is not a digit, which the range test below turns away.
            const int n = text[i + 1].digitValue();
            // A placeholder without an argument, such as "%3" with two arguments, or "%0", stays
            // in the text as written. This also keeps the index below within the list when a
            // finding comes with fewer arguments than its text names.
            if (n >= 1 && n <= arguments.size()) {
                // Placeholders count from 1, the list from 0. Going by number lets a translation
                // put "%2" before "%1".
                out += arguments[n - 1];
                // Steps over the digit; the loop's own increment has yet to pass the '%'.
                ++i;
                continue;
            }
        }
        // Also reached by a '%' that begins no usable placeholder: in "%%1" the first is copied
        // and "%1" is then replaced.
        out += text[i];
    }
    return out;
}

} // namespace

// The prefix is a translated pattern with a place for the text, not a string put in front, so a
// language may arrange the two differently. A "%1" inside text survives, because substituted does
// not look into what it inserts.
QString withKind(HtmlFinding::Kind kind, const QString &text)
{
    switch (kind) {
    case HtmlFinding::Kind::Note:
        // Leaves the switch for the plain return at the end.
        break;
    case HtmlFinding::Kind::Warning:
        return substituted(Texts::tr("Avviso: %1"), {text});
    case HtmlFinding::Kind::Error:
        return substituted(Texts::tr("Errore: %1"), {text});
    }
    // Reached by a note, and by a kind outside the enumerators, which the quint8 type can hold:
    // such a finding keeps its text and has no prefix.
    return text;
}

// For example, a warning with code MISSING_ENDTAG_BEFORE and arguments "p" and "plain text" finds
// "manca </%1> prima di %2", has its second argument turned into "testo", and without a
// translation reads "Avviso: manca </p> prima di testo".
QString wording(const HtmlFinding &finding)
{
    // A plain search from the top, so order matters only among rows of the same code.
    for (const Wording &row : wordings) {
        if (finding.code != row.code)
            continue;
        // Tested on the library's own English argument, before programWord can change it. value(0)
        // gives an empty string for an empty list, where indexing would be out of range. A code
        // that has only such rows, like INVALID_NCR, with some other first argument matches none
        // of them and falls back to libraryText.
        if (row.firstArgument && finding.arguments.value(0) != QLatin1StringView(row.firstArgument))
            continue;
        // A translated copy of the same length and order, so the numbers in the text still fit.
        // The first argument stays in it even when it served to choose the row: for INVALID_UTF8
        // with "discarding" and "C3", "%2" is still "C3".
        QStringList arguments;
        for (const QString &argument : finding.arguments)
            arguments << programWord(argument);
        // Two separate substitutions: the arguments go into the finished sentence first, then that
        // sentence goes into the pattern for its kind.
        return withKind(finding.kind, substituted(Texts::tr(row.text), arguments));
    }
    // libraryText is used as it stands, with no arguments put in and no translation. A finding
    // without a code ends here as well: the one failure makes in htmlchecker.cpp carries its
    // reason in libraryText, so wording it gives the same message it was made with.
    return withKind(finding.kind, finding.libraryText);
}

} // namespace HtmlCheckMessages
