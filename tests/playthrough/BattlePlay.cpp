/*
 * Sets up the field and the three levels that the battle tests share, and gives them the steps to
 * enter, end and measure a battle. The constructor writes the rules, the level table and the plain
 * layouts; a test may then call Arrange() to alter the field, and Fight() starts the game with the
 * result.
 */
#include "playthrough/BattlePlay.h"

#include "data/PlayerDataServices.h"
#include "engine/core/Json.h"
#include "game/GameCheats.h"

using namespace engine;

namespace {

constexpr const char* kField = R"({
    "Floor": ["...............",
              ".......2.......",
              "...............", "...............", "...............",
              ".5...........4.",
              "...............", "...............", "...............",
              "...~~~...###...",
              "...............", "...............", "...............",
              ".3.....1.......",
              "..............."],
    "Towers": {"1": {"Side": "One", "Count": 10}, "2": {"Side": "Two", "Count": 5}, "3": {"Count": 1},
               "4": {"Count": 0}, "5": {"Count": 0}},
    "Sides": {"Two": {"AILevel": 0}}})";

}  // namespace

BattlePlay::BattlePlay() {
    Content.UseSmallRules();
    Content.SetTable("LevelInfoConfig", R"(
        Id,    LevelIndex, LevelConfigId, HaveGroup, GroupLevel, Coins, LostTips, Upgrades
        10001, 1,          10001,         0|2,       1|1,        100,   0|1,      0|2
        10002, 2,          10002,         0|2,       1|1,        200,   1|2,      0|2
        10003, 3,          10003,         0|2,       1|1,        300,   2|7,      0|2)");
    Arrange("{}");
}

void BattlePlay::Arrange(std::string_view json) {
    Json field = ParseJson(kField);
    // A merge patch joins objects member by member, replaces arrays whole and removes a member
    // given as null. It starts from kField each time, so a second call drops the changes of the
    // first.
    field.merge_patch(ParseJson(json));
    for (const int id : {10001, 10002, 10003}) Content.SetLayout(id, field.dump());
}

void BattlePlay::Fight(int level) {
    Start();
    // The level has to be chosen between the two calls: the player's data is reached once the game
    // has started, and the battle takes the level from it.
    Player().NowLevelId.SetValue(level);
    StartBattle();
}

void BattlePlay::Decide(bool isWon) {
    GameCheats::DOWin(isWon);
    AwaitWindow(UiEnum::Panel_Victor);
}

void BattlePlay::AwaitMainScreen() {
    Await("the main screen", [] { return IsOpen(UiEnum::Panel_Main); });
    EXPECT_FALSE(IsOpen(UiEnum::Panel_Battle));
    EXPECT_THAT(Game.State().pause, testing::IsEmpty());
}

int BattlePlay::GrowthOf(int tower, double seconds) {
    const int before = Tower(tower).count;
    Game.Wait(seconds);
    // Negative when the tower loses soldiers: from 30 to 26 gives -4.
    return Tower(tower).count - before;
}
