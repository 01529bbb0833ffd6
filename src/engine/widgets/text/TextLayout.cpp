/*
 * Fits a text into a box and gives every drawn glyph a pen position. The text is shaped once; then
 * line breaking is tried at falling font sizes until it fits, centered text is evened out, and the
 * lines are placed. Positions are in the box's coordinates, with y pointing down.
 */
#include "engine/widgets/text/TextLayout.h"

#include "engine/core/Application.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/ShapedText.h"

namespace engine {
namespace {

constexpr float kEndless = 1e6f;

/// A text broken into lines at one font size.
struct Setting {
    Setting(const ShapedText& text, const TextFormat& format, float fontSize, float width)
        : FontSize(fontSize), Lines(text.Break(format.Wraps ? width / fontSize : kEndless)) {
        // The first line is one font size tall and each further one adds LineHeight: three lines
        // at size 30 and 1.3 make (1 + 2 * 1.3) * 30 = 108.
        Extent = Vec2(std::ranges::max(Lines, {}, &ShapedText::Line::Width).Width,
                      1 + static_cast<float>(Lines.size() - 1) * format.LineHeight) *
                 fontSize;
    }

    bool Fits(Vec2 room) const {
        constexpr float kTolerance = 0.5f;
        return glm::all(glm::lessThanEqual(Extent, room + kTolerance)) &&
               std::ranges::none_of(Lines, &ShapedText::Line::CutsWord);
    }

    float FontSize;
    std::vector<ShapedText::Line> Lines;
    Vec2 Extent;
};

Setting ShrinkToFit(const ShapedText& text, const TextFormat& format, Vec2 room) {
    // Size 30 with Shrink 0.6 goes down in steps of 1 to 18. The smallest setting is returned even
    // if it does not fit.
    const float step = std::ceil(format.FontSize / 40);
    const float smallest = std::max(format.FontSize * format.Shrink, 1.0f);
    Setting setting(text, format, format.FontSize, room.x);
    while (!setting.Fits(room) && setting.FontSize > smallest) {
        setting = Setting(text, format, std::max(setting.FontSize - step, smallest), room.x);
    }
    return setting;
}

/// Narrows a text as far as it keeps its number of lines, so that no word is left alone on the last one.
Setting Balance(const ShapedText& text, const TextFormat& format, Setting setting) {
    // A halving search: at extent 400 and size 20 it tries to take off 100, 50, 25, 12.5 and 6.25,
    // keeping each step that adds no line and cuts no word.
    for (float step = setting.Extent.x / 4; step > setting.FontSize / 4; step /= 2) {
        const Setting narrower(text, format, setting.FontSize, setting.Extent.x - step);
        if (narrower.Lines.size() == setting.Lines.size() && narrower.Fits(setting.Extent)) setting = narrower;
    }
    return setting;
}

}  // namespace

TextLayout::TextLayout(RichText text, std::shared_ptr<Font> font, const TextFormat& format, Vec2 box)
    : _font(std::move(font)), _looks(std::move(text.Looks)) {
    const ShapedText shaped(std::move(text.Characters), *_font, Shared<Fonts>().Language());
    // A growing axis gets endless room, so it does not cause shrinking.
    const Vec2 room = glm::mix(box, Vec2(kEndless), format.Grows);
    Setting setting = ShrinkToFit(shaped, format, room);
    // A missing glyph also counts as not fitting, while an empty text fits any box.
    _fits = shaped.Glyphs().empty() || (setting.Fits(room) && shaped.HasAllGlyphs());
    if (setting.Lines.size() > 1 && format.Align.x == 0.5f) setting = Balance(shaped, format, setting);
    _fontSize = setting.FontSize;
    _extent = setting.Extent;

    float baseline = (box.y - _extent.y) * format.Align.y + kAscent * _fontSize;
    for (const ShapedText::Line& line : setting.Lines) {
        // Each line is aligned by its own width. The last one leaves _end behind its final glyph,
        // trailing blanks included.
        _end = {(box.x - line.Width * _fontSize) * format.Align.x, baseline};
        for (std::size_t index = line.Start; index < line.End; ++index) {
            const ShapedGlyph& glyph = shaped.Glyphs()[index];
            if (!glyph.From) continue;
            _glyphs.push_back({glyph.From, glyph.Index, _end + glyph.Offset * _fontSize, glyph.Advance * _fontSize,
                               text.LookOf[glyph.Character]});
            _end.x += _glyphs.back().Advance;
        }
        baseline += format.LineHeight * _fontSize;
    }
}

const std::string* TextLayout::LinkAt(Vec2 point) const {
    // Links are easier to hit with a third of the font size added on each side: 10 pixels at size
    // 30. Where the areas of two links overlap, the earlier glyph wins.
    const float slack = _fontSize / 3;
    for (const Glyph& glyph : _glyphs) {
        const Vec2 corner = glyph.Pen - Vec2(0, kAscent * _fontSize);
        const Rect reach{corner - slack, corner + Vec2(glyph.Advance, _fontSize) + slack};
        if (!LookOf(glyph).Link.empty() && reach.Contains(point)) return &LookOf(glyph).Link;
    }
    return nullptr;
}

}  // namespace engine
