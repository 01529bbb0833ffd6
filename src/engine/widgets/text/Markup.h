#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Characters, each with the look that the tags around it gave it.
struct RichText {
    struct Look {
        std::optional<engine::Color> Color;
        std::string Link;
    };

    void Append(std::u32string_view characters, Look look);

    std::u32string Characters;
    std::vector<int> LookOf;  ///< For each character, its place in `Looks`.
    std::vector<Look> Looks;
};

/// Reads "[color=#RRGGBB]…[/color]" and "[url=address]…[/url]", nested at will. Any other bracket is plain text.
RichText ParseMarkup(std::string_view text);

/// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
