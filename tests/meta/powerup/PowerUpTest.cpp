/*
 * Buys troop levels in the upgrade window and checks the price, the gold, the level shown and the
 * level saved. Each test first fixes the chance of the offer of extra levels, since a random offer
 * would get in the way of the taps that follow. The fixture reads the cards by troop, and a
 * restart at the end shows what was really stored.
 */
#include "game/GameCheats.h"
#include "meta/MainScreenTest.h"
#include "meta/skins/SkinServices.h"

using namespace testing;

namespace {

// A card's place in the list is the troop's enum value, so the path depends on the two staying in
// step.
std::string Card(RoleType troop, const std::string& control) {
    return fmt::format("Panel_PowerUp/List_Soldiers/{}/{}", static_cast<int>(troop), control);
}

/// By the small rules level N costs 100 times N, gold buys levels up to 9, and an advert for gold pays 200.
class PowerUp : public MainScreenTest {
protected:
    /// The first level's chance in percent that a paid level is followed by the offer of three more.
    void SetOfferChance(int percent) {
        // The last column joins the chance and the number of levels. A percent of 100 gives
        // "100|3", an offer that is sure to come, and -1 gives "-1|3", a chance that is never met.
        // The table has to be set before Start, which mounts the content.
        Content.SetTable("LevelInfoConfig", fmt::format(R"(
            Id,    LevelIndex, LevelConfigId, HaveGroup, GroupLevel, Coins, LostTips, Upgrades
            10001, 1,          10001,         0|2|3,     1|1|1,      100,   0|1,      {}|3)",
                                                        percent));
    }
    void Open() {
        Press("Panel_Main/Btn_PowerUp");
        AwaitWindow(UiEnum::Panel_PowerUp);
    }
    static bool IsRecommended(RoleType troop) { return IsRed(Card(troop, "Btn_PowerUp"), "HintType"); }
    static int Level(RoleType troop) { return Player().GetRoleLevel(troop); }
};

TEST_F(PowerUp, SpendsGoldOnALevelAndOffersAnAdvertsGoldWhenThereIsTooLittle) {
    SetOfferChance(-1);
    Start();
    Open();
    // The troop starts at level 1, and the price is that of the level to be bought: 2 x 100 = 200.
    EXPECT_EQ(TextOf(Card(RoleType::Infantry, "Btn_PowerUp")), "200");
    EXPECT_TRUE(IsRecommended(RoleType::Infantry));

    Press(Card(RoleType::Infantry, "Btn_PowerUp"));
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(TextOf(Card(RoleType::Infantry, "List_Level/0")), "2");
    EXPECT_EQ(TextOf(Card(RoleType::Infantry, "Btn_PowerUp")), "300");
    // With 100 gold left, neither the infantry's 300 nor the cavalry's 200 can be paid, so neither
    // card is recommended.
    EXPECT_FALSE(IsRecommended(RoleType::Infantry) || IsRecommended(RoleType::Cavalry));

    // This tap cannot be paid for, so it must change neither gold nor level and lead to the advert
    // instead.
    Press(Card(RoleType::Infantry, "Btn_PowerUp"));
    EXPECT_TRUE(Shows(100027));
    AwaitWindow(UiEnum::Panel_GoldReward);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Level(RoleType::Infantry), 2);
    Press("Panel_GoldReward/Btn_AdGetReward");
    WatchAdvert();
    // The advert's 200 joins the 100 left over. That covers the cavalry's 200, so its card is
    // recommended again.
    Await("the gold", [] { return Gold() == 300; });
    EXPECT_TRUE(IsRecommended(RoleType::Cavalry));

    Press(Card(RoleType::Infantry, "Btn_PowerUp"));
    EXPECT_EQ(Gold(), 0);
    Press("Panel_PowerUp/Btn_Close");
    Settle();
    QuitAndStart();
    EXPECT_EQ(Level(RoleType::Infantry), 3);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(PowerUp, ChargesThePriceItShowsForTheTroopsOwnLevelUpToTheBound) {
    SetOfferChance(-1);
    Start();
    GameCheats::AddGold(1000);
    for (int advert = 0; advert < 3; ++advert) SkinServices::Instance().SetADCount(SkinType::Clothes, 101);
    Player().AddRoleLevel(RoleType::Cavalry, 7);
    Open();
    // The card adds a bonus of 2 to the troop's own level, 1 + 7 = 8, and shows 10. The price
    // follows the own level alone: level 9 costs 900, where the shown level would make it 1100.
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "List_Level/0")), "10");
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "List_Level/1")), "(+2)");
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "Btn_PowerUp")), "900");

    Press(Card(RoleType::Cavalry, "Btn_PowerUp"));
    EXPECT_EQ(Gold(), 1300 - 900);
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "List_Level/0")), "11");
    // The own level is now 9, the highest that gold buys, so the price falls to 0 and the texts
    // for a next level are empty.
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "Btn_PowerUp")), "0");
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "List_Level/2")), "");
    EXPECT_EQ(TextOf(Card(RoleType::Cavalry, "List_Power/1")), "");

    // At the bound a tap must neither take gold nor bring up the advert offer that a lack of gold
    // would.
    Press(Card(RoleType::Cavalry, "Btn_PowerUp"));
    Game.Wait(1);
    EXPECT_EQ(Gold(), 400);
    EXPECT_FALSE(IsOpen(UiEnum::Panel_GoldReward));
    QuitAndStart();
    EXPECT_EQ(Level(RoleType::Cavalry), 9);
    EXPECT_EQ(Gold(), 400);
}

TEST_F(PowerUp, OffersMoreLevelsForAnAdvertToTheTroopWhoseTurnItIs) {
    SetOfferChance(100);
    Start();
    GameCheats::AddGold(2000);
    Open();
    Press(Card(RoleType::Infantry, "Btn_PowerUp"));
    AwaitWindow(UiEnum::Panel_Upgrades);
    EXPECT_EQ(TextOf("Panel_Upgrades/Text_UpgradesLv"), "Lv+3");
    DoubleTap("Panel_Upgrades/Btn_AdGetReward");
    WatchAdvert();
    Await("the offer to close", [] { return !IsOpen(UiEnum::Panel_Upgrades); });
    // The three levels count from the level before the purchase, so the one just paid for is among
    // them: 1 + 3 = 4, not 2 + 3 = 5.
    EXPECT_EQ(Level(RoleType::Infantry), 1 + 3);
    EXPECT_EQ(TextOf(Card(RoleType::Infantry, "List_Level/0")), "4");

    // Even at a chance of 100 the infantry gets no second offer in a row. The turn has passed to
    // the cavalry, whose next purchase brings it.
    Press(Card(RoleType::Infantry, "Btn_PowerUp"));
    Game.Wait(1);
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Upgrades));
    Press(Card(RoleType::Cavalry, "Btn_PowerUp"));
    AwaitWindow(UiEnum::Panel_Upgrades);
    Press("Panel_Upgrades/Btn_Close");
    Await("the offer to close", [] { return !IsOpen(UiEnum::Panel_Upgrades); });

    QuitAndStart();
    // Level 4 from the offer plus one bought makes 5. The cavalry's offer was closed, so it keeps
    // just the level it paid for.
    EXPECT_EQ(Level(RoleType::Infantry), 5);
    EXPECT_EQ(Level(RoleType::Cavalry), 2);
    // The infantry paid 200 for level 2 and 500 for level 5, the cavalry 200 for level 2, and the
    // levels from the advert cost nothing: 1400 is left.
    EXPECT_EQ(Gold(), 2300 - 200 - 500 - 200);
}

}  // namespace
