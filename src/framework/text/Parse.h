#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Pellory {

std::string_view Trim(std::string_view text);
/// Lowers the ASCII letters.
std::string ToLower(std::string text);

/// The decimal number that is all of `text`, but for white space around it; none when it is no number or out of range.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The same, throwing where that answers none.
template <class Number>
Number Parse(std::string_view text) {
    if (const std::optional<Number> value = TryParse<Number>(text)) return *value;
    engine::Fail("\"{}\" is not a number", text);
}

}  // namespace Pellory
