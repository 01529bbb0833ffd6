/*
 * Runs timed progress callbacks, one step a frame, from a single shared list. `Start` puts a tween
 * on the list, and the chained setters adjust it before its first step. Ending a tween only marks
 * it, and it is erased after the pass, so callbacks may start, cancel or kill tweens while the
 * list is being walked.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Application.h"

namespace engine {

/// Owns the running tweens and steps them once a frame.
class Tweens {
public:
    Tweens() { App().During(Phase::Tweens).Add({this, &Tweens::Step}); }

    std::vector<std::unique_ptr<Tween>> Running;

private:
    void Step() {
        // Callbacks may append to the list, which would invalidate iterators; an index stays good.
        // The count is taken beforehand, so a tween started in this pass first steps in the next
        // one.
        for (std::size_t index = 0, count = Running.size(); index < count; ++index) {
            // The tween is on the heap, so this reference holds even if the list grows during the
            // step.
            Tween& tween = *Running[index];
            try {
                if (tween.Life().IsAlive()) tween.Step();
            } catch (...) {
                // Ended, so that it does not throw again every frame; the other tweens still get
                // their step.
                tween.Kill();
                ReportCurrentException();
            }
        }
        std::erase_if(Running, [](const auto& tween) { return !tween->Life().IsAlive(); });
    }
};

Tween& Tween::Start(float seconds, std::function<void(float)> update) {
    // The reference stays good until the tween has ended and a pass erases it, so it should not be
    // kept longer.
    Tween& tween = *Shared<Tweens>().Running.emplace_back(std::make_unique<Tween>());
    tween._seconds = seconds;
    tween._update = std::move(update);
    return tween;
}

void Tween::Cancel(const Tracked& target) {
    for (const auto& tween : Shared<Tweens>().Running) {
        if (tween->_target == &target) tween->Kill();
    }
}

bool Tween::IsTweening(const Tracked& target) {
    return std::ranges::any_of(Shared<Tweens>().Running,
                               [&](const auto& tween) { return tween->Life().IsAlive() && tween->_target == &target; });
}

Tween& Tween::Target(const Tracked& target) {
    _target = target;
    _hasTarget = true;
    return *this;
}

Tween& Tween::WithEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // Time counts up from below zero: with a delay of 0.5, the first 0.5 seconds pass before
    // anything is called.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::IgnoreTimeScale() {
    _ignoresTimeScale = true;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

void Tween::Step() {
    // The flag tells a target that is gone from one that was never named; without a target the
    // tween runs on.
    if (_hasTarget && !_target) return Kill();
    _elapsed += _ignoresTimeScale ? App().Time.UnscaledDelta : App().Time.Delta;
    if (_elapsed < 0) return;

    InvokeOnce(_onStart);
    const bool isOver = _elapsed >= _seconds;
    // The last call gets exactly 1, however far the frame overshot. A length of 0 is over at once,
    // so it is never divided by. `_onStart` may have killed the tween, hence the check.
    if (_update && Life().IsAlive()) _update(isOver ? 1 : Eased(_ease, _elapsed / _seconds));
    if (isOver && Life().IsAlive()) {
        // Ends first, so that `_onComplete` no longer finds this tween running and can start the
        // next one on the same target.
        Kill();
        InvokeOnce(_onComplete);
    }
}

}  // namespace engine
