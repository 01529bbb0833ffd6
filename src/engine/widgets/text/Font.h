#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/Host.h"
#include "engine/widgets/text/Face.h"

namespace engine {

/// A typeface with a second one behind it for Chinese, Japanese and Korean. That one is a collection of the regional
/// forms in the order Japanese, Korean, simplified and traditional Chinese, each opened when first needed.
class Font {
public:
    Font(const std::filesystem::path& main, std::filesystem::path fallback);

    Face& FaceFor(char32_t character, SystemLanguage language);

private:
    Face _main;
    std::filesystem::path _fallback;
    std::array<std::optional<Face>, 4> _regional;
};

}  // namespace engine
