/*
 * Converts colours to and from hex text, and mixes them channel by channel, alpha included.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

Color Color::Parse(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    // The '#' is tested first, so empty text never reaches `data() + 1`. A character that is no
    // hex digit stops `from_chars` short of `end`.
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Fail("\"{}\" is not a colour like #RRGGBB or #RRGGBBAA", text);
    }
    // "#FF8000" becomes 0xFF8000FF, which is opaque.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    // Clamped because a channel outside 0 to 1 would not fit two digits.
    const glm::ivec4 bytes = glm::round(glm::clamp(ToVec4(), 0.0f, 1.0f) * 255.0f);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color Mix(Color from, Color to, float fraction) {
    const Vec4 mixed = glm::mix(from.ToVec4(), to.ToVec4(), fraction);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

}  // namespace engine
