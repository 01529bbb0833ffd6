#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/ports/PlayerMeans.h"
#include "data/PlayerDataKey.h"
#include "data/SavedRecords.h"
#include "data/store/HideLocalData.h"
#include "data/store/LocalData.h"
#include "framework/Singleton.h"

namespace Pellory {
struct ADTaskConfig;
struct SignInConfig;
}  // namespace Pellory

/// The player's saved values and the rules that change them. Each group of operations has its own file in player/.
class PlayerDataServices : public Singleton<PlayerDataServices>, public PlayerMeans {
public:
    /// The positions in `ShowADState`.
    enum Pack { NoAdvertsPack, AutoGoldPack, CombinedPack, PackCount };

    static constexpr int MaxFreeShowAdCount = 10;
    static constexpr int TodayGoldRewardMaxCount = 5;
    static constexpr int kDailyUpgrades = 5;

    PlayerDataServices();

    // Start-up and settings.

    /// Sets right, with a warning for each, the saved values that the game could not run on, and keeps the rest.
    /// Call it once the tables and the save are loaded, before anything else reads them.
    void RepairSave();
    /// True only the first time that an installation asks.
    bool IsNewPlayer();
    void SetNewPlayerTime();
    /// True for a day from the first start.
    bool CheckNewPlayer() const;
    /// Whether `newVersion` is the higher of two versions with equally many parts.
    static bool CheckVersion(const std::string& oldVersion, const std::string& newVersion);
    void InitData();
    /// Brings an old save up to date.
    void VersionData();
    void ResetGameData() {}
    void ChangeShake();
    void ChangeShadow();
    void ChangeFrame(int frame);
    /// True when that is a new highest level.
    bool SetMaxLevelId(int id);
    bool IsLogined() const { return IsLoginAccount.Value() == 1; }
    void SetLoginState() { IsLoginAccount.SetValue(1); }

    // Gold, props and packs. Amounts stop at the largest int.

    /// Raises no event: the caller shows the gain.
    void AddGold(int number);
    /// False, with nothing spent, when there is too little.
    bool UseGold(int number);
    int GoldAtHand() override { return Gold.Value(); }
    void AddProp(int id, int number);
    void UseProp(int id);
    int GetADState(int index) const;
    void SetADState(int index, int value);
    /// False for an owner of a pack without adverts.
    bool CanShowAD() const;
    void RefreshFreeShowAdCount() { FreeShowAdCount.SetValue(MaxFreeShowAdCount); }
    bool CanConsumeFreeAd() const { return FreeShowAdCount.Value() > 0; }
    bool ConsumeFreeAd();
    /// True when the gold pack was bought before, and so no longer pays double.
    bool CanGetDoubleGold(int id) const { return BuyGoldCount.Value().contains(id); }
    int GetStoreGold(int id) const;
    void BuyStoreGold(int id);
    void ResetSuperReward() { SuperReward.SetValue(0); }
    void AddSuperReward(int value);
    int GetSuperReward() const { return SuperReward.Value(); }
    void ResetTodayGoldRewardCount() { TodayGoldRewardCount.SetValue(TodayGoldRewardMaxCount); }
    bool CanGetAdGoldReward() const { return TodayGoldRewardCount.Value() > 0; }
    void UseTodayGoldReward() { TodayGoldRewardCount.SetValue(std::max(TodayGoldRewardCount.Value() - 1, 0)); }

    // Troop levels, and the daily allowance of upgrades for an advert.

    int EnCode(int value) const { return ~value ^ _hideKey; }
    int UnCode(int value) const { return EnCode(value); }
    void InitRoleHideData();
    int GetRoleLevel(RoleType roleType) override;
    /// Raises a troop by `level`, up to the highest troop level.
    void AddRoleLevel(RoleType roleType, int level);
    /// With the skin bonus. The table has a row for it and for the level after it.
    int GetRoleCombineLevel(RoleType roleType);
    void SetAchievementLevel(RoleType roleType, int level);
    /// Gives an allowance to each troop that has none yet.
    void CheckUpgreadesCount();
    void RefreshUpgradesCount();
    void UpgreadesRole(RoleType type);
    bool CanUpgreadesRole(RoleType type) const { return UpgreadesCount.Value().at(type) > 0; }
    /// Moves the offer on to the next troop.
    void RefreshCurUpgradesType();

    // Skins.

    /// Gives each slot that has no records yet its default skin.
    void VersionSkin();
    /// Null, with an error, when there is no such record.
    LocalSkin* FindLocalSkin(SkinType type, int id);
    int GetUseSkin(SkinType type) const { return UseSkin.Value().at(type); }
    void SetUseSkin(SkinType type, int id);
    /// Books a watched advert; true when the skin is now owned.
    bool SetADCount(SkinType type, int id);
    int GetADCount(SkinType type, int id);
    /// True while the skin is locked.
    bool GetSkinHaveAD(SkinType type, int id);
    int GetSkinADTime(SkinType type, int id);
    /// How many clothes are owned besides the default ones.
    int GetRoleSKinNumber();
    std::vector<int> GetNewSkinID(SkinType type);

    // Achievements and tutorials.

    void AddAchievementExp(int exp);
    void SetAchievementLevel(int id);
    int GetAchievementLevel() const { return Achievement.Value().ID; }
    int GetAchievementEXP() const { return Achievement.Value().EXP; }
    void SetAchievementItemState(int id, int state);
    /// Sets or adds to the progress; true when it has reached `target`.
    bool ChangeAchievementItemValue(int id, float value, float target, bool isSet);
    int GetAchievementItemSate(int id) const { return GetAchievementItemMeg(id).GetSate; }
    float GetAchievementItemValue(int id) const { return GetAchievementItemMeg(id).Value; }
    LocalAchievementItem GetAchievementItemMeg(int id) const { return AchievementItems.Value().ValueOr(id, {}); }
    void SetGuideData(GuideType type, unsigned stepCode, bool finish);
    std::optional<LocalGuideData> GetGuideData(GuideType type) const;

    // The sign-in calendar.

    /// Rebuilds `SignInConfigs` and `CurSignInRate`. Past the table's end its last week repeats.
    void GetCurWeekSignInConfigs();
    void SignIn();
    /// Today's row while it is unclaimed; after that tomorrow's, or the last of the week.
    const Pellory::SignInConfig& GetCurSignInConfig() const;
    void GetSignInReward(const Pellory::SignInConfig& config, bool isDouble);
    /// A new day: moves on when the last one was claimed.
    void ResetSignInData();

    // The advert ladder.

    void RefreshAdTaskConfig();
    /// Whether a rung is left today.
    bool CheckHaveADTask() const;
    bool CanGetReward() const;
    void ADTaskComplete(bool complete);
    /// Steps up to the next rung.
    void ChangeAdTask();
    int GetCurAdTaskMultiple() const;
    int GetCurTaskGoldRewardNumber() const;
    int GetCurAdTaskMaxRate() const;
    void ResetAdTaskData();

    LocalDataInt IsClearPrivacy{PlayerDataKey::IsClearPrivacy};
    LocalDataInt IsOpenSpatialBlend{PlayerDataKey::IsOpenSpatialBlend};
    LocalDataInt CurrentVolume{PlayerDataKey::CurrentVolume, 100};
    LocalDataBool IsEffectMute{PlayerDataKey::IsSoundMute};
    LocalDataBool IsBGMMute{PlayerDataKey::IsBGMMute};
    LocalDataBool IsShake{PlayerDataKey::IsShake, true};
    LocalDataBool OpenShadow{PlayerDataKey::OpenShadow};
    HideLocalDataInt CurrentFrame;
    LocalDataString LastLoadDataGameVersion;

    LocalDataInt FirstLoginDay{PlayerDataKey::FirstLoginDay};
    LocalDataInt LastPlayGameDay{PlayerDataKey::LastPlayGameDay};  ///< As yyyymmdd.
    LocalDataInt IsNewDay{PlayerDataKey::IsNewDay, 1};
    LocalDataInt SigninCount{PlayerDataKey::SigninCount};  ///< Days on which the player logged in.
    LocalDataInt IsLoginAccount{PlayerDataKey::IsLoginAccount};
    std::string UserId;  ///< Of the account; not saved.

    LocalDataInt NowLevelId;
    LocalDataInt MaxLevelId;
    LocalDataInt CurLevelUsedProp{PlayerDataKey::CurLevelUsedProp};

    HideLocalDataInt Gold{PlayerDataKey::Gold, 300};
    LocalDataList<LocalProp> HaveProp{PlayerDataKey::Prop};
    LocalDataList<int> ShowADState{PlayerDataKey::ADSstate, std::vector<int>(PackCount)};  ///< 1 for a bought `Pack`.
    LocalDataCus<LocalAutoGold> AutoGold{PlayerDataKey::AutoGold};
    LocalDataBool AutoGoldDue{PlayerDataKey::AutoGoldDue};  ///< A day's gift of the pack waits to be claimed.
    LocalDataDic<int, int> BuyGoldCount{PlayerDataKey::BuyGoldCount};  ///< By `PayConfig` id.
    LocalDataInt FreeShowAdCount{PlayerDataKey::FreeShowAdCount, MaxFreeShowAdCount};
    LocalDataInt TodayGoldRewardCount{PlayerDataKey::TodayGoldRewardCount, TodayGoldRewardMaxCount};
    LocalDataInt SuperReward{PlayerDataKey::SuperReward};  ///< Opened today.

    LocalDataDic<RoleType, LocalRoleData> LocalRoleDatas{PlayerDataKey::RoleDate};
    LocalDataDic<RoleType, int> UpgreadesCount{PlayerDataKey::UpgreadesCount};  ///< Left today.
    LocalDataInt CurUpGradesType{PlayerDataKey::CurUpgradeType};                ///< The `RoleType` to offer next.

    LocalDataDic<SkinType, std::vector<LocalSkin>> RecordSkin{PlayerDataKey::GetSkin};
    LocalDataDic<SkinType, int> UseSkin{PlayerDataKey::UseSkin};

    LocalDataDic<int, LocalAchievementItem> AchievementItems{PlayerDataKey::AchievementItem};
    LocalDataCus<LocalAchievement> Achievement{PlayerDataKey::Achievement};
    LocalDataDic<GuideType, LocalGuideData> allGuideData{PlayerDataKey::GuideData};

    LocalDataCus<::ADTaskSaveData> ADTaskSaveData{PlayerDataKey::ADTaskSaveData};
    LocalDataCus<SignInSaveData> SignInData{PlayerDataKey::SignInId};
    std::vector<const Pellory::SignInConfig*> SignInConfigs;  ///< The current week.
    int CurSignInRate = 0;                                    ///< Today's day of the week, plus 1 once it is claimed.
    bool RefreshSignIn = false;  ///< The calendar has moved on since its screen was filled.

private:
    LocalSkin* SkinRecord(SkinType type, int id);

    LocalDataInt _isNewPlayer{PlayerDataKey::IsNewPlayer, 1};
    LocalDataInt _newPlayerTime{PlayerDataKey::NewPlayerTime};
    engine::OrderedMap<RoleType, int> _roleHideDatas;  ///< The troop levels, scrambled.
    int _hideKey = -1;
    const Pellory::ADTaskConfig* _curTaskConfig = nullptr;
    int _adTaskMaxCount = 0;
};
