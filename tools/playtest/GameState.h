#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "config/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "ui/UiEnums.h"

/// The members of these records are spelt as the driver's answers spell them.
namespace playtest {

struct TowerState {
    int id = 0;
    GroupType group{};
    int count = 0;
    int max = 0;
    RoleType troop{};
    TowerGainType gain{};
    int freeExits = 0;
    std::vector<int> canLink;
    std::vector<int> sendsTo;
    float x = 0;  ///< Of its foot, on the screen.
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(TowerState, (), (id, group, count, max, troop, gain, freeExits, canLink, sendsTo, x, y))

/// The way of the tutorial's hand on the screen.
struct HandState {
    engine::Vec2 from{};
    engine::Vec2 to{};
};
BOOST_DESCRIBE_STRUCT(HandState, (), (from, to))

/// The game at one moment. Until loading is done, only the frame and the windows are known.
struct GameState {
    /// Reads it from the running application without disturbing anything.
    static GameState Now();

    /// Throws when there is no such tower.
    const TowerState& Tower(int id) const;

    int frame = 0;
    GameType scene = GameType::N;
    std::vector<UiEnum> windows;
    std::vector<std::string> pause;
    GuideType tutorial = GuideType::Null;
    int level = 0;
    int gold = 0;
    engine::OrderedMap<RoleType, int> troops;
    engine::OrderedMap<int, int> props;
    std::vector<TowerState> towers;
    int soldiers = 0;
    int errors = 0;
    int drawCalls = 0;
    std::optional<HandState> hand;
};
BOOST_DESCRIBE_STRUCT(GameState, (),
                      (frame, scene, windows, pause, tutorial, level, gold, troops, props, towers, soldiers, errors,
                       drawCalls))

/// Where a point of the world is on the screen.
engine::Vec2 OnScreen(engine::Vec3 point);
/// Where a tower stands in the world; throws when there is no such tower.
engine::Vec3 TowerPosition(int id);

}  // namespace playtest
