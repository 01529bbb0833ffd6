/*
 * Shapes motion in two ways: `Eased` bends a progress by a fixed formula, and `Curve` interpolates
 * between keys with given slopes. The formulas are written for easing in, and the out and in-out
 * forms are derived from them by calling `Eased` again.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.70158f;
    // Runs the easing backwards and upside down: `QuadOut` at 0.25 is 1 - 0.75², or 0.4375.
    const auto out = [progress](Ease in) { return 1 - Eased(in, 1 - progress); };
    // Joins two half-size copies at the middle, the second turned round: `QuadInOut` at 0.75 is 1
    // - 0.5² / 2, or 0.875.
    const auto inOut = [progress](Ease in) {
        return progress < 0.5f ? Eased(in, 2 * progress) / 2 : 1 - Eased(in, 2 - 2 * progress) / 2;
    };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::QuadIn: return progress * progress;
        case Ease::QuadOut: return out(Ease::QuadIn);
        case Ease::QuadInOut: return inOut(Ease::QuadIn);
        case Ease::CubicIn: return progress * progress * progress;
        case Ease::CubicOut: return out(Ease::CubicIn);
        case Ease::CubicInOut: return inOut(Ease::CubicIn);
        case Ease::SineInOut: return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
        // The second term is negative before the end, so the value first dips below 0: at 0.5 it
        // is about -0.088.
        case Ease::BackIn: return progress * progress * (progress + kOvershoot * (progress - 1));
        case Ease::BackOut: return out(Ease::BackIn);
    }
    return progress;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    // Finds the first key later than `time`, so the span below is above zero even if two keys
    // share a time; at that time the later one counts.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    // The cubic that meets both keys with their values and slopes.
    const CurveKey& from = *std::prev(next);
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    // Vanishes at both keys, so it adds slope without moving them. From value 0 at time 0 to value
    // 2 at time 2, with both slopes 1, time 0.5 gives 0.3125 + 0.1875 = 0.5, a straight line.
    const float bend = t * (1 - t) * span * (from.Slope * (1 - t) - next->Slope * t);
    return std::lerp(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace engine
