#pragma once

#include <optional>

#include "config/levels/LevelConfig.h"

namespace pack {

/// The nearest camera from which a layout's floor is whole, within reach of a touch and clear of the HUD, in both
/// battle views and on every screen from 9:16 to 9:21. Nothing when the floor is too large for that.
/// `fieldOfView` is the tuning's pair for ordinary and for tall screens.
std::optional<CameraSaveData> FitCamera(const LevelConfig& layout, engine::Vec2 fieldOfView);

}  // namespace pack
