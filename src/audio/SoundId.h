#pragma once

/// The rows of the table `SoundConfig` that the game plays.
namespace SoundId {

inline constexpr int kClick = 10000;
inline constexpr int kVictory = 10004;
inline constexpr int kPowerUp = 10007;
inline constexpr int kTowerLost = 10008;
inline constexpr int kFloorChange = 10009;
inline constexpr int kDragStart = 10010;
inline constexpr int kSoldierHit = 10011;
inline constexpr int kLink = 10012;
inline constexpr int kCut = 10013;
inline constexpr int kDefeat = 10014;
inline constexpr int kTowerTaken = 10015;
inline constexpr int kSoldierJoins = 10016;
inline constexpr int kReward = 10017;

}  // namespace SoundId
