/*
 * Checks how table text becomes rows, and what the lookups built on those rows answer. Tests
 * replace a table first and call Start afterwards, since that is when it is read. The row tests
 * need no game and fill a row from its cells directly.
 */
#include "config/tables/AwardConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "config/tables/PropConfig.h"
#include "config/tables/Sheet.h"
#include "fixtures/DataTest.h"

using namespace Pellory;
using namespace testing;

namespace {

using ConfigTables = DataTest;

TEST_F(ConfigTables, KeepTheDesignersOrderAndTellAMissingRowFromAMissingTable) {
    Content.SetTable("LevelInfoConfig", "Id,Coins \n 10003,30 \n 10001,10");
    Start();
    EXPECT_THAT(Tables().GetAll<LevelInfoConfig>(),
                ElementsAre(Field(&IConfig::Id, 10003), Field(&IConfig::Id, 10001)));
    EXPECT_EQ(Tables().Get<LevelInfoConfig>(10001)->Coins, 10);
    EXPECT_EQ(Tables().Get<LevelInfoConfig>(10002), nullptr);

    // After a restart without Start no table is loaded. TryGet then answers null and Get throws,
    // whereas a missing row in a loaded table gives null from Get as well.
    Restart();
    EXPECT_EQ(Tables().TryGet<LevelInfoConfig>(10001), nullptr);
    EXPECT_THAT([] { Tables().Get<LevelInfoConfig>(10001); },
                ThrowsMessage<std::exception>(StrEq("ConfigComponent not found key: Pellory::LevelInfoConfig")));
}

TEST(ConfigRow, ReadsWritesAndClonesItsCells) {
    LevelInfoConfig level;
    level.DeSerialize({"7", "", "9", "1||3", "", "50"});
    EXPECT_FALSE(level.IsEmpty);
    // An empty number cell reads as 0, also inside a list, so 1||3 is written back as 1|0|3. The
    // row stops after six cells, and the rest keep their defaults.
    EXPECT_EQ(level.CopyValueToExcel(), "7\t0\t9\t1|0|3\t\t50\t\t\t\t7");
    EXPECT_EQ(level.Clone()->CopyValueToExcel(), level.CopyValueToExcel());

    PlayerRolePropertyConfig troops;
    troops.DeSerialize({"1", "1", "0.5", "2", "1.5", "3", "2.5", "80"});
    EXPECT_THAT(troops.ValuesOf(RoleType::Cavalry), ElementsAre(2.5f));
    EXPECT_EQ(troops.UpgradeCoins, 80);

    LanguageConfig text;
    // The cell holds a backslash and an n, which reading turns into a real line break.
    text.DeSerialize({"1", "", "", "two\\nlines"});
    EXPECT_EQ(text.English, "two\nlines");
}

TEST_F(ConfigTables, ARewardIsItsGoldAndItsWholePairs) {
    // Gold becomes item 200 with its fraction cut off, so 150.9 gives 150. The unpaired 103 is
    // dropped. In row 3 the gold and the 200|5 merge into one entry, which stops at INT_MAX.
    Content.SetTable("AwardConfig", "Id,Gold,PropID \n 1,150.9 \n 2,0,101|2|102|5|103 \n 3,1e12,200|5");
    Start();
    const AwardConfigCategory& awards = AwardConfigCategory::Instance();
    EXPECT_EQ(awards.GetMainAward(1), (ItemAmounts{{200, 150}}));
    EXPECT_EQ(awards.GetMainAward(2), (ItemAmounts{{101, 2}, {102, 5}}));
    EXPECT_EQ(awards.GetMainAward(3), (ItemAmounts{{200, INT_MAX}}));
    EXPECT_TRUE(awards.GetMainAward(4).empty());
    EXPECT_THAT(PropConfigCategory::Instance().GetPorps(),
                AllOf(SizeIs(8), Each(Field(&IConfig::Id, Ne(kGoldItemId)))));
}

TEST_F(ConfigTables, AnUpgradeNeedsItsPriceAndALevelBelowTheBound) {
    using Troops = PlayerRolePropertyConfigCategory;
    Player().Gold.SetValue(199);
    EXPECT_FALSE(Troops::CheckCanUpGrade());
    Player().Gold.SetValue(200);
    EXPECT_TRUE(Troops::CheckCanUpGrade());

    Player().Gold.SetValue(100'000);
    // From level 1 this leads to 8, where an upgrade is still possible. One more level closes it,
    // however much gold there is.
    for (RoleType troop : kTroopTypes) Player().AddRoleLevel(troop, 7);
    EXPECT_TRUE(Troops::CheckCanUpGrade());
    for (RoleType troop : kTroopTypes) Player().AddRoleLevel(troop, 1);
    EXPECT_FALSE(Troops::CheckCanUpGrade());
}

}  // namespace
