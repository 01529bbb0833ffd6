#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/widgets/Geometry.h"

namespace engine {

/// Draws a text over everything, in this frame only: it shows until the next frame is drawn. The area is in screen
/// pixels from the top left.
void DrawDebugLabel(const Rect& area, std::string text, float fontSize, Color color);

}  // namespace engine
