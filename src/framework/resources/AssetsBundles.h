#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enums.h"

namespace Pellory {

/// The archives that the code names. An archive's file is its name in lower case.
enum class AssetsBundles { Config, Build, GameConfig, Barrier, Lines, UiEffect, Sound, Map, Plane, RoleGPUAnima };
BOOST_DESCRIBE_ENUM(AssetsBundles, Config, Build, GameConfig, Barrier, Lines, UiEffect, Sound, Map, Plane, RoleGPUAnima)

/// The name of an archive, given by the code as an enumerator or by a table as text.
struct BundleName {
    BundleName(AssetsBundles bundle) : Text(engine::EnumName(bundle)) {}
    BundleName(std::string text) : Text(std::move(text)) {}
    BundleName(std::string_view text) : Text(text) {}
    BundleName(const char* text) : Text(text) {}

    std::string File() const;

    std::string Text;
};

}  // namespace Pellory
