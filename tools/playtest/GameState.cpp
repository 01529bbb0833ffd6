/*
 * Copies the state of the running game out of its services into plain records that stay as they
 * are while the game moves on. Now fills a record in stages, stopping where the game has not come
 * far enough, and the helpers add the player, the battle and the tutorial. World points are turned
 * into screen pixels from the top left, the same measure in which the driver takes its touches.
 */
#include "playtest/GameState.h"

#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "data/PlayerDataServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Stage.h"
#include "game/GameController.h"
#include "meta/tutorial/GuideService.h"
#include "meta/tutorial/UIGuideController.h"
#include "ui/UIServices.h"

using namespace engine;

namespace playtest {
namespace {

TowerState Describe(const BuildAI& tower) {
    std::vector<int> targets;
    // The target is read from the end of the path; the key of the entry is not used.
    for (const auto& [id, path] : tower.AllPtah) targets.push_back(path.End->BuildId());
    const Vec2 place = OnScreen(tower.Pos());
    return {.id = tower.BuildId(),
            .group = tower.MyGroupType(),
            .count = tower.Count(),
            .max = tower.MaxCount(),
            .troop = tower.ShowRoleType,
            .gain = tower.BuildData.TowerType,
            .freeExits = tower.ResidueExit(),
            .canLink = tower.BuildStartData.CanLinkBuildId,
            .sendsTo = std::move(targets),
            .x = place.x,
            .y = place.y};
}

void ReadPlayer(GameState& state) {
    PlayerDataServices& player = PlayerDataServices::Instance();
    state.level = player.NowLevelId.Value();
    state.gold = player.Gold.Value();
    for (const RoleType troop : kTroopTypes) state.troops[troop] = player.GetRoleLevel(troop);
    // If two entries had the same ID, the later number would stand.
    for (const LocalProp& prop : player.HaveProp.Value()) state.props[prop.ID] = prop.Number;
}

void ReadBattle(GameState& state) {
    state.scene = BattleServices::Instance().CurGameType;
    state.pause = BattleServices::Instance().PauseCode;
    for (const auto& tower : BuildServices::Instance().AllTowers()) state.towers.push_back(Describe(*tower));
    state.soldiers = RoleServices::Instance().CountOnField();
}

void ReadTutorial(GameState& state) {
    GuideService& guide = GuideService::Instance();
    // Outside a guide the field keeps its default, Null.
    if (guide.InGuide()) state.tutorial = guide.MyGuideType;
    const UIGuideController* overlay = UIGuideController::Instance();
    if (const auto path = overlay ? overlay->HandPath() : std::nullopt) {
        // Just the two ends of the path are kept; Newcomer drags straight from one to the other.
        state.hand = {Stage::Main().RootToScreen(path->front()), Stage::Main().RootToScreen(path->back())};
    }
}

}  // namespace

GameState GameState::Now() {
    GameState state{.frame = App().Time.Frame, .drawCalls = Shared<Graphics>().DrawCalls()};
    // HasInstance is asked before Instance, so a reading taken before the game has a controller
    // returns with the frame and the draw calls alone.
    if (!GameController::HasInstance() || state.frame == 0) return state;
    state.windows = UIServices::Instance().OpenedWindows();
    // Before loading is done the rest keeps its defaults, such as level 0 and no towers.
    if (!GameController::Instance().IsLoaded) return state;
    ReadPlayer(state);
    ReadBattle(state);
    ReadTutorial(state);
    return state;
}

// The reference points into this record's own list, so the record must outlive it; do not call
// this on a temporary and keep the result.
const TowerState& GameState::Tower(int id) const {
    const auto tower = std::ranges::find(towers, id, &TowerState::id);
    if (tower == towers.end()) Fail("there is no tower {}", id);
    return *tower;
}

Vec2 OnScreen(Vec3 point) {
    const Vec3 fromBottomLeft = Camera::Main()->WorldToScreenPoint(point);
    // The camera counts y from the bottom and touches count it from the top: on a screen 1280
    // high, 300 becomes 980.
    return {fromBottomLeft.x, static_cast<float>(App().Host.ScreenSize().y) - fromBottomLeft.y};
}

Vec3 TowerPosition(int id) {
    // Asks the running game, not a record, so the answer is of this moment.
    const BuildAI* tower = BuildServices::Instance().GetBuildAI(id);
    if (!tower) Fail("there is no tower {}", id);
    return tower->Pos();
}

}  // namespace playtest
