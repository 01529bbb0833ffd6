/*
 * Plays keyframed tracks on widgets by turning elapsed time into a pose. The play methods go
 * through `Begin`, which lists the transition with the `WidgetSystem` and poses its first moment
 * at once. From then on the system calls `Step` until the transition ends, and `Pose` samples each
 * track and writes the value to its target. Direction is applied in `Pose` alone, so `_elapsed`
 * counts upward in reverse play too.
 */
#include "engine/widgets/Transition.h"

#include "engine/core/Application.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {
namespace {

Vec4 ValueAt(const Transition::Track& track, float time) {
    // Finds the first key later than `time`, so keys must be sorted by time. Before the first key
    // its value holds, after the last key that one's. The divisor below can't be zero, as `next`
    // is later than `time` and `last` is not. Linear keys of 10 at 0 s and 20 at 2 s give 12.5 at
    // 0.5 s.
    const auto next = std::ranges::upper_bound(track.Keys, time, {}, &Transition::Key::Time);
    if (next == track.Keys.begin()) return next->Value;
    const Transition::Key& last = next[-1];
    // Visibility has no values in between, so it switches when its key is reached.
    if (next == track.Keys.end() || track.Changes == Transition::Property::Visible) return last.Value;
    return glm::mix(last.Value, next->Value, Eased(next->Ease, (time - last.Time) / (next->Time - last.Time)));
}

}  // namespace

Transition::Transition(std::string name, Widget& owner, std::vector<Track> tracks)
    : Name(std::move(name)), _owner(owner), _tracks(std::move(tracks)) {
    // A track needs at least one key, and its last key must be its latest.
    for (const Track& track : _tracks) _duration = std::max(_duration, track.Keys.back().Time);
}

void Transition::Play(Action onComplete) {
    Begin(false, false, std::move(onComplete));
}

void Transition::PlayReverse(Action onComplete) {
    Begin(true, false, std::move(onComplete));
}

void Transition::PlayEndless() {
    if (!_isPlaying || !_isEndless) Begin(false, true, {});
}

void Transition::Begin(bool reversed, bool endless, Action onComplete) {
    _onComplete = std::move(onComplete);
    _isReversed = reversed;
    _isEndless = endless;
    _isPlaying = true;
    _elapsed = 0;
    // A restart while still listed adds no second entry, which would step it twice a frame.
    if (!std::exchange(_isListed, true)) Shared<WidgetSystem>().Playing.emplace_back(this);
    Pose(0);
}

void Transition::Stop() {
    if (!std::exchange(_isPlaying, false)) return;
    _onComplete = nullptr;
    // In reverse play this lands on time 0, the end it was heading for.
    Pose(_duration);
}

void Transition::SetKey(std::string_view label, Vec2 value) {
    bool isFound = false;
    for (Track& track : _tracks) {
        for (Key& key : track.Keys) {
            if (key.Label != label) continue;
            key.Value = Vec4(value, 0, 0);
            isFound = true;
        }
    }
    if (!isFound) Fail("The transition \"{}\" has no key \"{}\"", Name, label);
}

void Transition::Step(float seconds) {
    if (!_isPlaying) return;
    _elapsed += seconds;
    // Keeps the overshoot, so the loop doesn't drift: 2.3 s of a 2 s loop becomes 0.3 s. A
    // duration of zero is left out, since `fmod` by zero gives no number.
    if (_isEndless && _duration > 0) _elapsed = std::fmod(_elapsed, _duration);
    Pose(std::min(_elapsed, _duration));
    if (_isEndless || _elapsed < _duration) return;
    // Cleared before the completion runs, so that a completion which plays this transition again
    // isn't undone.
    _isPlaying = false;
    InvokeOnce(_onComplete);
}

void Transition::Pose(float elapsed) const {
    const float time = _isReversed ? _duration - elapsed : elapsed;
    for (const Track& track : _tracks) {
        // A target that has been destroyed is skipped, and the other tracks play on.
        if (track.Target) Set(*track.Target, track.Changes, ValueAt(track, time));
    }
}

void Transition::Set(Widget& target, Property property, Vec4 value) {
    switch (property) {
        // `Pos` replaces the widget's own offset, while `Move` sets a shift that counts in drawing
        // and hit points but not in `Position`.
        case Property::Pos: target._offset = value; break;
        case Property::Move: target._shift = value; break;
        case Property::Size: target.SetSize(value); break;
        case Property::Scale: target.SetScale(Vec2(value)); break;
        case Property::Rotation: target.SetRotation(value.x); break;
        case Property::Alpha: target.SetAlpha(value.x); break;
        case Property::Color: target.As<Tinted>().SetColor({value.r, value.g, value.b, value.a}); break;
        case Property::Fill: target.As<ImageView>().SetFillAmount(value.x); break;
        case Property::Visible: target.SetVisible(value.x != 0); break;
    }
}

}  // namespace engine
