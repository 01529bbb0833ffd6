/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both from the bytes of one font file.
 * Shape gives glyph indices and distances for a font size of 1, and Rasterise later takes such an
 * index with a size in pixels. FreeType is set up at the first drawing, so a face that only
 * measures text does without it.
 */
#include "engine/widgets/text/Face.h"

#include <span>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel: 1.5 pixels are 96 units.
constexpr int kSubpixels = 64;

FT_Pos ToSubpixels(float pixels) {
    return std::lround(pixels * kSubpixels);
}

}  // namespace

/// The face's outlines, which are needed only for drawing.
class Face::Outlines {
public:
    // FreeType does not copy the bytes, so they must stay in place as long as this object lives.
    Outlines(std::string_view bytes, int index) {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_Init_FreeType(&_library) || FT_New_Memory_Face(_library, data, std::ssize(bytes), index, &_face) ||
            FT_Stroker_New(_library, &_stroker)) {
            throw FatalError("A font cannot be drawn");
        }
    }
    Outlines(const Outlines&) = delete;
    ~Outlines() {
        // The stroker goes before the library it was made from. Closing the library also frees the
        // face.
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }

    // The order matters: MakeRoom moves the outline inside the face's glyph slot, and Swell later
    // copies it from there, so the stroke lands on the same pixels as the filled shape. A glyph
    // without points, such as a blank, gives an empty bitmap.
    GlyphBitmap Rasterise(std::uint32_t glyph, float size, float outline, float shift) {
        // A resolution of 0 means 72 dots per inch, at which a point is a pixel.
        FT_Set_Char_Size(_face, 0, ToSubpixels(size), 0, 0);
        if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
        FT_Outline& shape = _face->glyph->outline;
        if (shape.n_points == 0) return {};
        GlyphBitmap bitmap = MakeRoom(shape, outline, shift);
        bitmap.Coverage = Cover(shape, bitmap.Size);
        if (outline > 0) Swell(bitmap, outline);
        return bitmap;
    }

private:
    /// Sizes a bitmap with a clear rim around the swollen shape, and moves the shape into it.
    static GlyphBitmap MakeRoom(FT_Outline& shape, float outline, float shift) {
        FT_BBox box;
        FT_Outline_Get_CBox(&shape, &box);
        // Take a shape from x = 1 to 10 with outline 2 and shift 0.5. Low is floor(1 - 2 - 1) = -2
        // and high is ceil(10 + 0.5 + 2 + 1) = 14, so the bitmap is 16 wide. The shape moves right
        // by 2.5 pixels, keeping the half pixel of the shift.
        const Vec2i low = glm::floor(Vec2(box.xMin, box.yMin) / float{kSubpixels} - outline - 1.0f);
        const Vec2i high = glm::ceil(Vec2(box.xMax, box.yMax) / float{kSubpixels} + Vec2(shift, 0) + outline + 1.0f);
        FT_Outline_Translate(&shape, ToSubpixels(shift) - low.x * kSubpixels, -low.y * kSubpixels);
        // FreeType's y axis points up and the bitmap's points down, so the top is the negated high
        // edge.
        return {{low.x, -high.y}, high - low};
    }

    std::vector<std::uint8_t> Cover(FT_Outline& shape, Vec2i size) const {
        // Pixels outside the shape keep the zero they get here. The positive pitch below puts the
        // top row first.
        std::vector<std::uint8_t> coverage(size.x * size.y);
        const FT_Bitmap target{static_cast<unsigned>(size.y),
                               static_cast<unsigned>(size.x),
                               size.x,
                               coverage.data(),
                               256,
                               FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(_library, &shape, &target);
        return coverage;
    }

    void Swell(GlyphBitmap& bitmap, float outline) const {
        FT_Glyph stroke = nullptr;
        FT_Stroker_Set(_stroker, ToSubpixels(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        if (FT_Get_Glyph(_face->glyph, &stroke) == 0 && FT_Glyph_Stroke(&stroke, _stroker, true) == 0) {
            // The stroke is a band along the contour, not a filled shape, so it is added to the
            // inner coverage. Where both overlap the sum is capped: 200 + 100 gives 255.
            const auto rim = Cover(reinterpret_cast<FT_OutlineGlyph>(stroke)->outline, bitmap.Size);
            std::ranges::transform(bitmap.Coverage, rim, bitmap.Coverage.begin(),
                                   [](int inner, int outer) { return std::min(inner + outer, 255); });
        }
        FT_Done_Glyph(stroke);
    }

    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    FT_Stroker _stroker = nullptr;
};

Face::Face(const std::filesystem::path& file, int index) : _font(nullptr, hb_font_destroy), _index(index) {
    const std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> blob(hb_blob_create_from_file(file.c_str()),
                                                                hb_blob_destroy);
    // A file that cannot be read counts no faces, so even index 0 fails here.
    if (static_cast<int>(hb_face_count(blob.get())) <= index) {
        throw FatalError(fmt::format("The font \"{}\" is missing or damaged", file.string()));
    }
    hb_face_t* face = hb_face_create(blob.get(), index);
    _font.reset(hb_font_create(face));
    // The font keeps a reference to the face, and the face one to the blob. The local handles can
    // therefore go while _bytes stays valid for as long as _font lives.
    hb_face_destroy(face);
    _bytes = {hb_blob_get_data(blob.get(), nullptr), hb_blob_get_length(blob.get())};
}

// Defined here because the unique_ptr needs the complete Outlines to delete it.
Face::~Face() = default;

bool Face::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font.get(), character, &glyph);
}

void Face::Shape(std::u32string_view text, std::size_t start, std::size_t end, const char* language,
                 std::vector<ShapedGlyph>& glyphs) {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    // The whole text goes in with the run's bounds, so HarfBuzz sees the neighbouring characters
    // and its clusters count from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        start, static_cast<int>(end - start));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language, -1));
    // This fills in what is still unset, such as the script; the direction and language above
    // stay.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_font.get(), buffer, nullptr, 0);

    // The font's scale is its units per em: an advance of 500 at 1000 units becomes 0.5.
    const float unit = 1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(_font.get())));
    const hb_glyph_position_t* place = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (const auto& info : std::span(hb_buffer_get_glyph_infos(buffer, nullptr), hb_buffer_get_length(buffer))) {
        glyphs.push_back({this, info.codepoint, info.cluster, static_cast<float>(place->x_advance) * unit,
                          Vec2(place->x_offset, -place->y_offset) * unit});
        ++place;
    }
}

GlyphBitmap Face::Rasterise(std::uint32_t glyph, float size, float outline, float shift) {
    if (!_outlines) _outlines = std::make_unique<Outlines>(_bytes, _index);
    return _outlines->Rasterise(glyph, size, outline, shift);
}

}  // namespace engine
