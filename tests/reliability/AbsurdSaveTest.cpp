/*
 * Starts the game from a save that mixes impossible values with sound ones. Warnings must name the
 * entries set right, the sound ones must come through unchanged, and a battle must still start and
 * take an order.
 */
#include "data/PlayerDataServices.h"
#include "engine/core/Json.h"
#include "harness/PlayTest.h"

using namespace engine;
using namespace testing;

namespace {

using AbsurdSave = PlayTest;

TEST_F(AbsurdSave, StartsAPlayableGameSaysWhatItSetRightAndKeepsTheRest) {
    // The plausible cavalry level sits beside the absurd infantry one, so that mending one entry
    // can be told from resetting all the troops.
    const Json troops = {{"Infantry", {{"ID", 1}, {"Level", 1'000'000'000}}}, {"Cavalry", {{"ID", 2}, {"Level", 4}}}};
    const Json props = {{{"ID", 999}, {"Number", 4}}, {{"ID", 101}, {"Number", 2}}};
    const Json owned = {{"Clothes", {{{"ID", 0}}}}};
    const Json worn = {{"Clothes", 777}};
    StartFromSave(Json{
        {"818", 1},
        {"201", 54321},
        {"802", 650},
        {"400", troops.dump()},
        {"408", props.dump()},
        {"404", owned.dump()},
        {"405",
         worn.dump()}}.dump());
    EXPECT_THAT(Host.Logged(LogLevel::Warning), AllOf(Contains(HasSubstr("201")), Contains(HasSubstr("400")),
                                                      Contains(HasSubstr("408")), Contains(HasSubstr("405"))));
    EXPECT_EQ(Player().Gold.Value(), 650);
    const playtest::GameState home = Game.State();
    EXPECT_EQ(home.props.at(101), 2);
    EXPECT_FALSE(home.props.contains(999));

    StartBattle();
    const playtest::GameState battle = Game.State();
    ASSERT_THAT(battle.towers, Not(IsEmpty()));
    // The repaired level is left open and must merely fall below the billion, while cavalry must
    // be exactly the saved 4.
    EXPECT_LT(battle.troops.at(RoleType::Infantry), 1'000'000'000);
    EXPECT_EQ(battle.troops.at(RoleType::Cavalry), 4);
    const auto& ours = *std::ranges::find(battle.towers, GroupType::One, &playtest::TowerState::group);
    ASSERT_THAT(ours.canLink, Not(IsEmpty()));
    Game.Link(ours.id, ours.canLink.front());
    EXPECT_THAT(Game.State().Tower(ours.id).sendsTo, ElementsAre(ours.canLink.front()));
}

}  // namespace
