#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/ports/Tutorial.h"
#include "config/guide/GuideConfig.h"
#include "engine/core/Math.h"
#include "framework/Singleton.h"
#include "ui/ports/TutorialHold.h"

namespace Pellory {
class Clock;
}

/// Runs the tutorials, one at a time. The game reports what the player does with step codes; a report that carries the
/// code of the next step runs that step. docs/tutorials.md lists the codes and what a step can do.
class GuideService : public Singleton<GuideService>, public Tutorial, public TutorialHold {
public:
    /// The function index of a tutorial's closing action.
    static constexpr int kClosingAction = -10;

    GuideService();

    void InitGuideData() { HaveGuide = IsHaveGuide(); }
    /// Whether any tutorial is still to be played.
    bool IsHaveGuide();
    bool IsHaveGuide(GuideType type) override;
    bool InGuide() override { return _isRunning; }
    bool IsInGuide(GuideType type, int stepCode = kAnyStep) override;

    bool StartGuide(GuideType type, bool skipInGuide) override;
    bool DoFirstAdTaskReward() override;
    bool DoStepGuide(GuideType type, StepCodes codes) override;
    /// While progress is held nothing starts, and the first report is kept for the release.
    void SetGuideState(bool held) override;
    bool IsHeld() const { return _pauseGuide; }
    void GuideOver(GuideType type, GuideStepType overGuideStep, unsigned code) override;
    engine::Event<GuideType>& GuideOverAction() override { return _guideOverAction; }
    void BattleOver(bool victory) override;
    void BattleRestarted() override;
    /// Abandons the running tutorial, which stays to be played.
    void DataTryCloseGuide();

    /// Counts a tutorial as finished for this run only.
    void FinishGuide(GuideType type);
    /// Under the developer switch of that name, skips the tutorials of the features that it hides.
    void HideNowFunc();

    // What a step does: GuideHandlers.cpp.

    /// Tells the open windows.
    static void DoGuideUI(GuideType type, int functionIndex);
    /// Runs the tutorial's own handler, if it has one.
    void DoGuide(GuideType type, int functionIndex);

    void ShowMask(engine::Widget& control, MaskType shape) override { ShowMask(control, shape, nullptr, nullptr); }
    /// `complete` runs when the frame has closed in on the control, and `click` when the player has tapped that.
    static void ShowMask(engine::Widget& control, MaskType shape, engine::Action complete, engine::Action click);
    /// Pauses the battle and moves the hand between two points of the world.
    void ShowHand(engine::Vec3 start, engine::Vec3 end);
    void ShowLinkHand(int startBuildId, int endBuildId);
    /// A swipe across the way from `a` to `b`, at that fraction of its length.
    void ShowRemoveHand(const BuildAI& a, const BuildAI& b, float disRate);
    void CloseHaneMove();

    bool TwoGameIsReturn(int startBuildId, int endBuildId) override;
    bool CanRemovePath(int pathId) override;
    void SetEndBuildAI(BuildAI& tower) override;

    engine::Event<> Abandoned;
    GuideType MyGuideType =
        GuideType::Null;     ///< The running tutorial, or the one that last stopped to wait for a level.
    bool HaveGuide = false;  ///< `IsHaveGuide` as of start-up or the end of the last tutorial.
    SkinType GetNewSkin = SkinType::Shield;  ///< What the skin shop selects in its tutorial.

private:
    struct Report {
        GuideType Type;
        StepCodes Codes;
    };

    const GuideStepMeg& NowStep() const { return NowGuideConfig->Function.at(nowStepIndex); }
    bool BeAstrict(const GuideStepMeg& step, GuideType type, GuideStepType overGuideStep);
    void TryDoGuide();
    void Act(GuideType type, GuideStepType kind, int functionIndex);
    void EndAtLastStep();

    void Guide_FirstGame(int index);
    void Guide_TwoGame(int index);
    void Guide_Intensify(int index);
    void Guide_UnitMeg(int index);
    void Guide_GetSkin(int index);
    void Guide_FirstAdTaskReward(int index);
    void Guide_Firstfailure(int index);
    void Guide_UseProp(int index);
    void Guide_UseCamera(int index);
    void Guide_SuperReward(int index);
    // The windows do all that their steps ask.
    void Guide_Evaluate(int /*index*/) {}
    void Guide_SignIn(int /*index*/) {}

    /// Shows a link and refuses all others.
    void AskForLink(int startBuildId, int endBuildId);
    void After(float seconds, engine::Action action);
    void PauseBattle(bool isPaused);
    /// Takes away all that a step may have put up, or is about to.
    void PutAway();

    const GuideConfig* NowGuideConfig = nullptr;
    int nowStepIndex = 0;
    bool _isRunning = false;
    bool _hasHandlers = false;         ///< Only a run that began with a tutorial to play has them.
    std::map<GuideType, bool> Record;  ///< Whether each tutorial that was asked about is finished.
    bool _pauseGuide = false;
    std::optional<Report> _heldReport;
    engine::Event<GuideType> _guideOverAction;

    engine::Ref<BuildAI> EndBuildAI;
    std::vector<int> canPathID;
    std::pair<int, int> targetPathID;
    std::shared_ptr<Pellory::Clock> _delay;
};
