/*
 * Builds the text of a two-frame HTML frameset and holds the arithmetic behind the size buttons
 * and the preview. The functions keep no state: a caller passes the box texts to press, shows the
 * sizes it returns, and later hands the collected choices to markup. What differs between the two
 * layouts comes from the layoutSpecs table through specOf.
 */
#include "frameset.h"

#include <QStringBuilder>

#include <algorithm>

namespace Frameset {

const LayoutSpec &specOf(Layout layout)
{
    // The search result is dereferenced unchecked, so every Layout value must have its row in
    // layoutSpecs.
    return *std::find_if(layoutSpecs.begin(), layoutSpecs.end(),
                         [layout](const LayoutSpec &spec) { return spec.layout == layout; });
}

static QLatin1StringView attributeOf(Scrolling scrolling)
{
    const auto row = std::find_if(scrollingChoices.begin(), scrollingChoices.end(),
                                  [scrolling](const ScrollingChoice &c) { return c.scrolling == scrolling; });
    return QLatin1StringView(row->attribute);
}

QString markup(const Options &options)
{
    // The keyword ends in an equals sign, so "50" and "50" give COLS=50%, 50% for side-by-side
    // frames.
    QString text = QLatin1StringView(specOf(options.layout).keyword) % options.firstPercent
                   % u"%, " % options.secondPercent % u'%';
    if (options.noResize)
        text += u" NORESIZE";
    text += u">\r\n";
    for (const Frame &frame : options.frames) {
        text += u"    <FRAME SRC=" % frame.source;
        if (!frame.name.isEmpty())
            text += u" NAME=" % frame.name;
        // Each attribute text begins with its own space, which separates it from the source or
        // name before it.
        text += attributeOf(frame.scrolling) % u">\r\n";
    }
    text += u"</FRAMESET>";
    return text;
}

std::optional<int> parseSize(const QString &text)
{
    bool ok = false;
    // Text such as "", "abc" or "40000" fails the 16-bit conversion and gives no value.
    const short value = text.toShort(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<Sizes> press(SizeButton button, const QString &first, const QString &second)
{
    const auto p1 = parseSize(first);
    const auto p2 = parseSize(second);
    if (!p1 || !p2)
        return std::nullopt;
    const bool ownIsFirst = button == SizeButton::LowerFirst || button == SizeButton::RaiseFirst;
    const bool lower = button == SizeButton::LowerFirst || button == SizeButton::LowerSecond;
    const int own = ownIsFirst ? *p1 : *p2;
    // Only the size whose button was pressed is checked; the other just follows. LowerFirst on 50
    // and 50 gives 49 and 51, while on 1 and 99 it does nothing.
    const bool allowed = lower ? (1 < own && own < 100) : (0 < own && own <= 98);
    if (!allowed)
        return std::nullopt;
    const int step = lower ? -1 : 1;
    // Both sizes lie within 16 bits, so neither step can overflow.
    return ownIsFirst ? Sizes{*p1 + step, *p2 - step} : Sizes{*p1 - step, *p2 + step};
}

int firstFramePreviewTwips(Layout layout, int firstPercent)
{
    // Side by side, 50 gives 2500 twips, and 150 is cut to 100 and gives 5000, the full preview
    // width.
    return std::clamp(firstPercent, 0, 100) * specOf(layout).twipsPerPercent;
}

} // namespace Frameset
