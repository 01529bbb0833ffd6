/*
 * Takes a tower through its life and keeps its count. `Init` builds the pieces from the layout,
 * `RunTimeInit` then joins the battle, hooks up the events and borrows a label, and `Recycle`
 * gives everything back. Later changes of the count pass through `AddNumber`, whose event restacks
 * the storeys and renews the production interval; only a capture empties the tower directly.
 */
#include "battle/towers/BuildAI.h"

#include "battle/ports/Tutorial.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Com_BuildMeg.h"
#include "battle/towers/Floor.h"
#include "config/tuning/GameConfigService.h"
#include "engine/physics/Collider.h"
#include "framework/Port.h"

using namespace engine;

void BuildAI::Init(const ::BuildStartData& buildStartData) {
    // Returns the pieces of an earlier setup to their pool, so that `Init` can be called again on
    // the same tower.
    RecyclePieces();
    BuildStartData = buildStartData;
    BuildData = {.GroupType = buildStartData.GroupType, .TowerType = buildStartData.TowerType};
    ShowRoleType = buildStartData.ShowRoleType;
    Numner = {buildStartData.StartNum, buildStartData.MaxNum};
    // Starts level with the count, so that the first check sees no movement. Measured from 0, a
    // tower starting with 20 would seem to be rising.
    LastCheckNum = Count();
    NumberChangeType = CountTrend::Steady;

    Owner().SetPosition(buildStartData.Pos);
    // Has to be found before the pieces are built, because `BuildPieces` ends by resizing it.
    Collider = Owner().GetComponent<BoxCollider>();
    BuildPieces();
}

void BuildAI::RunTimeInit(bool initUI) {
    SetEnabled(true);
    PropEffect.DefaultValue();
    SetProperty();
    exitNumberArea = GameConfigService::Instance().GetExitNumberArea(ShowRoleType);
    BuildServices::Instance().AddBuildAI(BuildId(), *this);

    Tutorial& tutorial = Port<Tutorial>::Get();
    const bool isFirstGame = tutorial.IsHaveGuide(GuideType::FirstGame);
    GroupTypeAction.Set({this, &BuildAI::OnChangeGroupType});
    if (isFirstGame || tutorial.IsHaveGuide(GuideType::TwoGame)) GroupTypeAction.Add({this, &BuildAI::GuideGroupType});
    // The same tower can serve several battles; handlers left from the last one would otherwise
    // run twice.
    NumnerAction.Clear();
    if (isFirstGame) NumnerAction.Add({this, &BuildAI::GuideNumber});
    NumnerAction.Add({this, &BuildAI::ChangeFloor});
    NumnerAction.Add({this, &BuildAI::UpdateActivityTime});

    if (initUI) {
        MyUIBuildMeg = BattleServices::Instance().GetCom_BuildMeg(Top->Owner());
        MyUIBuildMeg->InitData(*this);
    }
    SyncLabel();
    UpdateActivityTime();
}

void BuildAI::Recycle() {
    ShowIceEffect(false, false);
    RecyclePathParticle();
    SetEnabled(false);
    AllPtah.clear();
    RecordPath.clear();
    pathIndex = 0;
    ResetAddTime();
    // The label hangs from the roof, so it goes back before the roof does. Emptying the member
    // makes later calls of `SyncLabel` do nothing.
    BattleServices::Instance().PushCom_BuildMeg(std::exchange(MyUIBuildMeg, nullptr));
    RecyclePieces();
}

/// Takes the strength of its present owner's troop.
void BuildAI::SetProperty() {
    const BattleServices& battle = BattleServices::Instance();
    // The player's towers share the record, so a later change of level reaches them. Others hold a
    // copy, which stays as it is until `SetProperty` runs again.
    myProperty = IsGroup(GroupType::One)
                     ? battle.GetPlayerProperty(ShowRoleType)
                     : std::make_shared<PropertyData>(battle.GetAIProperty(MyGroupType(), ShowRoleType));
    // Needs `myProperty` from the lines above. The tower starts with its partial soldier at full
    // strength.
    HP = FightValue();
    ActivityTimeConfig = GameConfigService::Instance().GetActivityTimeConfig(BuildStartData.TowerType);
}

double BuildAI::FightValue() const {
    // Applied at each reading rather than stored, so a change of `FightValueRate` counts at once,
    // for the player's towers alone.
    const double boost = IsGroup(GroupType::One) ? BattleServices::Instance().FightValueRate : 1;
    return myProperty->FightValue * boost;
}

void BuildAI::AddNumber(int value) {
    // With 60 of 65, adding 10 gives 65; with 3, taking 5 gives 0. The event fires even when the
    // count ends up unchanged.
    Numner.x = std::max(std::min(Count() + value, MaxCount()), 0);
    SyncLabel();
    NumnerAction();
}

void BuildAI::CheckNumberChangeType() {
    constexpr int kTooFewToSpare = 10;
    const int before = std::exchange(LastCheckNum, Count());
    // A loss is tested first, then a full tower, which counts as `Full` even without growth.
    // Otherwise growth must also pass the threshold: 8 to 10 is `Steady`, 10 to 11 is `Rising`.
    if (Count() < before) {
        NumberChangeType = CountTrend::Falling;
    } else if (Count() == MaxCount()) {
        NumberChangeType = CountTrend::Full;
    } else {
        NumberChangeType = Count() > before && Count() > kTooFewToSpare ? CountTrend::Rising : CountTrend::Steady;
    }
}

void BuildAI::GuideNumber() {
    constexpr int kNoticeableLoss = 2;
    constexpr unsigned kTowerWeakened = 8;
    // Measured from the starting count, not the last change: a tower that began with 20 reports at
    // 18. The handler then removes itself, so the step is reported once.
    if (BuildStartData.StartNum - Count() < kNoticeableLoss) return;
    NumnerAction.Remove({this, &BuildAI::GuideNumber});
    Port<Tutorial>::Get().DoStepGuide(GuideType::FirstGame, {kTowerWeakened});
}

void BuildAI::GuideGroupType(GroupType /*target*/) {
    constexpr unsigned kFirstGameCapture = 7, kTwoGameCapture = 5;
    Tutorial& tutorial = Port<Tutorial>::Get();
    if (!tutorial.DoStepGuide(GuideType::FirstGame, {kFirstGameCapture})) {
        tutorial.DoStepGuide(GuideType::TwoGame, {kTwoGameCapture});
    }
}
