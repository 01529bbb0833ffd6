#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "config/guide/GuideStepMeg.h"
#include "engine/core/Event.h"

class BuildAI;

namespace engine {
class Widget;
}

/// What a battle and its windows tell the tutorial and ask of it.
class Tutorial {
public:
    using StepCodes = std::vector<unsigned>;
    static constexpr int kAnyStep = -1;
    /// The codes that the first two lessons hear when their battle's field comes into view.
    static constexpr unsigned kFirstGameFieldInView = 2, kTwoGameFieldInView = 13;

    virtual ~Tutorial() = default;

    /// Whether that tutorial is still to be played or finished.
    virtual bool IsHaveGuide(GuideType type) = 0;
    /// Whether any tutorial is running.
    virtual bool InGuide() = 0;
    /// Whether that tutorial is running and stands at the step with that code, or at `kAnyStep`.
    virtual bool IsInGuide(GuideType type, int stepCode) = 0;

    /// True when it started. `skipInGuide` lets it push a running tutorial aside.
    virtual bool StartGuide(GuideType type, bool skipInGuide) = 0;
    /// Starts the advert ladder's tutorial if a reward is waiting; true when it did.
    virtual bool DoFirstAdTaskReward() = 0;
    /// Reports progress; true when the running tutorial advanced.
    virtual bool DoStepGuide(GuideType type, StepCodes codes) = 0;
    /// Ends a tutorial for good.
    virtual void GuideOver(GuideType type, GuideStepType overGuideStep, unsigned code) = 0;
    /// Raised when a tutorial has reached its last step.
    virtual engine::Event<GuideType>& GuideOverAction() = 0;

    /// The battle has been won or lost, perhaps in the middle of a lesson.
    virtual void BattleOver(bool victory) = 0;
    /// The same battle has been built again in place, and its field is in view.
    virtual void BattleRestarted() = 0;

    /// True when the second tutorial is waiting for another link than this one.
    virtual bool TwoGameIsReturn(int startBuildId, int endBuildId) = 0;
    /// Whether the second tutorial lets the player cut this path.
    virtual bool CanRemovePath(int pathId) = 0;
    /// The far tower of the player's latest link.
    virtual void SetEndBuildAI(BuildAI& tower) = 0;

    /// Darkens the screen but for one control.
    virtual void ShowMask(engine::Widget& control, MaskType shape) = 0;
};
