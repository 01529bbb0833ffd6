/*
 * Keeps one action for each priority and runs them when the player is back on the bare main
 * screen. A pass does not look at the armed flags itself: an action that depends on its flag reads
 * it through GetDoState, as GoldServices does. When an action ends the pass, its flag is cleared.
 */
#include "meta/queue/BackMainServices.h"

#include "config/GameTest.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

bool IsLogged() {
    return GameTest::Instance().LogBackMain;
}

}  // namespace

void BackMainServices::AddDo(BackMainPriorityType pt, BackMainDel doAction, bool autoNext, int useState, bool doState,
                             bool inGuidEnd) {
    // Registering a priority again replaces its action. Shared ownership keeps a registration
    // alive while its own action removes it.
    allData[pt] = std::make_shared<BackMainMeg>(BackMainMeg{pt, useState, autoNext, std::move(doAction), inGuidEnd});
    allDoState[pt] = doState;
}

void BackMainServices::RemoveDo(BackMainPriorityType pt) {
    if (allData.erase(pt) && IsLogged()) LogInfo("移除主页任务:\n{0}", pt);
}

void BackMainServices::ChangeDoState(BackMainPriorityType pt, bool armed) {
    if (!allDoState.contains(pt)) return;
    allDoState[pt] = armed;
    if (IsLogged()) LogInfo("修改状态:\n{0}::{1}", pt, armed);
}

bool BackMainServices::GetDoState(BackMainPriorityType pt) {
    return allDoState.contains(pt) && allDoState[pt];
}

void BackMainServices::OnBackMain() {
    if (!UIServices::Instance().IsOnlyMain()) return;
    for (auto next = allData.begin(); next != allData.end();) {
        // A copy, since an action may remove or replace any registration.
        const auto [priority, registration] = *next;
        if (registration->TryDoAction()) {
            ChangeDoState(priority, false);
            if (IsLogged()) LogInfo("执行主页任务:\n{0}", priority);
            return;
        }
        // Searches by key, because the action may have erased the entry that the iterator stood
        // on.
        next = allData.upper_bound(priority);
    }
}

bool BackMainServices::BackMainMeg::TryDoAction() {
    if (InGuildEnd && GuideService::Instance().InGuide()) {
        if (IsLogged()) LogInfo("新手引导阻止主页任务:\n{0}", MyPriority);
        return false;
    }
    if (!DoAction()) return false;
    // Only accepted turns count: a registration with one use drops to 0 and is removed, while a
    // refusal costs nothing.
    if (UseState != kUnlimitedUses && --UseState <= 0) Instance().RemoveDo(MyPriority);
    if (AutoNext) Instance().OnBackMain();
    return !AutoNext;
}
