#pragma once

#include "engine/core/Enums.h"

/// The windows. Each shows the component of its name; the class of `Panel_Name` is `UINameController`.
enum class UiEnum {
    Panel_Achievement,
    Panel_Battle,
    Panel_BestGrade,
    Panel_Pause,
    Panel_PropMeg,
    Panel_Victor,
    Panel_GoldReward,
    Panel_Main,
    Panel_MainTowerTitle,
    Panel_PowerUp,
    Panel_Setting,
    Panel_Shop,
    Panel_SignIn,
    Panel_SkinAdd,
    Panel_SkinShop,
    Panel_Upgrades,
    Panel_Privacy,
    Panel_Crash,
    Panel_Evaluate,
    Panel_Finger,
    Panel_FlyItem,
    Panel_Guide,
    Panel_HandBook,
    Panel_Loading,
    Panel_LoadingMask,
    Panel_RateUs,
    Panel_SetLevel,
    Panel_WinMeg,
};
BOOST_DESCRIBE_ENUM(UiEnum, Panel_Achievement, Panel_Battle, Panel_BestGrade, Panel_Pause, Panel_PropMeg, Panel_Victor,
                    Panel_GoldReward, Panel_Main, Panel_MainTowerTitle, Panel_PowerUp, Panel_Setting, Panel_Shop,
                    Panel_SignIn, Panel_SkinAdd, Panel_SkinShop, Panel_Upgrades, Panel_Privacy, Panel_Crash,
                    Panel_Evaluate, Panel_Finger, Panel_FlyItem, Panel_Guide, Panel_HandBook, Panel_Loading,
                    Panel_LoadingMask, Panel_RateUs, Panel_SetLevel, Panel_WinMeg)

/// A window's sorting order.
enum class UiLayer {
    Lowest = 0,
    Low = 20,
    GuideSpecial = 25,
    InfoPanel = 30,
    Middle = 40,
    MiddleHigh = 50,
    High = 60,
    Highest = 100,
};

enum class UiPackageEnum { Null, Achievement, Battle, Main, Privacy, Public };
BOOST_DESCRIBE_ENUM(UiPackageEnum, Null, Achievement, Battle, Main, Privacy, Public)

/// What the reward popup is opened for. The numbers are the pages of its layout.
enum class RewardState {
    AdvertGold = 0,
    SuperReward = 1,
    AutoGold = 2,
    AdvertTask = 3,
    AchievementAward = 5,
    SignIn = 6,
    AchievementPreview = 7,
};

/// Why the prop window is open. The numbers are the pages of its layout.
enum class PropMegState { Gained, Use };

namespace BaseClass {

/// How a window without a transition "UiInTrans" comes and goes.
enum class WindowAnimationType { None, Scale, Dealy };

}  // namespace BaseClass
