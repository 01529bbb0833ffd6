#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BuildAI;

/// One touch of the field. From one of the player's towers it is a drag, which asks for a path when it ends; from
/// anywhere else it is a swipe, which cuts the player's lines as it goes.
class BattleGesture {
public:
    void Begin();
    void Move();
    void End();
    /// Ends it without a result; the rest of the touch means nothing.
    void Cancel();

    bool IsSwipe() const { return _isSwipe; }
    /// The battle has ended under the finger, or the tower of the drag has fallen.
    bool IsOvertaken() const;

private:
    void Aim();
    void Connect();
    /// The tower under the finger, unless that is the source; failing that, one close to it.
    BuildAI* FindTower() const;

    engine::Ref<BuildAI> sourceBuildAi;
    engine::Ref<BuildAI> _target;
    /// Just above the floor where the finger was last over it, or the target's position; none while the finger has not
    /// yet been over the floor.
    std::optional<engine::Vec3> _movePos;
    bool _touchStart = false;  ///< A drag is running.
    bool _isSwipe = false;
};
