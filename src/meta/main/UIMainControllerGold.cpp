/*
 * Keeps the gold counter in step with the gold owned, either by a jump or by a count that can be
 * timed to flying coins. _curGold is the target and _shownGold the number on display, so a gain
 * during a count goes on from what the player sees. A count that completes ends in SetGoldNub,
 * which reads the owned gold afresh.
 */
#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/tween/Tween.h"
#include "framework/text/StringHelper.h"
#include "framework/timers/TimerService.h"
#include "meta/main/UIMainController.h"
#include "meta/queue/BackMainServices.h"
#include "meta/rewards/UIFlyItemController.h"
#include "ui/helpers/GlyphHelper.h"

using namespace engine;
using namespace Pellory;

void UIMainController::SetGoldNub() {
    // A running count would overwrite the number at its next step. Once cancelled it can no longer
    // lift Counting, so that is done here.
    Tween::Cancel(Get("Btn_Gold"));
    SetBusy(Busy::Counting, false);
    _curGold = PlayerDataServices::Instance().Gold.Value();
    ShowGold(_curGold);
}

void UIMainController::ShowGold(int gold) {
    _shownGold = gold;
    Write("Btn_Gold", StringHelper::SetNumToKMB(gold));
    // Shows what is still to be counted: with a target of 500 and 200 on display the addition
    // stands for 300, and it disappears at 500.
    Write("Btn_Gold/Text_Addition", "+" + StringHelper::SetNumToKMB(_curGold - gold));
    ShowChild("Btn_Gold/Text_Addition", gold < _curGold);
}

void UIMainController::RefreshGold() {
    constexpr float kWholeCount = 1;
    CountGold(kWholeCount);
}

void UIMainController::CountGold(float arrivalSeconds) {
    const int gold = PlayerDataServices::Instance().Gold.Value();
    if (gold > _curGold) CountUpTo(gold, arrivalSeconds);
    // After a gain CountUpTo has already made _curGold equal to gold, so this catches only
    // spending, which is shown at once.
    if (gold < _curGold) SetGoldNub();
    CheckCanUpGrade();
}

void UIMainController::CountUpTo(int gold, float arrivalSeconds) {
    // The counter is busy for the same second however soon its number arrives.
    constexpr float kCountSeconds = 1, kShortestShare = 0.1f;
    // An arrival after 0.3 seconds gives a share of 0.3, so the number is halfway at progress 0.15
    // and then holds. The lower limit also keeps the division by share away from zero.
    const float share = std::clamp(arrivalSeconds / kCountSeconds, kShortestShare, 1.0f);
    const auto count = [this, from = _shownGold, gold, share](float progress) {
        ShowGold(static_cast<int>(std::lerp(from, gold, std::min(1.0f, progress / share))));
    };
    _curGold = gold;
    // Draws the starting number at once with the new target, so the addition appears before the
    // tween's first step.
    count(0);
    GetTransition("Btn_Gold/Gain").Play();
    SetBusy(Busy::Counting, true);
    Tween::Cancel(Get("Btn_Gold"));
    Tween::Start(kCountSeconds, count).Target(Get("Btn_Gold")).OnComplete([this] { SetGoldNub(); });
}

void UIMainController::CheckCanUpGrade() {
    SetPage("Btn_PowerUp/Hint", PlayerRolePropertyConfigCategory::CheckCanUpGrade());
}

bool UIMainController::ShowFlyItem() {
    constexpr float kTakeOffSeconds = 0.5f, kCountAfterSeconds = 1;
    if (!BackMainServices::Instance().GetDoState(BackMainPriorityType::Flyitem)) {
        RefreshGold();
        return false;
    }
    SetBusy(Busy::FlyingGold, true);
    _coinsLandAfter = kCountAfterSeconds;
    // If the last coin lands 1.2 seconds after take-off, this stores 1.7, and the count that
    // begins at second 1 gets 0.7 seconds to arrive.
    After(kTakeOffSeconds, [this] { _coinsLandAfter = kTakeOffSeconds + LaunchCoins(); });
    // The count starts as the first coins near the counter and ends as the last of them lands.
    TimerService::Instance().Decrease(kCountAfterSeconds, [this] {
        // Lifted even if the window has closed meanwhile; only the count needs it open.
        SetBusy(Busy::FlyingGold, false);
        if (IsOpen()) CountGold(_coinsLandAfter - kCountAfterSeconds);
    });
    return true;
}

float UIMainController::LaunchCoins() {
    constexpr int kCoins = 7;
    const Widget& counter = Get("Btn_Gold/Loader_Gold");
    const Vec2 from = GlyphHelper::CenterPos(), to = counter.LocalToRoot(counter.Size() / 2.0f);
    const Vec2 scatter = GlyphHelper::RandomValue;
    AudioServices::Instance().Play2DSound(SoundId::kReward);
    return UIFlyItemController::Open().Fly(from.x, from.y, to.x, to.y, GlyphHelper::GetGoldIcon(), scatter.x, scatter.y,
                                           kCoins, FlyItem::kNoSound,
                                           [] { BackMainServices::Instance().OnBackMain(); });
}
