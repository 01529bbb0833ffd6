#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class LineRenderer;
}

/// What the finger is doing: dragging from a tower, or swiping across the field.
enum class MoveActionType { Null, House, Screen };

/// The drag line's colour: blocked, or free to connect.
enum class ColorState { Red, Bule };

/// Tells what lies under the finger, shows the drag from a tower, and finds the lines that a swipe crosses.
/// The HUD gets the touches and calls it.
class InputController : public engine::SceneInstance<InputController> {
public:
    /// How far from the camera a touch finds what lies under it.
    static constexpr float kTouchReach = 100;

    /// The object of the tower under the finger, or null.
    engine::GameObject* CheckTouch();
    /// The point of the ground under the finger; none beyond the reach of a touch.
    static std::optional<engine::Vec3> GetTouchPos();

    /// Begins a drag or a swipe, unless one has begun already.
    void LinkStart(MoveActionType type);
    /// Marks the tower where a drag starts.
    void ShowTouchEffectPos(engine::Vec3 pos);
    /// Stretches the drag line to `pos`.
    void TriggerMove(engine::Vec3 pos);
    void ChangeColor(ColorState state);
    /// Says where a swipe starts.
    void SetLastTouchPos(engine::Vec3 pos) { _lastPos = pos; }
    /// Swipes on to `pos`, cutting the first of the player's lines on the way that it meets away from their ends.
    void TouchScreenMove(engine::Vec3 pos);
    /// Ends the drag or swipe.
    void HideTouchEffect();

    /// One short buzz, if the player allows it.
    static void Vibrate();

    void Start() override;

    engine::Ref<engine::GameObject> SourceObject;     ///< What `CheckTouch` found last.
    engine::Ref<engine::GameObject> TouchEffectHead;  ///< The ring round the tower,
    engine::Ref<engine::GameObject> TouchEffectTail;  ///< and the one under the finger.

private:
    void Paint(ColorState state);

    engine::Ref<engine::LineRenderer> _inputLine;
    MoveActionType _actionTypeType = MoveActionType::Null;
    ColorState _curState = ColorState::Bule;
    engine::Vec3 _lastPos{};
    engine::Vec3 _headPos{};
};
