#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Color Parse(std::string_view text);
    /// The "#RRGGBBAA" form.
    std::string ToString() const;

    Vec4 ToVec4() const { return {R, G, B, A}; }
    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

Color Mix(Color from, Color to, float fraction);

}  // namespace engine
