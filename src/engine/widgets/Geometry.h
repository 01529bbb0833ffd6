#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An upright rectangle; y grows downward.
struct Rect {
    Vec2 Min{};
    Vec2 Max{};

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    Rect Overlap(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane that moves, turns and scales: where the two axes and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{};

    Vec2 operator()(Vec2 point) const { return Origin + X * point.x + Y * point.y; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, (*this)(inner.Origin)};
    }
    /// The point that maps to `point`. Under a scale of zero it is not a number, and lies in no rectangle.
    Vec2 Undo(Vec2 point) const {
        const Vec2 away = point - Origin;
        return Vec2(away.x * Y.y - away.y * Y.x, away.y * X.x - away.x * X.y) / (X.x * Y.y - X.y * Y.x);
    }
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 centre = (*this)(rect.Centre());
        const Vec2 reach = (glm::abs(X) * rect.Size().x + glm::abs(Y) * rect.Size().y) * 0.5f;
        return {centre - reach, centre + reach};
    }
};

}  // namespace engine
