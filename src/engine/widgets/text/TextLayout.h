#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/widgets/Geometry.h"
#include "engine/widgets/text/Markup.h"

namespace engine {

class Face;
class Font;

struct TextFormat {
    float FontSize = 30;
    float Shrink = 0.6f;  ///< The smallest fraction of its size at which a text may be set.
    float LineHeight = 1.3f;
    Vec2 Align{0.5f};
    bool Wraps = false;
    glm::bvec2 Grows{false};  ///< Along these axes the box is as large as the text needs.
};

/// A text shaped, broken into lines and placed in a box.
class TextLayout {
public:
    struct Glyph {
        Face* From = nullptr;
        std::uint32_t Index = 0;
        Vec2 Pen{};  ///< On the baseline.
        float Advance = 0;
        int Look = 0;
    };

    /// A line is as tall as the font size; this much of it lies above the baseline.
    static constexpr float kAscent = 0.87f;

    TextLayout() = default;
    TextLayout(RichText text, std::shared_ptr<Font> font, const TextFormat& format, Vec2 box);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    const RichText::Look& LookOf(const Glyph& glyph) const { return _looks[glyph.Look]; }
    /// After shrinking.
    float FontSize() const { return _fontSize; }
    Vec2 Extent() const { return _extent; }
    /// Where the next character would stand.
    Vec2 End() const { return _end; }
    bool Fits() const { return _fits; }
    /// The address of the link at that point, or null.
    const std::string* LinkAt(Vec2 point) const;

private:
    std::shared_ptr<Font> _font;
    std::vector<Glyph> _glyphs;
    std::vector<RichText::Look> _looks;
    float _fontSize = 0;
    Vec2 _extent{};
    Vec2 _end{};
    bool _fits = true;
};

}  // namespace engine
