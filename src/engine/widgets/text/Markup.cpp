/*
 * Splits marked-up text into characters and looks. ParseMarkup keeps a stack of open looks, whose
 * top applies to the text being read; TakeTag changes the stack, and Append stores the text before
 * the tag with the look that held until then. Bytes are decoded piece by piece, after the tags are
 * cut out.
 */
#include "engine/widgets/text/Markup.h"

#include <bit>

namespace engine {
namespace {

bool IsColor(std::string_view text) {
    return (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

/// Opens or closes a look; false when the text between the brackets is no tag.
bool TakeTag(std::string_view tag, std::vector<RichText::Look>& open) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=") && IsColor(value)) {
        open.push_back({Color::Parse(value), open.back().Link});
    } else if (tag.starts_with("url=")) {
        // A new look inherits the other half of the one around it, so a link inside colored text
        // keeps the color.
        open.push_back({open.back().Color, std::string(value)});
    } else if ((tag == "/color" || tag == "/url") && open.size() > 1) {
        open.pop_back();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RichText::Append(std::u32string_view characters, Look look) {
    if (characters.empty()) return;
    Characters += characters;
    // The new characters get the index that the look takes on the next line, so this must come
    // before push_back.
    LookOf.resize(Characters.size(), static_cast<int>(Looks.size()));
    Looks.push_back(std::move(look));
}

RichText ParseMarkup(std::string_view text) {
    RichText rich;
    std::vector<RichText::Look> open(1);
    std::size_t start = 0;
    for (std::size_t at = text.find('['); at != text.npos; at = text.find('[', std::max(start, at + 1))) {
        const std::size_t close = text.find(']', at);
        RichText::Look look = open.back();
        // A bracket that is no tag stays in the pending text, and the search moves on by one
        // character. In "[[url=a]" the first bracket is thus text and the second opens a link.
        if (close == text.npos || !TakeTag(text.substr(at + 1, close - at - 1), open)) continue;
        rich.Append(DecodeUtf8(text.substr(start, at - start)), std::move(look));
        start = close + 1;
    }
    rich.Append(DecodeUtf8(text.substr(start)), open.back());
    return rich;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones of the first byte give the length of the sequence. For C3 A9 that is 2:
        // the lead leaves 3, and 3 << 6 | 0x29 is E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // A sequence that breaks off gives one replacement, and reading resumes at the byte that
        // did not fit.
        characters += length == 0 || (length == read && length >= 2 && length <= 4) ? character : kReplacement;
    }
    return characters;
}

}  // namespace engine
