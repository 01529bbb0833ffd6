#pragma once

#include "config/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class CameraController;

/// The tutorials that start or go on when the camera arrives somewhere. Each hook stays until its tutorial is over.
class CameraLessons : public engine::Tracked {
public:
    /// Hooks up all of them, also those whose tutorials the save holds as over: each lets go at the first arrival
    /// that finds its tutorial over.
    void Subscribe(CameraController& camera);

private:
    using Hook = void (CameraLessons::*)(CameraType);

    void DoFirstGame(CameraType arrivedAt);
    void DoTwoGame(CameraType arrivedAt);
    void DoUnitMeg(CameraType arrivedAt);
    void DoFirstAdTaskReward(CameraType arrivedAt);
    void DoUseProp(CameraType arrivedAt);
    void DoUseCamera(CameraType arrivedAt);
    void Unhook(Hook hook);

    engine::Routine TeachViews();
    bool IsViewLessonOver() const;

    engine::Ref<CameraController> _camera;
    bool firstUseCamera = false;  ///< The top-down view has been reached since the lesson on views began.
};
