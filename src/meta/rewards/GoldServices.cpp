/*
 * Pays out gold gifts and decides when their windows and coin flights appear. The daily gift goes
 * through the return queue: GetAutoGold marks it as due and arms ShowAutoGold, which opens the
 * window when its turn comes, and ClaimAutoGold clears the mark. The private readData is a copy of
 * the saved record, renewed by InitReadData.
 */
#include "meta/rewards/GoldServices.h"

#include "battle/levels/LevelServices.h"
#include "battle/props/PropServices.h"
#include "config/Amounts.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "framework/time/TimeHelper.h"
#include "meta/main/UIMainController.h"
#include "meta/queue/BackMainServices.h"
#include "ui/UIServices.h"

using Priority = BackMainPriorityType;

GoldServices::GoldServices() {
    BackMainServices::Instance().AddDo(Priority::ShowAutoGold, std::bind_front(&GoldServices::ShowAutoGold, this),
                                       /*autoNext=*/false, ReturnQueue::kUnlimitedUses, /*doState=*/false,
                                       /*inGuidEnd=*/true);
    // Must come after AddDo, since arming a priority that is not registered does nothing.
    InitReadData();
}

/// A gift left unclaimed in an earlier run waits again.
void GoldServices::InitReadData() {
    const PlayerDataServices& player = PlayerDataServices::Instance();
    readData = player.AutoGold.Value();
    if (readData.HaveAutoGold && player.AutoGoldDue.Value()) {
        BackMainServices::Instance().ChangeDoState(Priority::ShowAutoGold, true);
    }
}

void GoldServices::GetAutoGold() {
    BackMainServices& queue = BackMainServices::Instance();
    queue.ChangeDoState(Priority::ShowAutoGold, readData.HaveAutoGold);
    if (!readData.HaveAutoGold) return;
    // Kept in the player's data as well as in the queue, whose flags live only in memory.
    PlayerDataServices::Instance().AutoGoldDue.SetValue(true);
    queue.OnBackMain();
}

void GoldServices::ClaimAutoGold() {
    // Only the due mark goes; the pack itself stays owned, so GetAutoGold can arm the next gift.
    PlayerDataServices::Instance().AutoGoldDue.SetValue(false);
}

bool GoldServices::ShowAutoGold() {
    BackMainServices& queue = BackMainServices::Instance();
    // Refusing the turn lets the queue go on to the next priority.
    if (!queue.GetDoState(Priority::ShowAutoGold)) return false;
    queue.ChangeDoState(Priority::Flyitem, true);
    const int gift = GameConfigService::Instance().GetAutoGoldValue();
    UIServices::Instance().OpenGoldReward(RewardState::AutoGold, false, PropServices::GetGold(gift));
    return true;
}

void GoldServices::SetAutoGold() {
    // The guard reads the copy, which SetTime renews at the end, so a second call pays nothing.
    if (readData.HaveAutoGold) return;
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.AutoGold.Value().HaveAutoGold = true;
    player.AddGold(GameConfigService::Instance().GetAutoGoldValue());
    TryFlyGold();
    SetTime();
}

void GoldServices::SetTime() {
    auto& record = PlayerDataServices::Instance().AutoGold;
    record.Value().GetAutoGoldTime = static_cast<int>(Pellory::TimeHelper::ClientNowSeconds());
    record.Save();
    InitReadData();
}

void GoldServices::TryFlyGold() {
    BackMainServices& queue = BackMainServices::Instance();
    // Armed first, and disarmed only if the main screen exists to show the flight now; otherwise
    // the flag stays set for later.
    queue.ChangeDoState(Priority::Flyitem, true);
    if (UIMainController* main = UIMainController::Opened()) {
        main->ShowFlyItem();
        queue.ChangeDoState(Priority::Flyitem, false);
    }
}

int GoldServices::AdvertGold() {
    // A level reward of 200 and a factor of 3 offer 600.
    return SaturatedProduct(LevelServices::Instance().GetCurLevelGoldReward(),
                            GameConfigService::Instance().GetADGoldValue(false));
}

void GoldServices::OfferAdvertGold() {
    UIServices::Instance().OpenGoldReward(RewardState::AdvertGold, false, PropServices::GetGold(AdvertGold()));
}
