#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct hb_font_t;

namespace engine {

class Face;

/// A glyph as shaping chose and spaced it, for a font size of 1.
struct ShapedGlyph {
    Face* From = nullptr;
    std::uint32_t Index = 0;  ///< 0 for a character that the face lacks.
    std::size_t Character = 0;
    float Advance = 0;
    Vec2 Offset{};
};

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    Vec2i Corner{};  ///< The top left, seen from the pen.
    Vec2i Size{};
    std::vector<std::uint8_t> Coverage;
};

/// One face of a font file. The file is mapped, so only what is used of it takes memory.
class Face {
public:
    /// Throws a `FatalError` when the file holds no such face.
    Face(const std::filesystem::path& file, int index);
    ~Face();

    bool Has(char32_t character) const;
    /// Appends the glyphs of the characters from `start` to before `end`.
    void Shape(std::u32string_view text, std::size_t start, std::size_t end, const char* language,
               std::vector<ShapedGlyph>& glyphs);
    /// The glyph, swollen all round by `outline` and moved right by `shift`. All are in pixels.
    GlyphBitmap Rasterise(std::uint32_t glyph, float size, float outline, float shift);

private:
    class Outlines;

    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
    std::string_view _bytes;
    int _index;
    std::unique_ptr<Outlines> _outlines;
};

}  // namespace engine
