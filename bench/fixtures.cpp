/*
 * Builds HTML pages of a bounded size from a seed and keeps them as files in a temporary folder. A
 * page draws every choice from one Random and writes its text through a Writer, chapter by
 * chapter, into a scratch buffer that joins the page only if the closing tags still fit after it.
 * The order of the random draws is therefore part of the result: adding, removing or moving one
 * changes the bytes that follow. Files generates each fixture on first request and afterwards
 * hands out the remembered path.
 */
#include "fixtures.h"

#include <QFile>

#include <array>

namespace Fixtures {

namespace {

// The declared size must match the list, since a larger one would leave null pointers for
// sentence() to pick. Changing the count or order changes the generated pages.
constexpr std::array<const char *, 40> words{
    "città", "perché", "più", "è", "però", "università", "caffè", "lunedì", "virtù", "così",
    "già", "giù", "qualità", "felicità", "menù", "tranquillità", "the", "della", "pagina",
    "il", "la", "un", "una", "con", "per", "sulla", "finestra", "documento", "tabella",
    "colore", "piazza", "ristorante", "libertà", "verità", "attività", "novità", "sarà",
    "andrà", "poté", "società"};

constexpr std::array<const char *, 8> cities{
    "Forlì", "Cantù", "Agrigento", "Bologna", "Napoli", "Torino", "Sanremo", "Otranto"};

// A small deterministic generator: the same seed, the same page.
class Random
{
public:
    // Adding 1 gives seed 0 the state 1; from state 0 the shifts in next() would yield 0 forever.
    explicit Random(quint32 seed) : state(seed * 2654435761u + 1u) {}
    quint32 next()
    {
        // The three steps work on 32 bits and their order matters: state 1 becomes 8193, stays so
        // after the right shift, and ends as 270369.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1, so n must be positive. The remainder is taken unsigned, which keeps the
    // result from being negative.
    int below(int n) { return int(next() % quint32(n)); }

private:
    quint32 state;
};

class Writer
{
public:
    // Keeps a reference to out, so the buffer must outlive the writer.
    Writer(Layout layout, QByteArray &out) : layout(layout), out(out) {}

    // One line of the page; indent is dropped when minified.
    void line(int indent, const QByteArray &text)
    {
        if (layout == Layout::Lines)
            out.append(QByteArray(indent, ' '));
        out.append(text);
        if (layout == Layout::Lines)
            out.append("\r\n");
    }

private:
    Layout layout;
    QByteArray &out;
};

// wordCount must be at least 1, because the first byte is read back to capitalise it.
QByteArray sentence(Random &random, int wordCount)
{
    QByteArray s;
    for (int i = 0; i < wordCount; ++i) {
        if (i > 0)
            s.append(' ');
        s.append(words[random.below(int(words.size()))]);
    }
    // Only ASCII letters are raised: "pagina" becomes "Pagina", while "è" starts with a byte
    // outside this range and stays as it is.
    if (s[0] >= 'a' && s[0] <= 'z')
        s[0] = char(s[0] - 'a' + 'A');
    s.append('.');
    return s;
}

void head(Writer &w, quint32 seed)
{
    w.line(0, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    w.line(0, "<HTML>");
    w.line(0, "<HEAD>");
    w.line(0, "<TITLE>Registro " + QByteArray::number(seed) + " - attività</TITLE>");
    w.line(0, "<STYLE TYPE=\"text/css\">");
    w.line(2, "BODY { font-family: Verdana; color: #202020; }");
    w.line(2, "TD.cifra { text-align: right; }");
    w.line(0, "</STYLE>");
    w.line(0, "<SCRIPT LANGUAGE=\"JavaScript\">");
    // somma is what the functions written by script() call. Its comment closes itself, so the code
    // after it survives when the page is a single line.
    w.line(2, "function somma(a, b) { return a + b; /* più */ }");
    w.line(0, "</SCRIPT>");
    w.line(0, "</HEAD>");
    w.line(0, "<BODY BGCOLOR=\"#FFFFFF\">");
}

void paragraph(Writer &w, Random &random, bool compact)
{
    w.line(0, "<P>");
    // One sentence when compact, without a draw; otherwise two to four.
    const int lines = compact ? 1 : 2 + random.below(3);
    for (int i = 0; i < lines; ++i)
        w.line(2, sentence(random, 6 + random.below(6)));
    w.line(0, "</P>");
}

void table(Writer &w, Random &random, int chapter, bool compact)
{
    w.line(0, "<TABLE BGCOLOR=FFFFFF BORDER=1 CELLSPACING=2 CELLPADDING=3>");
    const int rows = compact ? 1 : 4 + random.below(6);
    for (int r = 0; r < rows; ++r) {
        w.line(0, "<TR>");
        w.line(4, "<TD>" + QByteArray(cities[random.below(int(cities.size()))]) + "</TD>");
        // Rows never exceed nine, so the numbers don't repeat between chapters: chapter 12, row 3
        // gives 1203.
        w.line(4, "<TD CLASS=\"cifra\">" + QByteArray::number(chapter * 100 + r) + "</TD>");
        w.line(4, "<TD>" + sentence(random, 3) + "</TD>");
        w.line(4, "<TD><A HREF=\"pagina" + QByteArray::number(random.below(1000)) + ".html\">più</A></TD>");
        w.line(0, "</TR>");
    }
    w.line(0, "</TABLE>");
}

void script(Writer &w, Random &random, int chapter)
{
    const QByteArray n = QByteArray::number(chapter);
    w.line(0, "<SCRIPT LANGUAGE=\"JavaScript\">");
    w.line(2, "function capitolo" + n + "(elenco) {");
    w.line(4, "var totale = 0; /* è la somma */");
    w.line(4, "for (var i = 0; i < elenco.length; i++) { totale = somma(totale, elenco[i] * "
                  + QByteArray::number(random.below(97)) + "); }");
    w.line(4, "document.write(\"<B>Totale: \" + totale + \" (città)</B>\");");
    w.line(2, "}");
    w.line(0, "</SCRIPT>");
}

void style(Writer &w, Random &random)
{
    w.line(0, "<STYLE TYPE=\"text/css\">");
    // The sum runs from 100000 to FFFFFE in hexadecimal, so it has six digits without padding.
    w.line(2, "H2 { color: #" + QByteArray::number(0x100000 + random.below(0xEFFFFF), 16).toUpper()
                  + "; margin-top: 12px; }");
    w.line(0, "</STYLE>");
}

// A compact chapter (for a page of a few hundred bytes) has one short paragraph and a table
// of one row.
void chapter(Writer &w, Random &random, int number, bool compact)
{
    w.line(0, "<H2>Capitolo " + QByteArray::number(number) + ": " + sentence(random, 3) + "</H2>");
    paragraph(w, random, compact);
    table(w, random, number, compact);
    if (!compact)
        paragraph(w, random, compact);
    // Chapter 4 gets a script; chapter 8 gets a script and then a style sheet.
    if (number % 4 == 0)
        script(w, random, number);
    if (number % 8 == 0)
        style(w, random);
}

} // namespace

QByteArray page(qsizetype size, quint32 seed, Layout layout)
{
    QByteArray out;
    out.reserve(size);
    Writer w(layout, out);
    Random random(seed);
    head(w, seed);

    // The closing tags are built first because both loops below need their length: 18 bytes with
    // line breaks, 14 without.
    QByteArray tail;
    Writer(layout, tail).line(0, "</BODY>");
    Writer(layout, tail).line(0, "</HTML>");

    // Chapters while they fit, then paragraphs to come close to the size asked for.
    const bool compact = size < 10000;
    // The first chapter that doesn't fit is dropped, but its draws have already advanced random,
    // and the filler paragraphs continue from there.
    for (int number = 1;; ++number) {
        QByteArray next;
        Writer nw(layout, next);
        chapter(nw, random, number, compact);
        // An exact fit is accepted: with size 1000, 700 bytes written and an 18-byte tail, a piece
        // of 282 bytes still goes in.
        if (out.size() + next.size() + tail.size() > size)
            break;
        out.append(next);
    }
    for (;;) {
        QByteArray next;
        Writer nw(layout, next);
        paragraph(nw, random, true);
        if (out.size() + next.size() + tail.size() > size)
            break;
        out.append(next);
    }
    out.append(tail);
    return out;
}

Files &Files::instance()
{
    // Created at the first call and destroyed at normal exit, when the temporary folder is removed
    // with its files.
    static Files files;
    return files;
}

QString Files::written(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as failure too, and ends the process rather than letting a benchmark
    // measure a truncated page.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

QString Files::large()
{
    if (largePath.isEmpty())
        largePath = written(QStringLiteral("grande.html"), page(largeSize, 50));
    return largePath;
}

QString Files::huge()
{
    // The whole page is held in memory before it is written.
    if (hugePath.isEmpty())
        hugePath = written(QStringLiteral("enorme.html"), page(hugeSize, 200));
    return hugePath;
}

QString Files::small()
{
    if (smallPath.isEmpty())
        smallPath = written(QStringLiteral("piccola.html"), page(smallSize, 1));
    return smallPath;
}

QStringList Files::tenMegabyte()
{
    // The first call writes all fourteen files, 140 MB; seeds 101 to 114 make their contents
    // differ.
    if (tenPaths.isEmpty())
        for (int i = 1; i <= tenCount; ++i)
            tenPaths << written(QStringLiteral("dieci%1.html").arg(i), page(tenSize, 100 + i));
    return tenPaths;
}

QString Files::minified()
{
    if (minifiedPath.isEmpty())
        minifiedPath = written(QStringLiteral("minimizzata.html"),
                               page(minifiedSize, 5, Layout::SingleLine));
    return minifiedPath;
}

} // namespace Fixtures
