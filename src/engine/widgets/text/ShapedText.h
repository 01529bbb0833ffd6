#pragma once

#include <string>
#include <vector>

#include "engine/core/Host.h"
#include "engine/widgets/text/Face.h"

namespace engine {

class Font;

/// A text as a row of glyphs that knows where its language lets it break. Lengths are for a font size of 1.
class ShapedText {
public:
    struct Line {
        std::size_t Start = 0;
        std::size_t End = 0;
        float Width = 0;  ///< Without the blanks at its end.
        bool CutsWord = false;
    };

    ShapedText(std::u32string text, Font& font, SystemLanguage language);

    /// A line break of the text is a glyph from no face.
    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }
    bool HasAllGlyphs() const;
    /// At least one line, each as full as `width` allows.
    std::vector<Line> Break(float width) const;

private:
    Line LineFrom(std::size_t start, float width) const;
    bool MayBreakBefore(std::size_t glyph) const;

    std::u32string _text;
    std::string _breaks;  ///< What is allowed after each character.
    std::vector<ShapedGlyph> _glyphs;
};

}  // namespace engine
