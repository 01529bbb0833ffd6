/*
 * Reads one line of a clip and works out its value at any phase. The constructor reads the
 * property, the keys and then the options, whose order is fixed; At adds a curve through the keys,
 * a steady spin and a sine swing.
 */
#include "pack/models/Track.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

namespace pack {

using namespace engine;

namespace {

BoneProperty ReadProperty(WordReader& words) {
    if (words.Accept("move")) return BoneProperty::Position;
    if (words.Accept("turn")) return BoneProperty::Rotation;
    if (words.Accept("grow")) return BoneProperty::Scale;
    words.RefuseNext("\"move\", \"turn\" or \"grow\"");
}

}  // namespace

Track::Track(int bone, WordReader& words) : Bone(bone), Property(ReadProperty(words)) {
    while (const auto percent = words.TakeLabel()) {
        const float phase = *percent / 100;
        // Phases must rise strictly, as Keyed and SlopeAt divide by the difference between
        // neighbours.
        if (!_keys.empty() && phase <= _keys.back().Phase) words.Source.Refuse("the times of keys must rise");
        _keys.push_back({phase, words.Triple()});
    }
    // A line without labels becomes a single key, so `_keys` is never empty and Keyed returns that
    // value at every phase.
    if (_keys.empty()) _keys.push_back({0, words.PeekNumber() ? words.Triple() : Vec3(0)});
    if (words.Accept("spin")) _spin = words.Triple();
    if (words.Accept("swing")) _swing = words.Triple();
    if (words.Accept("cycles")) _cycles = words.Count();
    if (words.Accept("delay")) _delay = words.Number() / 100;
    words.ExpectEnd();
}

Vec3 Track::At(float phase) const {
    // The delay is a share of one cycle and not of the clip: with 2 cycles and a delay of 0.25,
    // the swing first peaks at phase 0.25.
    return Keyed(phase) + _spin * phase + _swing * std::sin((phase * _cycles - _delay) * glm::two_pi<float>());
}

/// A cubic through the keys that never overshoots one.
Vec3 Track::Keyed(float phase) const {
    const std::size_t next = std::ranges::upper_bound(_keys, phase, {}, &Key::Phase) - _keys.begin();
    if (next == 0) return _keys.front().Value;
    if (next == _keys.size()) return _keys.back().Value;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.Phase - from.Phase;
    const float t = (phase - from.Phase) / span;
    // The slope terms of a cubic Hermite curve. They vanish at t = 0 and t = 1, so the keys are
    // met exactly.
    const Vec3 lean = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * (span * t * (1 - t));
    return glm::mix(from.Value, to.Value, t * t * (3 - 2 * t)) + lean;
}

/// Level at both ends and wherever the movement turns back.
Vec3 Track::SlopeAt(std::size_t key) const {
    Vec3 slope{0};
    if (key == 0 || key + 1 == _keys.size()) return slope;
    const auto between = [](const Key& a, const Key& b) { return (b.Value - a.Value) / (b.Phase - a.Phase); };
    const Vec3 in = between(_keys[key - 1], _keys[key]);
    const Vec3 out = between(_keys[key], _keys[key + 1]);
    for (int axis = 0; axis < 3; ++axis) {
        // The harmonic mean leans to the gentler side, which prevents overshooting: slopes of 1
        // and 3 give 1.5. Where the signs differ or one slope is 0, the slope stays 0.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

}  // namespace pack
