/*
 * Lets a battle run in a test without the program above it. The two fakes implement the battle's
 * ports, note its reports in public fields, and answer its questions from fields that a test sets.
 */
#pragma once

#include <map>
#include <set>

#include "battle/ports/FlyingGold.h"
#include "battle/ports/GameFlow.h"
#include "battle/ports/ReturnQueue.h"
#include "battle/ports/Tutorial.h"
#include "battle/towers/BuildAI.h"

/// A tutorial that the test steers by hand: it starts whatever is pending, and accepts every report to the running one.
struct FakeTutorial : Tutorial {
    bool IsHaveGuide(GuideType type) override { return Pending.contains(type); }
    bool InGuide() override { return Running != GuideType::Null; }
    // No method here advances Step, so a test sets it. A code of kAnyStep matches whatever it
    // holds.
    bool IsInGuide(GuideType type, int code) override { return Running == type && (code == kAnyStep || code == Step); }
    bool StartGuide(GuideType type, bool skipInGuide) override;
    bool DoFirstAdTaskReward() override { return false; }
    bool DoStepGuide(GuideType type, StepCodes codes) override;
    void GuideOver(GuideType type, GuideStepType, unsigned) override { Finish(type); }
    engine::Event<GuideType>& GuideOverAction() override { return Over; }
    void BattleOver(bool) override {}
    void BattleRestarted() override {}
    // The default of 0 matches none of the towers in the battle tests, whose ids start at 1.
    bool TwoGameIsReturn(int, int endBuildId) override { return endBuildId == RefusedTarget; }
    bool CanRemovePath(int) override { return true; }
    void SetEndBuildAI(BuildAI& tower) override { LinkedTo = tower.BuildId(); }
    void ShowMask(engine::Widget&, MaskType) override {}

    void Finish(GuideType type);

    std::set<GuideType> Pending;
    GuideType Running = GuideType::Null;
    int Step = 0;
    // One entry for each accepted report, in order of arrival. Reports to a guide that isn't
    // running leave no trace.
    std::vector<StepCodes> Accepted;
    int RefusedTarget = 0;
    int LinkedTo = 0;
    engine::Event<GuideType> Over;
};

/// The rest of what lies above a battle.
struct FakeGame : GameFlow, ReturnQueue, FlyingGold {
    void RecycleResources(bool isResetGame) override;
    void LoadBattle() override {}
    void BackToMainMenu() override;
    bool IsGPUEntity() override { return UsesGpu; }

    void AddDo(BackMainPriorityType, BackMainDel, bool, int, bool, bool) override {}
    void ChangeDoState(BackMainPriorityType priority, bool armed) override { Armed[priority] = armed; }
    // Asking about a priority that was never set inserts it as false, so Armed can grow through
    // reads as well.
    bool GetDoState(BackMainPriorityType priority) override { return Armed[priority]; }
    void TryFlyGold() override { ++GoldFlights; }

    bool UsesGpu = true;
    std::map<BackMainPriorityType, bool> Armed;
    int GoldFlights = 0;
};
