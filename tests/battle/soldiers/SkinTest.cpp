/*
 * Covers how skins are earned through adverts, what they add to a troop, and who or what wears
 * them. Unlock goes through the same counter as a watched advert, and wearing is a separate step:
 * SetUseSkin puts a skin on and, called again, takes it off. The outcome is read from the skin
 * services, from the parts hanging on the scene's objects and from the names that ClothesOf
 * returns for a side and troop.
 */
#include "battle/support/BattleTest.h"
#include "framework/scene/Define.h"
#include "meta/skins/SkinServices.h"

using namespace engine;
using namespace testing;
using enum GroupType;
using SkinType::Clothes;

namespace {

class Skin : public BattleTest {
protected:
    static constexpr int kKnight = 101, kViking = 102, kDesert = 202;

    static SkinServices& Skins() { return SkinServices::Instance(); }
    // SetADCount returns true for the advert that completes the skin, the third here, so the loop
    // ends there.
    static void Unlock(SkinType slot, int id) {
        while (!Skins().SetADCount(slot, id)) continue;
    }
    static std::string ClothesOf(GroupType group, RoleType troop) {
        return Battle().GetRoleSkinMeg(group, troop).at(Clothes);
    }
};

TEST_F(Skin, TakesThreeAdvertsWithAWaitThatOutlivesARestart) {
    Load({{One}, {Two}});
    EXPECT_EQ(Skins().GetSkinHaveTime(Clothes, kKnight), 0);
    EXPECT_FALSE(Skins().SetADCount(Clothes, kKnight));
    EXPECT_FALSE(Skins().SetADCount(Clothes, kKnight));
    // Load begins a new run, so only what has been saved by now can carry the two adverts and the
    // wait across.
    DataSaveHelper::SaveData();
    Host.SkipTime(std::chrono::seconds(20));

    Load({{One}, {Two}});
    // The wait is a minute, of which 20 seconds were skipped. It is only reported here: the third
    // advert counts although 40 seconds remain.
    EXPECT_NEAR(Skins().GetSkinHaveTime(Clothes, kKnight), 40, 1);
    EXPECT_EQ(Skins().GetSkinAddition(RoleType::Cavalry), 0);
    EXPECT_TRUE(Skins().SetADCount(Clothes, kKnight));
    EXPECT_TRUE(Skins().IsNewSkin(Clothes, kKnight));
    EXPECT_EQ(Ports.Achievements[AchievementType::GetSkin], 1);
    EXPECT_THAT(Skins().GetRoleSkinNumber(), FieldsAre(1, 2));
}

TEST_F(Skin, EveryOwnedOneStrengthensItsTroop) {
    Play({{.Side = One, .Troop = RoleType::Cavalry}, {Two}, {One}});
    Unlock(Clothes, kKnight);
    Unlock(Clothes, kViking);
    // A soldier is worth 10, so the two skins together add 50 to the cavalry though neither has
    // been put on; the infantry of tower 3 gains nothing.
    EXPECT_EQ(Tower(1).FightValue(), 60);
    EXPECT_EQ(Tower(3).FightValue(), 10);
}

TEST_F(Skin, DressesEveryTroopUntilItIsChosenAgain) {
    Play({{.Side = One, .Troop = RoleType::Cavalry}, {Two}});
    const GameObject& showpiece = Skins().RoleOBJ();
    Unlock(Clothes, kKnight);
    // The result tells whether the call took the skin off: false here, where it is put on, and
    // true for the second call.
    EXPECT_FALSE(Skins().SetUseSkin(Clothes, kKnight));
    EXPECT_FALSE(Skins().HaveNewSkin(Clothes));
    EXPECT_TRUE(showpiece.FindChild("clothes_knight@Role"));
    // Still three parts, so the new clothes have replaced the old ones.
    EXPECT_EQ(showpiece.ChildCount(), 3);
    EXPECT_TRUE(Send(1, 2, 10).Owner().FindChild("clothes_knight_gpu@Role"));
    EXPECT_EQ(ClothesOf(Two, RoleType::Cavalry), "clothes_infantry");

    EXPECT_TRUE(Skins().SetUseSkin(Clothes, kKnight));
    EXPECT_EQ(ClothesOf(One, RoleType::Cavalry), "clothes_cavalry");
    EXPECT_EQ(ClothesOf(One, RoleType::Pikeman), "clothes_pikeman");
}

TEST_F(Skin, AnOpponentWearsTheCatalogueEntryThatHeDrew) {
    // The pikeman's and cavalry's own clothes weigh 9 each and the knight's only 1, yet every
    // troop of the opponent must come out as a knight, so those two entries may not take part in
    // the draw.
    Content.SetTable("SkinConfig", R"(
        Id,  SkinType, ModelID,          GetWeight, ABName, Enhance
        0,   1,        clothes_infantry, 0,         Role,   0|0
        1,   0,        shield_round,     1,         Role,   0|0
        2,   2,        sword,            1,         Role,   0|0
        3,   1,        clothes_pikeman,  9,         Role,   0|0
        4,   4,        lance,            1,         Role,   0|0
        5,   1,        clothes_cavalry,  9,         Role,   0|0
        6,   5,        horse,            1,         Role,   0|0
        7,   6,        sabre,            1,         Role,   0|0
        101, 1,        clothes_knight,   1,         Role,   0|0
        201, 3,        map_meadow,       1,         Map,    0|0)");
    Load({{One}, {Two}});
    for (const RoleType troop : kTroopTypes) EXPECT_EQ(ClothesOf(Two, troop), "clothes_knight");
    EXPECT_EQ(ClothesOf(Five, RoleType::Pikeman), "clothes_infantry") << "a side that the table does not know";
}

TEST_F(Skin, AMapShowsItsSceneryAndHidesTheOther) {
    Load({{One}, {Two}});
    BuildServices::Instance().InitData();
    Unlock(SkinType::Map, kDesert);
    const GameObject& maps = Pellory::Define::Maps();
    // Each call switches over, so the scenery goes on, off and on again. The count of two shows
    // that a hidden map is kept and not loaded a second time.
    for (const bool isDesert : {true, false, true}) {
        Skins().SetUseSkin(SkinType::Map, kDesert);
        ASSERT_EQ(maps.ChildCount(), 2);
        EXPECT_EQ(maps.FindChild("map_desert@Map")->IsActiveSelf(), isDesert);
        EXPECT_EQ(maps.FindChild("map_meadow@Map")->IsActiveSelf(), !isDesert);
    }
}

}  // namespace
