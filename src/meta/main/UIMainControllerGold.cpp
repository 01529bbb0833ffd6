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
    Tween::Cancel(Get("Btn_Gold"));
    ShowChild("Btn_Gold/Text_Addition", false);
    SetBusy(Busy::Counting, false);
    _curGold = PlayerDataServices::Instance().Gold.Value();
    ShowGold(_curGold);
}

void UIMainController::ShowGold(int gold) {
    _shownGold = gold;
    Write("Btn_Gold", StringHelper::SetNumToKMB(gold));
    Write("Btn_Gold/Text_Addition", "+" + StringHelper::SetNumToKMB(_curGold - gold));
}

void UIMainController::RefreshGold() {
    constexpr float kCountSeconds = 1;
    CountGold(kCountSeconds);
}

void UIMainController::CountGold(float seconds) {
    const int gold = PlayerDataServices::Instance().Gold.Value();
    if (gold > _curGold) CountUpTo(gold, seconds);
    if (gold < _curGold) SetGoldNub();
    CheckCanUpGrade();
}

void UIMainController::CountUpTo(int gold, float seconds) {
    const auto count = [this, from = _shownGold, gold](float progress) {
        ShowGold(static_cast<int>(std::lerp(from, gold, progress)));
    };
    _curGold = gold;
    count(0);
    ShowChild("Btn_Gold/Text_Addition", true);
    GetTransition("Btn_Gold/Gain").Play();
    SetBusy(Busy::Counting, true);
    Tween::Cancel(Get("Btn_Gold"));
    Tween::Start(seconds, count).Target(Get("Btn_Gold")).OnComplete([this] { SetGoldNub(); });
}

void UIMainController::CheckCanUpGrade() {
    SetPage("Btn_PowerUp/Hint", PlayerRolePropertyConfigCategory::CheckCanUpGrade());
}

bool UIMainController::ShowFlyItem() {
    constexpr float kTakeOffSeconds = 0.5f;
    if (!BackMainServices::Instance().GetDoState(BackMainPriorityType::Flyitem)) {
        RefreshGold();
        return false;
    }
    SetBusy(Busy::FlyingGold, true);
    // Should the screen close before the coins leave, the counter is no longer waiting for them.
    OnClose([this] { SetBusy(Busy::FlyingGold, false); });
    After(kTakeOffSeconds, [this] { LaunchCoins(); });
    return true;
}

void UIMainController::LaunchCoins() {
    constexpr int kCoins = 7;
    // The count runs while the coins dart at the counter, and ends as the last of them lands.
    constexpr float kCountSeconds = 0.5f;
    const Widget& counter = Get("Btn_Gold/Loader_Gold");
    const Vec2 from = GlyphHelper::CenterPos(), to = counter.LocalToRoot(counter.Size() / 2.0f);
    const Vec2 scatter = GlyphHelper::RandomValue;
    AudioServices::Instance().Play2DSound(SoundId::kReward);
    const float landing =
        UIFlyItemController::Open().Fly(from.x, from.y, to.x, to.y, GlyphHelper::GetGoldIcon(), scatter.x, scatter.y,
                                        kCoins, FlyItem::kNoSound, [] { BackMainServices::Instance().OnBackMain(); });
    const float countSeconds = std::min(kCountSeconds, landing);
    TimerService::Instance().Decrease(landing - countSeconds, [this, countSeconds] {
        SetBusy(Busy::FlyingGold, false);
        if (IsOpen()) CountGold(countSeconds);
    });
}
