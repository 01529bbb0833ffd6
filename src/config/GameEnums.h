#pragma once

#include "engine/core/Enums.h"

// The words that the whole game shares. Their numbers stand in tables and save files.

/// Whose a tower or soldier is: `Zero` is neutral, `One` the player, the rest are computer sides.
enum class GroupType { Zero, One, Two, Three, Four, Five, Six };
BOOST_DESCRIBE_ENUM(GroupType, Zero, One, Two, Three, Four, Five, Six)

/// A troop type.
enum class RoleType { N = -1, Infantry, Cavalry, Pikeman };
BOOST_DESCRIBE_ENUM(RoleType, N, Infantry, Cavalry, Pikeman)

inline constexpr RoleType kTroopTypes[] = {RoleType::Infantry, RoleType::Cavalry, RoleType::Pikeman};

/// The fight values of a troop.
enum class PropertyType { Attack = 1, Defense, Health };
BOOST_DESCRIBE_ENUM(PropertyType, Attack, Defense, Health)

enum class TowerGainType { Normal, Attack, Defence };
BOOST_DESCRIBE_ENUM(TowerGainType, Normal, Attack, Defence)

/// Which way soldiers walk on a path; `Subtend` is both ways.
enum class PathDirType { N, AtoB, BtoA, Subtend };
BOOST_DESCRIBE_ENUM(PathDirType, N, AtoB, BtoA, Subtend)

/// What a path partner is to a tower.
enum class PathFunctionType { N, Attack, BeAttack, Aid, BeAid };
BOOST_DESCRIBE_ENUM(PathFunctionType, N, Attack, BeAttack, Aid, BeAid)

enum class PropType {
    N = -1,
    Freeze,
    SlowDown,
    Award,
    Invincible,
    SoldierTime,
    SoldierFighting,
    BuildOneToA,
    BuildOneToD
};
BOOST_DESCRIBE_ENUM(PropType, N, Freeze, SlowDown, Award, Invincible, SoldierTime, SoldierFighting, BuildOneToA,
                    BuildOneToD)

/// A view. `BattleModel_0` is the top-down battle view and `BattleModel_1` the slanted one.
enum class CameraType { Main, Battle, SkinShop, BattleModel_0, BattleModel_1, MainToBattleModel_0 };
BOOST_DESCRIBE_ENUM(CameraType, Main, Battle, SkinShop, BattleModel_0, BattleModel_1, MainToBattleModel_0)

/// The scene state; `N` while the camera moves between views.
enum class GameType { N = -1, Main = 0, Battle = 2 };
BOOST_DESCRIBE_ENUM(GameType, N, Main, Battle)

/// A slot that wears one skin.
enum class SkinType { N = -1, Shield, Clothes, Weapon, Map, Lance, Horse, OnHorseWeapon };
BOOST_DESCRIBE_ENUM(SkinType, N, Shield, Clothes, Weapon, Map, Lance, Horse, OnHorseWeapon)

/// A tutorial.
enum class GuideType {
    Null,
    FirstGame,
    TwoGame,
    Intensify,
    UnitMeg,
    GetSkin,
    Evaluate,
    FirstAdTaskReward,
    Firstfailure,
    UseCamera,
    SignIn,
    UseProp,
    UseAchievement
};
BOOST_DESCRIBE_ENUM(GuideType, Null, FirstGame, TwoGame, Intensify, UnitMeg, GetSkin, Evaluate, FirstAdTaskReward,
                    Firstfailure, UseCamera, SignIn, UseProp, UseAchievement)

/// The shape of the hole with which a tutorial frames a control.
enum class MaskType { Circle, Box };
BOOST_DESCRIBE_ENUM(MaskType, Circle, Box)

enum class AchievementType {
    N = -1,
    InfantryLevel,
    CavalryLevel,
    PikemanLevel,
    GetGold = 30,
    GetSkin,
    UseGold = 70,
    UseProp,
    FailCount = 400,
    LogDay
};
BOOST_DESCRIBE_ENUM(AchievementType, N, InfantryLevel, CavalryLevel, PikemanLevel, GetGold, GetSkin, UseGold, UseProp,
                    FailCount, LogDay)

/// What may wait for the return to the main screen, in the order in which it is shown.
enum class BackMainPriorityType { N = -1, IDFA, ShowAutoGold, Flyitem, OpenSuperReward, Guide, SkipPowerUp, CheckIDFA };
BOOST_DESCRIBE_ENUM(BackMainPriorityType, N, IDFA, ShowAutoGold, Flyitem, OpenSuperReward, Guide, SkipPowerUp,
                    CheckIDFA)

/// The buttons in the main screen's top left corner.
enum class LeftUpBtnsType { Setting, SignIn, Achievement };
BOOST_DESCRIBE_ENUM(LeftUpBtnsType, Setting, SignIn, Achievement)
