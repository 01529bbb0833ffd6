/*
 * Tracks a position, a velocity and a held state. DragTo moves the position directly, while Step
 * derives the speed during a hold and coasts or springs back after Release.
 */
#include "engine/widgets/Scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kEdgeFriction = 40;
constexpr float kSpring = 14;

}  // namespace

void Scroller::SetRange(float range) {
    // Clamps only when the range changes, so that setting the same range again does not undo an
    // overshoot.
    if (std::exchange(_range, range) != range) _position = std::clamp(_position, 0.0f, range);
}

void Scroller::JumpTo(float position) {
    _position = _stepped = std::clamp(position, 0.0f, _range);
    _velocity = 0;
}

void Scroller::Nudge(float distance) {
    const float rest = std::clamp(_position + _velocity / kFriction + distance, 0.0f, _range);
    // Coasting covers velocity / kFriction in all: a nudge of 160 from rest sets a speed of 640. A
    // nudge during a coast adds to the way still left.
    _velocity = (rest - _position) * kFriction;
}

float Scroller::Overshoot() const {
    return _position - std::clamp(_position, 0.0f, _range);
}

void Scroller::DragTo(float finger) {
    constexpr float kEdgeGive = 0.4f;
    const float way = std::exchange(_isHeld, true) ? _finger - finger : 0;
    _finger = finger;
    const float before = Overshoot();
    _position += way;
    // Beyond an end only 0.4 of the way counts: pulling 100 past it moves the content 40.
    _position -= (Overshoot() - before) * (1 - kEdgeGive);
}

bool Scroller::Step(float seconds) {
    constexpr float kRestingSpeed = 4;
    constexpr float kSmoothing = 25;
    if (seconds <= 0) return false;
    const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
    if (_isHeld) {
        _velocity = std::lerp((_position - _stepped) / seconds, _velocity, decay(kSmoothing));
    } else {
        const float friction = Overshoot() == 0 ? kFriction : kEdgeFriction;
        // The exact way covered under exponential decay, so the motion hardly depends on the frame
        // rate.
        _position += _velocity * (1 - decay(friction)) / friction;
        _velocity = std::abs(_velocity) > kRestingSpeed ? _velocity * decay(friction) : 0;
        // The last half unit of overshoot is closed at once, since decay alone would never quite
        // end.
        _position -= Overshoot() * (std::abs(Overshoot()) > 0.5f ? 1 - decay(kSpring) : 1);
    }
    // Compares with the last step, so movement by DragTo in between is reported too.
    return std::exchange(_stepped, _position) != _position;
}

}  // namespace engine
