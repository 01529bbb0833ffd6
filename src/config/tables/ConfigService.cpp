/*
 * Collects the tables of the `Config` archive in a registry keyed by row type, and finds rows
 * through it. `PreLoad` must run first. A lookup then goes from type to table to id, and ends in
 * null or in an error that names what was missing.
 */
#include "config/tables/ConfigService.h"

#include <boost/core/demangle.hpp>

#include "framework/resources/ResourcesService.h"

using namespace engine;

namespace Pellory {
namespace {

std::string NameOf(std::type_index rowType) {
    return boost::core::demangle(rowType.name());
}

}  // namespace

ConfigService& ConfigService::sharedInstance() {
    return Shared<ConfigService>();
}

void ConfigService::PreLoad() {
    allConfig.clear();
    ResourcesService& resources = ResourcesService::Instance();
    resources.LoadBundle(AssetsBundles::Config);
    for (const auto& asset : resources.GetAllAsset(AssetsBundles::Config)) {
        const auto table = std::dynamic_pointer_cast<ACategory>(asset);
        // The archive also holds assets that are not tables, such as the layouts.
        if (!table) continue;
        table->BeginInit();
        // The key is the row type, so two tables of the same row clash even if their own classes
        // differ.
        if (!allConfig.emplace(table->ConfigType(), table).second) {
            Fail("There are two tables of {}", NameOf(table->ConfigType()));
        }
    }
}

const ACategory* ConfigService::GetCategory(std::type_index rowType) const {
    const auto found = allConfig.find(rowType);
    return found == allConfig.end() ? nullptr : found->second.get();
}

const ACategory& ConfigService::Require(std::type_index rowType) const {
    if (const ACategory* table = GetCategory(rowType)) return *table;
    Fail("ConfigComponent not found key: {}", NameOf(rowType));
}

const IConfig& ConfigService::RequireRow(std::type_index rowType, int id) const {
    if (const IConfig* row = Require(rowType).TryGet(id)) return *row;
    Fail("{} has no row {}", NameOf(rowType), id);
}

}  // namespace Pellory
