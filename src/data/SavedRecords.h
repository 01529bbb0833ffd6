#pragma once

#include <boost/describe/class.hpp>

// The records inside the save. Their field names are part of its format.

/// A troop that has been upgraded.
struct LocalRoleData {
    int ID = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(LocalRoleData, (), (ID, Level))

/// A prop that the player owns.
struct LocalProp {
    int ID = 0;
    int Number = 0;
};
BOOST_DESCRIBE_STRUCT(LocalProp, (), (ID, Number))

/// The pack that gives gold every day.
struct LocalAutoGold {
    bool HaveAutoGold = false;
    int GetAutoGoldTime = 0;  ///< When it was bought.
};
BOOST_DESCRIBE_STRUCT(LocalAutoGold, (), (HaveAutoGold, GetAutoGoldTime))

/// A skin that the player owns or has watched adverts for.
struct LocalSkin {
    int ID = 0;
    bool IsNew = false;  ///< Unlocked and not worn yet.
    int ADCount = 0;
    int ADRecordTime = 0;  ///< When the last advert was watched, or 0.

    /// The `ADCount` of a default skin.
    static constexpr int kOwnedFromStart = 100000;
};
BOOST_DESCRIBE_STRUCT(LocalSkin, (), (ID, IsNew, ADCount, ADRecordTime))

/// How far a tutorial has come.
struct LocalGuideData {
    unsigned StepCode = 0;  ///< Where it resumes.
    bool Finish = false;
};
BOOST_DESCRIBE_STRUCT(LocalGuideData, (), (StepCode, Finish))

/// The progress toward one goal.
struct LocalAchievementItem {
    int GetSate = 0;
    float Value = 0;

    static constexpr int kInProgress = 0;
    static constexpr int kFinished = 1;
    static constexpr int kCollected = 2;
};
BOOST_DESCRIBE_STRUCT(LocalAchievementItem, (), (GetSate, Value))

/// The achievement level, and the experience toward its chest.
struct LocalAchievement {
    int ID = 1001;
    int EXP = 0;
};
BOOST_DESCRIBE_STRUCT(LocalAchievement, (), (ID, EXP))

/// Where the sign-in calendar stands.
struct SignInSaveData {
    int CanSign = 1;  ///< 1 until the day is claimed.
    int SignInId = 1000;
};
BOOST_DESCRIBE_STRUCT(SignInSaveData, (), (CanSign, SignInId))

/// Today's way up the advert ladder.
struct ADTaskSaveData {
    int CurIndex = 0;  ///< The rung.
    int CurRate = 0;   ///< Adverts watched.
};
BOOST_DESCRIBE_STRUCT(ADTaskSaveData, (), (CurIndex, CurRate))
