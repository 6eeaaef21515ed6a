#include "editorcolours.h"

#include "breakmirror.h"
#include "csshighlight.h"
#include "htmllexer.h"
#include "scintillaview.h"
#include "spellunderline.h"
#include "stylingscheduler.h"
#include "taghighlight.h"

#include <QPalette>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerhtml.h>
#undef signals
#undef slots

#include <algorithm>
#include <cmath>

namespace EditorColours {

namespace {

double luminance(const QColor &c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A tinted paper of the light scheme (the paper of scripts, of CDATA...) on the dark one: the
// same hue, a little lighter than the desktop's paper.
QColor tintedDarkPaper(const QColor &light, const QColor &base)
{
    const QColor hsl = light.toHsl();
    const int lightness = std::clamp(base.lightness() + (255 - hsl.lightness()) / 4, base.lightness() + 8,
                                     base.lightness() + 40);
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation() / 5, std::min(lightness, 255));
}

long bgr(const QColor &c)
{
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

// The light scheme's colours of the editor's own marks.
const QColor tagBox(0xD0, 0x80, 0x30);
const QColor misspelt(0xE0, 0x00, 0x00);
const QColor cssColours[CssHighlight::kindCount] = {
    QColor(0x7F, 0x00, 0x55),   // selector
    QColor(0x00, 0x00, 0xC0),   // property
    QColor(0x2A, 0x7F, 0x00),   // value
    QColor(0x80, 0x80, 0x80),   // comment
    QColor(0xA0, 0x50, 0x00),   // at-rule
    QColor(0x9A, 0x2A, 0x9A),   // string
};

} // namespace

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

QColor onDarkPaper(const QColor &light, const QColor &paper, bool quiet)
{
    const QColor hsl = light.toHsl();
    int lightness = 225 - hsl.lightness() / 2;
    int saturation = hsl.hslSaturation() * 85 / 100;
    // Text reads well above 4.5 to 1, with room for the marks drawn under it; comments are
    // left quieter, at what still reads.
    double wanted = 6;
    if (quiet) {
        lightness = std::min(lightness, 165);
        saturation = saturation / 2;
        wanted = 4.5;
    }
    QColor shown = QColor::fromHsl(std::max(hsl.hslHue(), 0), saturation, lightness);
    while (contrast(shown, paper) < wanted && lightness < 255) {
        lightness = std::min(lightness + 6, 255);
        shown = QColor::fromHsl(std::max(hsl.hslHue(), 0), saturation, lightness);
    }
    return shown;
}

Margins apply(ScintillaView &view, const QPalette &palette)
{
    const bool dark = isDark(palette);
    const QColor base = palette.color(QPalette::Base);
    QColor text = palette.color(QPalette::Text);
    if (dark && contrast(text, base) < 7)
        text = QColor(0xE0, 0xE0, 0xE0);

    // The highlighter: its default paper is the desktop's, as the component makes it.
    auto *lexer = qobject_cast<QsciLexerHTML *>(view.lexer());
    lexer->setDefaultPaper(base);
    lexer->setDefaultColor(text);
    for (int style = 0; style < 128; ++style) {
        const QString description = lexer->description(style);
        if (description.isEmpty())
            continue;
        const QColor lightPaper = lexer->defaultPaper(style);
        const QColor lightColour = HtmlLexer::colour(*lexer, style);
        if (!dark) {
            lexer->setPaper(lightPaper, style);
            lexer->setColor(lightColour, style);
            continue;
        }
        const QColor paper = lightPaper == base ? base : tintedDarkPaper(lightPaper, base);
        lexer->setPaper(paper, style);
        lexer->setColor(onDarkPaper(lightColour, paper, description.contains(u"comment", Qt::CaseInsensitive)),
                        style);
    }

    // Line numbers, and the margins of marks beside them.
    const QColor margin = dark ? palette.color(QPalette::Window) : QColor(0xE0, 0xE0, 0xE0);
    const QColor numbers = dark ? onDarkPaper(QColor(0x60, 0x60, 0x60), margin) : QColor(Qt::black);
    view.setMarginsBackgroundColor(margin);
    view.setMarginsForegroundColor(numbers);
    view.setCaretForegroundColor(dark ? text : QColor(Qt::black));
    view.setSelectionBackgroundColor(palette.color(QPalette::Highlight));
    view.setSelectionForegroundColor(palette.color(QPalette::HighlightedText));

    // The bracket by the caret and its partner, or a bracket without one.
    view.send(Sci::SCI_STYLESETBACK, Sci::STYLE_BRACELIGHT, bgr(dark ? QColor(0x2E, 0x5E, 0x2E) : QColor(0x90, 0xEE, 0x90)));
    view.send(Sci::SCI_STYLESETFORE, Sci::STYLE_BRACELIGHT, bgr(dark ? QColor(Qt::white) : QColor(Qt::black)));
    view.send(Sci::SCI_STYLESETBACK, Sci::STYLE_BRACEBAD, bgr(dark ? QColor(0x6B, 0x2B, 0x2B) : QColor(0xFF, 0xC0, 0xC0)));
    view.send(Sci::SCI_STYLESETFORE, Sci::STYLE_BRACEBAD, bgr(dark ? QColor(0xFF, 0xC8, 0xC8) : QColor(Qt::red)));

    // The box on the tags of the element at the caret, drawn under the text.
    view.send(Sci::SCI_INDICSETFORE, TagHighlight::indicator, bgr(dark ? QColor(0xE8, 0xA0, 0x50) : tagBox));
    // On dark paper a fill as strong as on light would take the text's contrast: the outline
    // marks the tags there.
    view.send(Sci::SCI_INDICSETALPHA, TagHighlight::indicator, dark ? 28 : 60);
    view.send(Sci::SCI_INDICSETOUTLINEALPHA, TagHighlight::indicator, dark ? 230 : 160);
    view.send(Sci::SCI_INDICSETFORE, SpellUnderline::indicator, bgr(dark ? onDarkPaper(misspelt, base) : misspelt));
    for (int kind = 0; kind < CssHighlight::kindCount; ++kind)
        view.send(Sci::SCI_INDICSETFORE, StylingScheduler::cssIndicator + kind,
                  bgr(dark ? onDarkPaper(cssColours[kind], base, kind == int(CssHighlight::Kind::Comment))
                           : cssColours[kind]));

    // The arrows beside lines that go on across a cut: in the margin's colours there, the
    // component's own black on white here.
    view.send(Sci::SCI_MARKERSETFORE, BreakMirror::breakMarker, bgr(dark ? numbers : QColor(Qt::black)));
    view.send(Sci::SCI_MARKERSETBACK, BreakMirror::breakMarker, bgr(dark ? margin : QColor(Qt::white)));
    return {margin, numbers};
}

} // namespace EditorColours
