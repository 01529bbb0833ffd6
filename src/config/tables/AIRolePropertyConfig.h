#pragma once

#include "config/tables/ConfigService.h"
#include "config/tables/TroopValues.h"

namespace Pellory {

/// The fight values of a computer side's soldiers at the strength `Id`.
struct AIRolePropertyConfig : Row<AIRolePropertyConfig>, TroopValues {};
BOOST_DESCRIBE_STRUCT(AIRolePropertyConfig, (TroopValues), ())

using AIRolePropertyConfigCategory = Category<AIRolePropertyConfig>;

}  // namespace Pellory
