#pragma once

#include <algorithm>
#include <limits>

/// Amounts of gold and items stop at the ends of an int instead of wrapping round.
inline int Saturated(double amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

inline int SaturatedSum(double first, double second) {
    return Saturated(first + second);
}

inline int SaturatedProduct(double first, double second) {
    return Saturated(first * second);
}
