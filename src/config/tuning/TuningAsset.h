#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/scene/Object.h"

/// A kind of tuning asset. Its file is its name and `kExtension`, and holds its fields as JSON.
struct TuningAsset {
    static constexpr const char* kExtension = ".tuning";

    static const std::vector<TuningAsset>& All();
    /// Throws when there is none of that name.
    static const TuningAsset& Named(std::string_view name);

    std::string Name;
    std::string Archive;
    /// Throws, naming the member, when one is unknown or of the wrong kind.
    std::shared_ptr<engine::Object> (*Read)(const engine::Json& json);
};
