/*
 * Gives each saved value of PlayerDataServices and its neighbours a short numeric string to be
 * stored under. The strings must stay distinct, since two values under one key would overwrite
 * each other. The C++ names may differ from the members that use them, so follow the constant, not
 * the name, to find a value's owner.
 */
#pragma once

/// Every key of the save. Players' files hold these, so a key never changes and is never given a new meaning.
struct PlayerDataKey {
    static constexpr const char* IsNewPlayer = "100";
    static constexpr const char* SystemLanguage = "101";
    static constexpr const char* IntHideKey = "102";
    static constexpr const char* IsOpenSpatialBlend = "103";
    static constexpr const char* CurrentVolume = "104";
    // Backs IsEffectMute, which covers effects only; music has its own flag under the next key.
    static constexpr const char* IsSoundMute = "105";
    static constexpr const char* IsBGMMute = "106";
    static constexpr const char* FirstLoginDay = "108";
    // RepairSave resets this to its default when it lies outside 0 to 21000101.
    static constexpr const char* LastPlayGameDay = "109";
    static constexpr const char* LastLoadDataGameVersion = "110";
    static constexpr const char* CurrentFrame = "111";
    static constexpr const char* OnCustomRestoreIds = "112";
    static constexpr const char* PurchasingHis = "113";
    static constexpr const char* GrantedOrderIds = "114";

    static constexpr const char* PelloryUserId = "150";
    static constexpr const char* InstallTime = "151";
    static constexpr const char* LoginDayCount = "152";
    static constexpr const char* LoginTimeCount = "153";
    static constexpr const char* LastLoginDay = "154";
    static constexpr const char* TotalPlayedTime = "155";
    static constexpr const char* TopupIds = "156";
    static constexpr const char* PelloryCustomEventHis = "157";

    static constexpr const char* NowLevelId = "201";

    static constexpr const char* RoleDate = "400";
    static constexpr const char* GuideData = "401";
    // A list indexed by the Pack enum, so the order of Pack is part of the save format too.
    static constexpr const char* ADSstate = "402";
    static constexpr const char* AutoGold = "403";
    // Holds RecordSkin, which also has entries for skins that are still locked but have adverts
    // counted.
    static constexpr const char* GetSkin = "404";
    // One worn skin id for each slot, checked against the records under the key above.
    static constexpr const char* UseSkin = "405";
    static constexpr const char* SkinGold = "406";
    static constexpr const char* SuperReward = "407";
    static constexpr const char* Prop = "408";
    static constexpr const char* AchievementItem = "409";
    static constexpr const char* Achievement = "410";

    static constexpr const char* TodayGoldRewardCount = "800";
    static constexpr const char* CurLevel = "801";
    static constexpr const char* Gold = "802";
    static constexpr const char* IsShake = "803";
    static constexpr const char* UpgreadesCount = "804";
    // Stores a RoleType as a plain int, so renumbering that enum would change what old saves mean.
    static constexpr const char* CurUpgradeType = "805";
    static constexpr const char* NewPlayerTime = "806";
    static constexpr const char* ADTaskSaveData = "808";
    // The mere presence of an id here ends the doubled first purchase, whatever its count.
    static constexpr const char* BuyGoldCount = "809";
    static constexpr const char* IsLoginAccount = "810";
    static constexpr const char* MaxLevelId = "811";
    static constexpr const char* IsNewDay = "812";
    static constexpr const char* PelloryUserData = "813";
    // Holds the whole SignInSaveData record, the claim flag as well as the id.
    static constexpr const char* SignInId = "814";
    static constexpr const char* OpenShadow = "815";
    static constexpr const char* SigninCount = "816";
    static constexpr const char* CurLevelUsedProp = "817";
    static constexpr const char* IsClearPrivacy = "818";
    static constexpr const char* FreeShowAdCount = "819";
    static constexpr const char* AutoGoldDue = "820";
};
