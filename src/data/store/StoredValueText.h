#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

/// A number in its shortest form, or with N decimals for the format "fN".
inline std::string StoredValueText(double value, std::string_view format) {
    if (!format.starts_with('f')) return fmt::format("{}", value);
    return fmt::format(fmt::runtime(fmt::format("{{:.{}f}}", format.substr(1))), value);
}

inline std::string StoredValueText(int value, std::string_view format) {
    return StoredValueText(static_cast<double>(value), format);
}

inline std::string StoredValueText(bool value, std::string_view /*format*/) {
    return value ? "True" : "False";
}

inline std::string StoredValueText(const std::string& value, std::string_view /*format*/) {
    return value;
}
