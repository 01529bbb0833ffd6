#pragma once

#include "config/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

class CameraController;

/// The tutorials that start or go on when the camera arrives somewhere. Each hook stays until its tutorial is over.
class CameraLessons : public engine::Tracked {
public:
    /// Hooks up all of them: the save, which tells those that are over, has not been read yet.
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
