#pragma once

#include <memory>
#include <vector>

#include "config/levels/LevelConfigCategory.h"
#include "config/ports/CurrentLevel.h"
#include "config/tables/LevelInfoConfig.h"
#include "framework/Singleton.h"

/// Chooses the level, builds it, decides when its battle is over, books the result and moves on to the next one.
class LevelServices : public Singleton<LevelServices>, public CurrentLevel {
public:
    LevelServices();

    /// Makes the stored level the current one. Booking a win moves the stored level on, but not the current one.
    void SetLevelData();
    /// Builds the current level; on the floor that is already there when `isResetGame`.
    void DoStartLevel(bool isResetGame);
    /// The end test, after every capture: lost without a tower, won with all of them. A battle ends only once.
    void CheckLevelRate();
    /// Whether the battle that was built last has been won or lost.
    bool IsDecided() const { return _isDecided; }
    /// Books the battle. A win pays `addGold`, or when that is 0 the level's coins, times the gold prop's factor.
    void LevelComplete(bool victory, int addGold);
    /// Books a win whose window still waits for the player as its plain way out would, so that a pause or a quit
    /// saves it. That way out then books nothing twice: it only offers the interstitial.
    void BookWaitingWin();

    /// The last level follows itself.
    int GetNextLevelId() const;
    const Pellory::LevelInfoConfig& CurrentLevelRow() override { return *CurInfoConfig; }
    int GetCurLevelGoldReward() override;
    int GetLoginFBGoldReward();
    /// The player's group and the computer groups of the stored level's layout.
    std::vector<GroupType> GetCurLevelRoleGroup() const;
    const LevelConfig& GetLevelData(int levelConfigId) const { return LevelConfigCategory->GetData(levelConfigId); }

    /// Actions of the return queue: each opens its window and answers true if it is armed.
    bool OpenPowerUp();
    bool OnOpenSuperReward();

    const Pellory::LevelInfoConfig* CurInfoConfig = nullptr;
    const LevelConfig* CurLevelConfig = nullptr;
    std::shared_ptr<::LevelConfigCategory> LevelConfigCategory;
    /// What the last end test found: that the player still held a tower. False from the start of a battle until then.
    bool Victory = true;
    bool OnlyJustPlayAd = false;  ///< Spares the player the interstitial after this battle.

private:
    void EndBattle();
    void GetCanOpenSuperReward() const;
    bool IsSuperRewardDue() const;
    void Book(bool victory, int addGold);
    void BookWin(int gold);
    void OfferInterstitial() const;

    enum class WinBooking { None, Waiting, BookedEarly };

    bool _isDecided = false;
    WinBooking _win = WinBooking::None;
};
