#include "battle/soldiers/RoleServices.h"
#include "data/PlayerDataServices.h"
#include "harness/PlayTest.h"

using namespace engine;

namespace {

constexpr int kFullestLevel = 10059;
constexpr int kMostDrawCalls = 100;

/// The shipped level with the most towers and sides (nine and six), drawn on the narrowest phone, shadows off.
class BattleDrawing : public PlayTest {
protected:
    BattleDrawing() {
        Host.Options.Render = true;
        Host.Options.Size = {450, 975};
        // Every tower sends ten soldiers a second, so that the field soon swarms.
        Content.PatchTuning("GameContentValueConfig", R"({"ActivityTimeConfig": {
            "Normal": [0, 0.1, 0.1], "Attack": [0, 0.1, 0.1], "Defence": [0, 0.1, 0.1]}})");
    }

    /// Draw calls of the last frame, and how many soldiers it showed.
    std::pair<int, int> Frame() {
        Game.Step();
        const playtest::GameState state = Game.State();
        return {state.drawCalls, state.soldiers};
    }
};

TEST_F(BattleDrawing, TheFullestLevelWithItsHudTakesAHundredCallsHoweverManyWalk) {
    Start();
    if (Player().OpenShadow.Value()) Player().ChangeShadow();
    Player().NowLevelId.SetValue(kFullestLevel);
    StartBattle();
    const auto [calm, few] = Frame();
    EXPECT_LE(calm, kMostDrawCalls) << few << " soldiers";

    for (const int target : {2, 3}) Game.Link(1, target);
    Await(
        "a crowd", [] { return RoleServices::Instance().CountOnField() >= 100; }, 60);
    const auto [busy, many] = Frame();
    EXPECT_LE(busy, kMostDrawCalls) << many << " soldiers";
    EXPECT_LE(busy, calm + 10) << "soldiers share their calls";
}

}  // namespace
