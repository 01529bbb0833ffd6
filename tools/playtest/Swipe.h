#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace playtest {

struct GameState;

/// A stroke over the field, in screen pixels from the top left.
struct Swipe {
    engine::Vec2 from{};
    engine::Vec2 to{};
};

/// A swipe that cuts the player's line from one tower to another and nothing else: it begins where the field takes the
/// touch and no tower of the player's would turn it into a drag, it meets the line away from the reach of its ends, and
/// it keeps clear of the player's other lines. None when there is no such swipe; then `whyNot` says why.
std::optional<Swipe> SwipeAcross(int fromTower, int toTower, std::string& whyNot);

/// What a swipe meant to cut that line did otherwise: "" when the line is gone and no other line of the player's has
/// come or gone. The lines of a tower that changed sides meanwhile went with it, that one too.
std::string SwipeFault(const GameState& before, const GameState& after, int fromTower, int toTower);

}  // namespace playtest
