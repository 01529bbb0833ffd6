/*
 * Chooses the face for a character: the main one, or a regional one from the fallback file, which
 * is opened once and kept.
 */
#include "engine/widgets/text/Font.h"

namespace engine {
namespace {

constexpr int kJapanese = 0;

// The result is both the face's index in the fallback file and its place in _regional.
int RegionOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean: return 1;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return 2;
        case SystemLanguage::ChineseTraditional: return 3;
        default: return kJapanese;
    }
}

}  // namespace

Font::Font(const std::filesystem::path& main, std::filesystem::path fallback)
    : _main(main, 0), _fallback(std::move(fallback)) {}

/// The main face has some Chinese characters too, but in their Japanese forms.
Face& Font::FaceFor(char32_t character, SystemLanguage language) {
    constexpr char32_t kFirstEastAsian = 0x2E80;
    const int region = RegionOf(language);
    if (_main.Has(character) && (character < kFirstEastAsian || region == kJapanese)) return _main;
    if (!_regional[region]) _regional[region].emplace(_fallback, region);
    // A character that the regional face lacks too goes back to the main one.
    return _regional[region]->Has(character) ? *_regional[region] : _main;
}

}  // namespace engine
