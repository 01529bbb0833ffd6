#pragma once

/// The places that offer an advert: the names of the `AdScene` rows. All but the first are rewarded.
namespace AdScenes {

inline constexpr char kScreen[] = "Screen";  ///< The interstitial after a level.
inline constexpr char kStartGame[] = "StartGame";
inline constexpr char kGetItem[] = "GetItem";
inline constexpr char kBuyMap[] = "BuyMap";
inline constexpr char kBuySkin[] = "BuySkin";
inline constexpr char kUpgrades[] = "Upgrades";
inline constexpr char kDoubleVictory[] = "DoubleVictory";
inline constexpr char kResurgence[] = "Resurgence";
inline constexpr char kBuyCoin[] = "BuyCoin";
inline constexpr char kVictorTenfoldGold[] = "VictorTenfoldGold";
inline constexpr char kAchievementDouble[] = "AchievementDouble";
inline constexpr char kSignin[] = "Signin";

}  // namespace AdScenes
