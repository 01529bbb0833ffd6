/*
 * Turns a text into glyphs once, then breaks them into lines for any width without shaping again.
 * The constructor notes where breaks are allowed and shapes runs of characters that share a face.
 * Glyphs refer to characters by index and lines refer to glyphs by index, so neither may be
 * reordered.
 */
#include "engine/widgets/text/ShapedText.h"

#include <linebreak.h>

#include "engine/widgets/text/Font.h"

namespace engine {
namespace {

const char* CodeOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return "zh-Hans";
        case SystemLanguage::ChineseTraditional: return "zh-Hant";
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::German: return "de";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::Spanish: return "es";
        default: return "en";
    }
}

/// Korean is set in whole words.
bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

/// Small kana and the long-vowel mark belong to the syllable before them.
bool IsKanaTail(char32_t character) {
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー").find(character) !=
           std::u32string_view::npos;
}

std::string FindBreaks(const std::u32string& text, const char* language) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), language, breaks.data());
    for (std::size_t next = 1; next < text.size(); ++next) {
        const bool clings = IsHangul(text[next]) || IsKanaTail(text[next]);
        // An entry tells what may happen after its character, so the one before a clinging
        // character is closed. After a blank a break stays possible.
        if (clings && text[next - 1] != ' ') breaks[next - 1] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

}  // namespace

ShapedText::ShapedText(std::u32string text, Font& font, SystemLanguage language) : _text(std::move(text)) {
    // One character replaces one, so indices into the caller's text still hold.
    std::ranges::replace(_text, U'\t', U' ');
    std::ranges::replace(_text, U'\r', U' ');
    _breaks = FindBreaks(_text, CodeOf(language));
    const auto faceAt = [&](std::size_t at) {
        return _text[at] == '\n' ? nullptr : &font.FaceFor(_text[at], language);
    };
    for (std::size_t start = 0, end = 0; start < _text.size(); start = end) {
        // "ab\nc" becomes a run "ab", a glyph without a face for the line break, and a run "c".
        Face* face = faceAt(end++);
        while (face && end < _text.size() && faceAt(end) == face) ++end;
        if (face) {
            face->Shape(_text, start, end, CodeOf(language), _glyphs);
        } else {
            _glyphs.push_back({.Character = start});
        }
    }
}

bool ShapedText::HasAllGlyphs() const {
    return std::ranges::none_of(_glyphs, [](const ShapedGlyph& glyph) { return glyph.From && glyph.Index == 0; });
}

bool ShapedText::MayBreakBefore(std::size_t glyph) const {
    // Needs a glyph before this one. Glyphs of the same character stay together.
    const std::size_t character = _glyphs[glyph].Character;
    return character != _glyphs[glyph - 1].Character && _breaks[character - 1] == LINEBREAK_ALLOWBREAK;
}

// The pen counts blanks but Width does not, so blanks at the end cannot overflow. With width 2 and
// advances of 0.5, "ab cd" overflows at d; the line saved before c is returned, with End 3 and
// Width 1. If no break was passed, the word is cut. The first glyph is taken however narrow the
// line is, so Break moves forward.
ShapedText::Line ShapedText::LineFrom(std::size_t start, float width) const {
    Line line{start, start};
    std::optional<Line> wholeWords;
    for (float pen = 0; line.End < _glyphs.size(); ++line.End) {
        const ShapedGlyph& glyph = _glyphs[line.End];
        if (!glyph.From) return {start, line.End + 1, line.Width};
        const bool isFirst = line.End == start;
        if (!isFirst && MayBreakBefore(line.End)) wholeWords = line;
        pen += glyph.Advance;
        if (_text[glyph.Character] == ' ') continue;
        if (pen > width && !isFirst) return wholeWords.value_or(Line{start, line.End, line.Width, true});
        line.Width = pen;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::Break(float width) const {
    std::vector<Line> lines{LineFrom(0, width)};
    while (lines.back().End < _glyphs.size()) lines.push_back(LineFrom(lines.back().End, width));
    return lines;
}

}  // namespace engine
