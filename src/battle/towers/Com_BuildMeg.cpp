/*
 * Keeps a label in step with one tower. OnBuilt looks up the widgets once; after that each Sync
 * method reads the tower's present state and writes its own part of the label. InitData or SetData
 * has to bind a tower before any of them is called.
 */
#include "battle/towers/Com_BuildMeg.h"

#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Loader.h"
#include "engine/widgets/WorldPanel.h"
#include "framework/timers/TimerService.h"

using namespace engine;

void Com_BuildMeg::OnBuilt() {
    TextMeg = Get<Label>("TextMeg");
    DotState = GetController("DotState");
    ShowDot = GetController("ShowDot");
    _propIcons = Get<Container>("List_Props");
    ChangeSize = GetTransition("ChangeSize");
    for (int index = 0; index < kDotCount; ++index) {
        allDot[index] = Get<Container>(fmt::format("Dot_{}", index));
        allLoader[index] = allDot[index]->Get<Loader>("Icon");
    }
}

void Com_BuildMeg::InitData(BuildAI& buildAI) {
    constexpr float kUprightSeconds = 5;
    // Dropped before the stop, so that a callback meant for the former tower cannot run on the new
    // one.
    _afterPop = nullptr;
    ChangeSize->Stop();
    SetData(buildAI);
    SyncTowerType(false);
    Pellory::TimerService::Instance().Decrease(kUprightSeconds, [label = Ref<Com_BuildMeg>(*this)] {
        // The label may be gone when the time is up, hence the check on the captured reference.
        if (label) label->SetVERTEX_TRANS();
    });
}

void Com_BuildMeg::SetData(BuildAI& buildAI) {
    myBuildAI = buildAI;
    SyncNumber();
    SyncProps();
    SyncExitNumber();
    for (int index = 0; index < kDotCount; ++index) SyncExitState(index);
}

void Com_BuildMeg::SyncNumber() {
    TextMeg->SetText(myBuildAI->Count() == myBuildAI->MaxCount() ? "m" : std::to_string(myBuildAI->Count()));
}

void Com_BuildMeg::SyncExitNumber() {
    // Pages count from zero: two exits show page 1, and five are capped at three and show page 2.
    DotState->SetPage(std::min(myBuildAI->MaxExit(), kDotCount) - 1);
}

void Com_BuildMeg::SyncExitState(int index) {
    const Color taken = BattleServices::Instance().GetGroupColor(myBuildAI->MyGroupType(), BattleServices::Light);
    // A locked exit gets the group's colour just as one in use does.
    allLoader.at(index)->SetColor(myBuildAI->ExitState(index) == ExitUse::Free ? kWhite : taken);
}

void Com_BuildMeg::SyncTowerType(bool useAni, Action callback) {
    const int page = TowerTypeToDotType(myBuildAI->BuildData.TowerType);
    for (const auto& dot : allDot) dot->GetController("DotType").SetPage(page);
    // Without the pop, the callback is neither kept nor run.
    if (!useAni) return;
    InvokeOnce(_afterPop);
    _afterPop = std::move(callback);
    ChangeSize->Play([this] { InvokeOnce(_afterPop); });
}

void Com_BuildMeg::SyncProps() {
    const PropEffect& props = myBuildAI->PropEffect;
    // The order has to match that of the icons in "List_Props", since each flag is paired with a
    // child by index.
    const bool inLayoutOrder[] = {props.IsIce, props.timeRate.y > 0, props.timeRate.x > 0,
                                  props.HaveRoleFightingRate()};
    for (int index = 0; index < std::ssize(inLayoutOrder); ++index) {
        _propIcons->Child(index).SetVisible(inLayoutOrder[index]);
    }
}

void Com_BuildMeg::SetShowDot(bool isShow) {
    ShowDot->SetPage(isShow ? 1 : 0);
}

void Com_BuildMeg::SetVERTEX_TRANS() {
    if (Panel) Panel->Leans = true;
}
