#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A sound that the game plays by id.
struct SoundConfig : Row<SoundConfig> {
    std::string ClipName;
    std::string ABName;  ///< The archive of its clip.
    float Duration = 0;  ///< The part of the clip after which a play counts as ended.
    int SpatialBlend = 0;
    int Priority = 0;  ///< Above 0 it is never refused.
};
BOOST_DESCRIBE_STRUCT(SoundConfig, (), (ClipName, ABName, Duration, SpatialBlend, Priority))

using SoundConfigCategory = Category<SoundConfig>;

}  // namespace Pellory
