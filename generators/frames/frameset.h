#pragma once

#include <QString>

#include <array>
#include <optional>

// The two-frame frameset the frame wizard writes, and the rules of its size buttons. Plain
// values and functions: the wizard's windows fill them from their controls.
namespace Frameset {

// Side by side gives a COLS frameset, stacked a ROWS one.
enum class Layout { SideBySide, Stacked };
enum class Scrolling { Yes, No, Auto };

struct ScrollingChoice
{
    Scrolling scrolling;
    const char *caption;     // UTF-8, translated in the context "FrameWizard"
    const char *attribute;   // written inside the FRAME tag
};
// In the order the wizard offers them.
inline constexpr std::array<ScrollingChoice, 3> scrollingChoices = {{
    {Scrolling::Yes, QT_TRANSLATE_NOOP("FrameWizard", "Scrolling = Sì"), " SCROLLING=YES"},
    {Scrolling::No, QT_TRANSLATE_NOOP("FrameWizard", "Scrolling = No"), " SCROLLING=NO"},
    {Scrolling::Auto, QT_TRANSLATE_NOOP("FrameWizard", "Scrolling = Automatico"), " SCROLLING=AUTO"},
}};

inline constexpr int twipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return (twips + twipsPerPixel / 2) / twipsPerPixel; }

// What differs between the side-by-side and the stacked size window. Sizes in twips.
struct LayoutSpec
{
    Layout layout;
    const char *windowName;
    const char *keyword;
    int twipsPerPercent;   // of the first frame's preview, along the split
    int previewWidth;
    int previewHeight;
};
inline constexpr std::array<LayoutSpec, 2> layoutSpecs = {{
    {Layout::SideBySide, "Form10", "<FRAMESET COLS=", 50, 5000, 3255},
    {Layout::Stacked, "Form12", "<FRAMESET ROWS=", 30, 5000, 3000},
}};
const LayoutSpec &specOf(Layout layout);

struct Frame
{
    QString source;   // written unquoted, even when empty
    QString name;     // empty: no NAME attribute
    Scrolling scrolling = Scrolling::Auto;
};

struct Options
{
    Layout layout = Layout::SideBySide;
    // As typed in the size boxes: written as they stand, whatever they hold.
    QString firstPercent = QStringLiteral("50");
    QString secondPercent = QStringLiteral("50");
    bool noResize = false;
    std::array<Frame, 2> frames;
};

// The FRAMESET start tag, one indented FRAME line per frame, and "</FRAMESET>" with no line
// break after it. Lines end with CR LF.
QString markup(const Options &options);

// The four size buttons: lower or raise one of the two sizes, the other moving the opposite way.
enum class SizeButton { LowerFirst, RaiseFirst, LowerSecond, RaiseSecond };

struct Sizes
{
    int first = 50;
    int second = 50;
    friend bool operator==(const Sizes &, const Sizes &) = default;
};

// A size as the buttons read it: a whole number in the 16-bit range, spaces around it allowed.
std::optional<int> parseSize(const QString &text);

// The sizes after a press, or nothing when the press does nothing: a lowered size must lie
// strictly between 1 and 100, a raised one between 1 and 98. Either text not being a size
// (see parseSize) also makes the press do nothing.
std::optional<Sizes> press(SizeButton button, const QString &first, const QString &second);

// Length in twips, along the split, of the first frame in the preview of the given layout.
// Kept within the preview when the first size lies outside 0 to 100.
int firstFramePreviewTwips(Layout layout, int firstPercent);

} // namespace Frameset
