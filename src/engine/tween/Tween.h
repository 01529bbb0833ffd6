#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/tween/Curve.h"

namespace engine {

/// A progress that runs from 0 to 1 over some seconds, linear unless eased. It first moves when the frame next steps
/// the tweens, so settings can be chained on: `Tween::Start(0.2f, fade).Target(view).OnComplete(hide)`.
class Tween : public Tracked {
public:
    static Tween& Start(float seconds, std::function<void(float progress)> update);
    /// Ends every tween of `target` where it stands, without completing it.
    static void Cancel(const Tracked& target);
    static bool IsTweening(const Tracked& target);

    /// Names what the tween moves; the tween ends with it.
    Tween& Target(const Tracked& target);
    Tween& WithEase(Ease ease);
    Tween& Delay(float seconds);
    Tween& IgnoreTimeScale();
    Tween& OnStart(Action action);
    Tween& OnComplete(Action action);
    void Kill() { EndLife(); }

private:
    friend class Tweens;

    void Step();

    std::function<void(float)> _update;
    Action _onStart;
    Action _onComplete;
    Ref<const Tracked> _target;
    bool _hasTarget = false;
    bool _ignoresTimeScale = false;
    Ease _ease = Ease::Linear;
    float _seconds = 0;
    float _elapsed = 0;  ///< Negative during the delay.
};

}  // namespace engine
