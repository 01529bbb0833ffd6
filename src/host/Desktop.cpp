/*
 * Works out where a phone's screen lies in a window, which language a locale means and how the
 * allocator treats large blocks.
 */
#include "host/Desktop.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

using namespace engine;

namespace host {

// A shape of 750x1624 in a room of 1000x812 is scaled by min(1.33, 0.5) to 375x812, with its
// corner at (312, 0).
Area Letterbox(Vec2i shape, Vec2i room) {
    const Vec2 scales = Vec2(room) / Vec2(shape);
    Vec2i size = glm::max(Vec2i(glm::round(Vec2(shape) * std::min(scales.x, scales.y))), 1);
    // Rounding alone leaves no bar.
    if (glm::all(glm::lessThanEqual(room - size, Vec2i(1)))) size = glm::max(room, 1);
    return {(room - size) / 2, size};
}

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
        {"de", German}, {"es", Spanish}, {"fr", French},     {"it", Italian},           {"ja", Japanese},
        {"ko", Korean}, {"nl", Dutch},   {"pt", Portuguese}, {"zh", ChineseSimplified},
    };
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return ChineseTraditional;
    for (const auto& [code, known] : kLanguages) {
        if (code == language) return known;
    }
    return English;
}

void ReturnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 128 << 10;
    // Setting the threshold at all also stops glibc from raising it as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace host
