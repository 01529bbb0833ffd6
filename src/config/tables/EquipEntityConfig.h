#pragma once

#include <string>

#include "config/tables/ConfigService.h"

namespace Pellory {

/// A model that soldiers can carry.
struct EquipEntityConfig : Row<EquipEntityConfig> {
    std::string ModelID;
};
BOOST_DESCRIBE_STRUCT(EquipEntityConfig, (), (ModelID))

using EquipEntityConfigCategory = Category<EquipEntityConfig>;

}  // namespace Pellory
