#pragma once

#include "engine/core/Math.h"

namespace engine {

class Widget;

/// The finger, from press to release. The widget that it pressed hears of it first, then each of its parents.
struct Touch {
    Vec2 Position{};  ///< In the root's units.
    Vec2 Start{};     ///< Where it was pressed.

    /// Keeps the rest of this touch for the widget whose handler is running. For all others it ends, without a tap.
    void Capture() { IsCaptured = true; }
    bool IsCaptured = false;
};

}  // namespace engine
