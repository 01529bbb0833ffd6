/*
 * Takes a level from its start to its payout. `DoStartLevel` clears the result and fills the
 * field, `CheckLevelRate` watches for the end, and `EndBattle` opens the window that follows.
 * `LevelComplete` then books the result, and a win moves the player's level id on. `_win` keeps a
 * win from being booked twice: it is `Waiting` after a won battle, `BookedEarly` if
 * `BookWaitingWin` came first, and `None` once completed.
 */
#include "battle/levels/LevelServices.h"

#include "battle/field/BarrierServices.h"
#include "battle/opponents/PlayerAIServices.h"
#include "battle/ports/FlyingGold.h"
#include "battle/ports/ReturnQueue.h"
#include "battle/ports/Tutorial.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "config/Amounts.h"
#include "config/tables/ConfigService.h"
#include "config/tuning/GameConfigService.h"
#include "data/ADDataServices.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AchievementProgress.h"
#include "framework/Port.h"
#include "framework/resources/ResourcesService.h"
#include "services/SDKHelper.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace Pellory;
using BackMainPriorityType::OpenSuperReward;
using BackMainPriorityType::SkipPowerUp;

namespace {

int NowLevelId() {
    return PlayerDataServices::Instance().NowLevelId.Value();
}

ReturnQueue& Queue() {
    return Port<ReturnQueue>::Get();
}

}  // namespace

LevelServices::LevelServices() {
    ResourcesService& resources = ResourcesService::Instance();
    resources.LoadBundle(AssetsBundles::Config);
    LevelConfigCategory = resources.GetAsset<::LevelConfigCategory>("LevelConfigCategory", AssetsBundles::Config);
    if (!LevelConfigCategory) throw FatalError("The archive Config holds no layouts");
    LevelConfigCategory->Init();
    SetLevelData();

    // Both windows are queued with their state off, so they decline to open until `ChangeDoState`
    // turns them on.
    const auto wait = [this](BackMainPriorityType priority, bool (LevelServices::*open)(), bool afterTutorials) {
        Queue().AddDo(priority, std::bind_front(open, this), /*autoNext=*/false, ReturnQueue::kUnlimitedUses,
                      /*doState=*/false, afterTutorials);
    };
    wait(SkipPowerUp, &LevelServices::OpenPowerUp, true);
    wait(OpenSuperReward, &LevelServices::OnOpenSuperReward, false);
}

// Goes from the player's level id to its table row, and from the row's `LevelConfigId` to the
// layout. `BookWin` changes the id without calling this, so the two pointers can still describe
// the level just played.
void LevelServices::SetLevelData() {
    CurInfoConfig = &Tables().At<LevelInfoConfig>(NowLevelId());
    CurLevelConfig = &GetLevelData(CurInfoConfig->LevelConfigId);
    BattleServices& battle = BattleServices::Instance();
    battle.SetAIProperty(CurInfoConfig->HaveGroup, CurInfoConfig->GroupLevel);
    battle.LastLevelId = CurInfoConfig->Id;
}

void LevelServices::DoStartLevel(bool isResetGame) {
    BattleServices::Instance().CurGameType = GameType::Battle;
    Victory = _isDecided = OnlyJustPlayAd = false;
    _win = WinBooking::None;
    TrackEvent::StartLevel(std::to_string(NowLevelId()));

    BuildServices::Instance().CreateTower(*CurLevelConfig, true);
    BarrierServices::Instance().CreateLevelBarrier(*CurLevelConfig);
    // A reset keeps the floor that is already laid and renews just what stands on it.
    if (!isResetGame) BuildServices::Instance().CreateMapPlane(CurLevelConfig->MyMapPlaneData);
    PlayerAIServices::Instance().StartCreateAis(*CurLevelConfig);
}

void LevelServices::CheckLevelRate() {
    if (_isDecided) return;
    const PlayerAIServices& sides = PlayerAIServices::Instance();
    // `Victory` is provisional until `_isDecided` is set, and can be true in mid-battle. When
    // `CheckSelf` fails, the battle ends at once as a loss; otherwise it ends only if both further
    // checks agree.
    Victory = sides.CheckSelf();
    if (!Victory || (sides.CheckBattleRate() == GroupType::One && BuildServices::Instance().CheckAllBuildGroup())) {
        EndBattle();
    }
}

/// A super reward takes the place of the result window after a win; after a loss it waits for the main screen.
void LevelServices::EndBattle() {
    // Set first, so that later checks cannot end the same battle again.
    _isDecided = true;
    _win = Victory ? WinBooking::Waiting : WinBooking::None;
    BattleServices::Instance().CloseADEffect();
    // Must come before `OnOpenSuperReward` below, which reads the state set here.
    GetCanOpenSuperReward();
    Port<Tutorial>::Get().BattleOver(Victory);
    if (Victory && OnOpenSuperReward()) {
        // The reward has just been shown, so it must not come up again from the queue.
        Queue().ChangeDoState(OpenSuperReward, false);
    } else {
        UIServices::Instance().Open(UiEnum::Panel_Victor, {Victory});
    }
}

void LevelServices::GetCanOpenSuperReward() const {
    // During a guide the state is left as it was.
    if (!Port<Tutorial>::Get().InGuide()) Queue().ChangeDoState(OpenSuperReward, IsSuperRewardDue());
}

/// The first one is a gift, two early levels console a loser with one, and after that it is a matter of luck.
bool LevelServices::IsSuperRewardDue() const {
    // If adverts allow it, layout 10005 is due whatever the result, 10006 only after a loss, and
    // 10007 when `TryOpenSuperReward` says so. Layouts below 10005 are never due. `Victory` must
    // be settled before this is asked.
    constexpr int kFirstOffer = 10005;
    constexpr int kConsolations[] = {10006, 10008};
    const int layout = CurLevelConfig->LevelId;
    if (layout < kFirstOffer || !ADDataServices::Instance().CanShowSuperReward()) return false;
    if (layout == kFirstOffer) return true;
    if (std::ranges::count(kConsolations, layout)) return !Victory;
    return ADDataServices::Instance().TryOpenSuperReward();
}

// After an early booking a win pays nothing more, and `addGold` is ignored. The interstitial is
// offered either way.
void LevelServices::LevelComplete(bool victory, int addGold) {
    const bool isBooked = victory && _win == WinBooking::BookedEarly;
    _win = WinBooking::None;
    if (!isBooked) Book(victory, addGold);
    OfferInterstitial();
}

/// Without the interstitial: the game is leaving the screen, or an advert already covers it.
void LevelServices::BookWaitingWin() {
    if (_win != WinBooking::Waiting) return;
    // Marked before booking, so a repeated call finds nothing waiting.
    _win = WinBooking::BookedEarly;
    Book(true, 0);
}

void LevelServices::Book(bool victory, int addGold) {
    constexpr unsigned kTwoGameBooked = 14, kFirstGameWon = 13;
    Port<Tutorial>::Get().DoStepGuide(GuideType::TwoGame, {kTwoGameBooked});
    if (victory) {
        Port<Tutorial>::Get().DoStepGuide(GuideType::FirstGame, {kFirstGameWon});
        // A positive `addGold` replaces the level's own pay instead of adding to it. With 0, a
        // level of 100 coins at a rate of 2 pays 200; a product too large stops at the limit
        // instead of wrapping.
        BookWin(addGold > 0 ? addGold : SaturatedProduct(CurInfoConfig->Coins, PropServices::Instance().PropGoldRate));
    } else {
        TrackEvent::FailLevel(std::to_string(NowLevelId()));
        Port<AchievementProgress>::Get().AddAchievement(AchievementType::FailCount, 1);
    }
}

// The analytics events read the current level id, so they must be sent before it moves on.
void LevelServices::BookWin(int gold) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.AddGold(gold);
    TrackEvent::FinishLevel(std::to_string(NowLevelId()));
    if (player.CheckNewPlayer()) TrackEvent::Event(fmt::format("NewPlayerCompLevel_{}", NowLevelId()));
    player.NowLevelId.SetValue(GetNextLevelId());
    Port<FlyingGold>::Get().TryFlyGold();
    player.CurLevelUsedProp.SetValue(0);
}

void LevelServices::OfferInterstitial() const {
    constexpr int kFirstLevelWithAdverts = 3;
    // Refers to the level just played, through `CurInfoConfig`, even though a win has already
    // changed the player's id.
    if (CurInfoConfig->LevelIndex < kFirstLevelWithAdverts || OnlyJustPlayAd) return;
    SDKHelper& sdk = SDKHelper::Instance();
    if (sdk.IsHaveAd(AdScenes::kScreen) && PlayerDataServices::Instance().CanShowAD()) {
        sdk.ShowAd(AdScenes::kScreen, [](bool) {});
    }
}

// Follows the order of the table, not the numbers: with rows 1, 2 and 5, level 2 leads to 5, and 5
// repeats itself. An id missing from the table is kept.
int LevelServices::GetNextLevelId() const {
    const auto& levels = Tables().GetAll<LevelInfoConfig>();
    const auto now = std::ranges::find(levels, NowLevelId(), &LevelInfoConfig::Id);
    if (now == levels.end()) return NowLevelId();
    if (std::next(now) != levels.end()) return std::next(now)->Id;

    // This getter has a side effect: on the last level it records the maximum, and sends the event
    // only when that call returns true.
    if (PlayerDataServices::Instance().SetMaxLevelId(now->Id)) {
        LogInfo("第一次进入最高关卡  发送事件");
        TrackEvent::Event("ArriveLastLevel");
    }
    return now->Id;
}

// Looks up the player's id instead of `CurInfoConfig`, so once a win is booked it gives the pay of
// the next level.
int LevelServices::GetCurLevelGoldReward() {
    return Tables().At<LevelInfoConfig>(NowLevelId()).Coins;
}

int LevelServices::GetLoginFBGoldReward() {
    constexpr int kLevelsWorth = 10;
    return kLevelsWorth * GetCurLevelGoldReward();
}

std::vector<GroupType> LevelServices::GetCurLevelRoleGroup() const {
    std::vector groups{GroupType::One};
    for (const PlayerAIData& side : GetLevelData(NowLevelId()).PlayerAis) groups.push_back(side.GroupType);
    return groups;
}

bool LevelServices::OpenPowerUp() {
    if (!Queue().GetDoState(SkipPowerUp)) return false;
    // The first entry of `LostTips` picks the role to show; the list must not be empty, or `at`
    // throws.
    UIServices::Instance().Open(UiEnum::Panel_PowerUp, {static_cast<RoleType>(CurInfoConfig->LostTips.at(0))});
    return true;
}

// Returns whether the window opened, which lets `EndBattle` fall back to the result window.
bool LevelServices::OnOpenSuperReward() {
    if (!Queue().GetDoState(OpenSuperReward)) return false;
    const int coins = SaturatedProduct(GetCurLevelGoldReward(), PropServices::Instance().PropGoldRate);
    // Both rates multiply the level's pay: 100 coins at a prop rate of 2 and an advert rate of 3
    // give 600. Each step saturates, so the first product cannot overflow into the second.
    const int gold = SaturatedProduct(coins, GameConfigService::Instance().GetADGoldValue(true));
    UIServices::Instance().OpenGoldReward(RewardState::SuperReward, Victory, PropServices::GetGold(gold));
    return true;
}
