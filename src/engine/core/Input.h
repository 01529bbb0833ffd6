#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// One thing that the player did. There is one finger.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Text, Backspace };

    Kind Type = Kind::Move;
    Vec2 Position{};  ///< Screen pixels from the top left; for `Down`, `Move`, `Up` and `Wheel`.
    float Wheel = 0;  ///< Notches, positive away from the player.
    std::string Text;
};

}  // namespace engine
