/*
 * Builds and queries an index from row id to row.
 */
#include "config/tables/ACategory.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"

namespace Pellory {

const IConfig* ACategory::TryGet(int id) const {
    const auto found = dict.find(id);
    return found == dict.end() ? nullptr : found->second;
}

// The index points at the rows that `GetAll` lists, so they must not move afterwards.
void ACategory::BeginInit() {
    dict.clear();
    for (const IConfig* row : GetAll()) {
        if (dict.emplace(row->Id, row).second) continue;
        engine::Fail("{} has two rows with the id {}", boost::core::demangle(ConfigType().name()), row->Id);
    }
}

}  // namespace Pellory
