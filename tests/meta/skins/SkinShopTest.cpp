/*
 * Unlocks, equips and wears skins, checking both the shop's item states and what is then shown in
 * the scene. Items are addressed by widget path, and their state is read from the page of a
 * controller. Host.SkipTime moves the clock past the waits between adverts, and restarts check
 * that progress, choice and gold were saved. Two tests go on into a battle to see the equipped
 * clothes and map there.
 */
#include "battle/camera/CameraController.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "framework/scene/Define.h"
#include "meta/MainScreenTest.h"
#include "meta/skins/SkinServices.h"

using namespace engine;
using namespace testing;

namespace {

const std::string kUniform = "Panel_SkinShop/ContentItem_0/0";
const std::string kKnight = "Panel_SkinShop/ContentItem_0/1";
const std::string kViking = "Panel_SkinShop/ContentItem_0/2";
const std::string kMeadow = "Panel_SkinShop/ContentItem_1/0";
const std::string kDesert = "Panel_SkinShop/ContentItem_1/1";
const std::string kClothesTab = "Panel_SkinShop/ContentSelect/0";
const std::string kMapTab = "Panel_SkinShop/ContentSelect/1";

// The values are compared with the page numbers of the ItemState controller, so their order must
// match its pages.
enum ItemState { Locked, Owned, Equipped, Waiting };

/// Clothes take three adverts a minute apart and a map takes one. Each advert pays 200 gold.
class SkinShop : public MainScreenTest {
protected:
    static int StateOf(const std::string& item) {
        return playtest::FindWidget(item)->As<Container>().GetController("ItemState").Page();
    }

    static std::vector<std::string> ShownChildren(const GameObject& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) {
            if (child->IsActiveSelf()) names.push_back(child->Name);
        }
        return names;
    }

    void Enter() {
        Press("Panel_Main/Btn_Clothes");
        AwaitWindow(UiEnum::Panel_SkinShop);
        // Opening the shop sets the camera moving, and the tests go on when that change is over.
        Await("the camera", [] { return !CameraController::Instance().OnChange; });
    }

    void Leave() {
        Press("Panel_SkinShop/Btn_Close");
        Settle();
    }

    void WatchFor(const std::string& item) {
        // The double tap is deliberate: it must count as one advert, or the counts and the gold in
        // the tests would be off.
        DoubleTap(item + "/Btn_AD");
        WatchAdvert();
    }

    void Unlock(const std::string& clothes) {
        for (int advert = 0; advert < 3; ++advert) {
            // Each further advert needs the minute since the last one to be over. Before the first
            // the skip makes no difference.
            Host.SkipTime(std::chrono::minutes(1));
            WatchFor(clothes);
        }
    }
};

TEST_F(SkinShop, UnlocksClothesOverTwoWaitsThatOutliveARestart) {
    Start();
    Enter();
    EXPECT_EQ(TextOf(kKnight + "/Btn_AD"), "(0/3)");
    EXPECT_EQ(TextOf(kKnight + "/Text_GoldReward"), "+200");
    WatchFor(kKnight);
    EXPECT_EQ(StateOf(kKnight), Waiting);
    EXPECT_EQ(StateOf(kViking), Locked);
    // The clock may already have ticked once between the advert and this look.
    EXPECT_THAT(TextOf(kKnight + "/Text_Time"), AnyOf("00:01:00", "00:00:59"));
    // Pressing an item that still waits must not equip it, so the uniform stays on.
    Press(kKnight);
    EXPECT_EQ(StateOf(kUniform), Equipped);

    QuitAndStart();
    Enter();
    EXPECT_EQ(StateOf(kKnight), Waiting);
    Host.SkipTime(std::chrono::seconds(30));
    Game.Wait(1.1);
    // Compares as text, which works because the fixed width puts the times in order. The half
    // minute skipped after the restart must have come off the wait.
    EXPECT_THAT(TextOf(kKnight + "/Text_Time"), AllOf(Gt("00:00:10"), Lt("00:00:30")));
    // After each wait the item is locked again with its count kept, ready for the next advert. The
    // third advert, in the second round, unlocks it.
    for (const char* count : {"(1/3)", "(2/3)"}) {
        Host.SkipTime(std::chrono::minutes(1));
        Await(
            "the end of the wait", [] { return StateOf(kKnight) == Locked; }, 2);
        EXPECT_EQ(TextOf(kKnight + "/Btn_AD"), count);
        WatchFor(kKnight);
    }
    EXPECT_TRUE(IsRed(kClothesTab, "HintState"));
    Leave();

    QuitAndStart();
    Enter();
    // Three adverts at 200 gold on the starting 300.
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(StateOf(kKnight), Owned);
    EXPECT_TRUE(IsRed(kKnight, "HintState"));
    Press(kKnight);
    EXPECT_THAT((std::array{StateOf(kUniform), StateOf(kKnight)}), ElementsAre(Owned, Equipped));
    EXPECT_FALSE(IsRed(kKnight, "HintState") || IsRed(kClothesTab, "HintState"));
    // Pressing the equipped clothes takes them off again and puts the uniform back on.
    Press(kKnight);
    EXPECT_THAT((std::array{StateOf(kUniform), StateOf(kKnight)}), ElementsAre(Equipped, Owned));
}

TEST_F(SkinShop, SendsSoldiersInTheEquippedClothesWithTheBonusOfAllThatAreOwned) {
    // The last column carries the bonuses checked below: the knight's 2 and the viking's 3 must
    // add up to 5, though only the knight is worn.
    Content.SetTable("SkinConfig", R"(
        Id,  NameID, SkinType, ModelID,          GetWeight, Icon,                  ABName, Enhance
        0,   140000, 1,        clothes_infantry, 1,         skin_clothes_infantry, Role,   0|0
        1,   140001, 0,        shield_round,     1,         skin_shield_round,     Role,   0|0
        2,   140002, 2,        sword,            1,         skin_sword,            Role,   0|0
        3,   140003, 1,        clothes_pikeman,  0,         skin_clothes_pikeman,  Role,   2|0
        4,   140004, 4,        lance,            1,         skin_lance,            Role,   2|0
        5,   140005, 1,        clothes_cavalry,  0,         skin_clothes_cavalry,  Role,   1|0
        6,   140006, 5,        horse,            1,         skin_horse,            Role,   1|0
        7,   140007, 6,        sabre,            1,         skin_sabre,            Role,   1|0
        101, 140101, 1,        clothes_knight,   0,         skin_clothes_knight,   Role,   0|2
        102, 140102, 1,        clothes_viking,   0,         skin_clothes_viking,   Role,   0|3
        201, 140201, 3,        map_meadow,       1,         skin_map_meadow,       Map,    0|0)");
    const auto expectKnightsOfLevelSix = [this] {
        StartBattle();
        Game.Link(1, 2);
        // A soldier has to be on the field before the first entry of AllRole may be read.
        Await("a soldier", [] { return RoleServices::Instance().CountOnField() > 0; });
        const RoleAI& soldier = *RoleServices::Instance().AllRole.begin()->second;
        EXPECT_THAT(soldier.MySkin.at(SkinType::Clothes).OBJ->Name, HasSubstr("clothes_knight"));
        EXPECT_DOUBLE_EQ(soldier.HP, 60);
    };
    Start();
    Enter();
    Unlock(kKnight);
    Unlock(kViking);
    Press(kKnight);
    EXPECT_THAT(ShownChildren(SkinServices::Instance().RoleOBJ()), Contains(HasSubstr("clothes_knight")));

    Press("Panel_SkinShop/Btn_Help");
    EXPECT_THAT(TextOf("Panel_SkinAdd/Text_Unlocked"), EndsWith(" 2/2"));
    EXPECT_EQ(TextOf("Panel_SkinAdd/Infantry/Text_Number"), "(+5)");
    EXPECT_EQ(TextOf("Panel_SkinAdd/Cavalry/Text_Number"), "(+0)");
    Press("Panel_SkinAdd/Btn_OK");
    Leave();
    expectKnightsOfLevelSix();

    // The choice and the bonus must both come back from the save, so the same battle is checked
    // again.
    QuitAndStart();
    expectKnightsOfLevelSix();
}

TEST_F(SkinShop, DressesTheFieldInTheEquippedMap) {
    Start();
    Enter();
    Press(kMapTab);
    // The help button belongs to the clothes tab and cannot be tapped on the map tab.
    EXPECT_FALSE(Game.CanTap("Panel_SkinShop/Btn_Help"));
    WatchFor(kDesert);
    EXPECT_TRUE(IsRed(kMapTab, "HintState"));
    Press(kDesert);
    EXPECT_EQ(StateOf(kMeadow), Owned);
    // Exactly one map may be shown, so the meadow must have been hidden as well.
    EXPECT_THAT(ShownChildren(Pellory::Define::Maps()), ElementsAre(HasSubstr("map_desert")));
    Leave();
    Enter();
    // Reopened, the shop is back on the clothes tab, although it was left on the maps.
    EXPECT_TRUE(Game.CanTap(kUniform));

    QuitAndStart();
    StartBattle();
    EXPECT_THAT(ShownChildren(Pellory::Define::Maps()), ElementsAre(HasSubstr("map_desert")));
    EXPECT_EQ(Gold(), 500);
}

TEST_F(SkinShop, LeavesASkinThatAFreeAdvertUnlocksToBeChosen) {
    Start();
    Player().SetADState(PlayerDataServices::NoAdvertsPack, 1);
    Enter();
    Press(kMapTab);
    // With the pack owned the free advert counts at once, so there is none to watch.
    Press(kDesert + "/Btn_AD");
    // Unlocking must not equip the map by itself. The hints stay until it is chosen.
    EXPECT_THAT((std::array{StateOf(kMeadow), StateOf(kDesert)}), ElementsAre(Equipped, Owned));
    EXPECT_TRUE(IsRed(kDesert, "HintState") && IsRed(kMapTab, "HintState"));
    Press(kDesert);
    EXPECT_THAT((std::array{StateOf(kMeadow), StateOf(kDesert)}), ElementsAre(Owned, Equipped));
}

TEST_F(SkinShop, CountsNoAdvertThatIsSkippedOrMissing) {
    Start();
    Enter();
    Press(kKnight + "/Btn_AD");
    SkipAdvert();
    EXPECT_EQ(TextOf(kKnight + "/Btn_AD"), "(0/3)");
    EXPECT_EQ(Gold(), 300);

    // With no adverts to be had, the button must not be tappable at all.
    Settings.Set("sandbox.adverts", "none");
    QuitAndStart();
    Enter();
    EXPECT_FALSE(Game.CanTap(kKnight + "/Btn_AD"));
    Leave();
}

}  // namespace
