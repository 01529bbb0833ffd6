#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Curve.h"

namespace engine {

class Widget;

/// A keyframed animation of a component's children. It ignores the time scale.
/// Playing it while it plays starts it over, and the earlier completion is dropped.
class Transition : public Tracked {
public:
    enum class Property { Pos, Move, Size, Scale, Rotation, Alpha, Color, Fill, Visible };

    struct Key {
        float Time = 0;
        Vec4 Value{};
        engine::Ease Ease = engine::Ease::Linear;  ///< Of the way to this key.
        std::string Label;
    };

    struct Track {
        Ref<Widget> Target;
        Property Changes = Property::Pos;
        std::vector<Key> Keys;
    };

    Transition(std::string name, Widget& owner, std::vector<Track> tracks);

    void Play(Action onComplete = {});
    void PlayReverse(Action onComplete = {});
    void PlayEndless();
    /// Jumps to where it was heading, without completing.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float Duration() const { return _duration; }

    /// Changes the keys of that label; throws when there is none.
    void SetKey(std::string_view label, Vec2 value);

    const std::string Name;

private:
    friend class WidgetSystem;

    void Begin(bool reversed, bool endless, Action onComplete);
    void Step(float seconds);
    void Pose(float elapsed) const;
    static void Set(Widget& target, Property property, Vec4 value);

    Ref<Widget> _owner;
    std::vector<Track> _tracks;
    Action _onComplete;
    float _duration = 0;
    float _elapsed = 0;
    bool _isPlaying = false;
    bool _isReversed = false;
    bool _isEndless = false;
    bool _isListed = false;
};

}  // namespace engine
