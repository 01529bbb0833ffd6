/*
 * Keeps the registry of tuning asset kinds, pairing each name and archive with a function that
 * turns JSON into the matching config object. Named searches the list that All builds, and the
 * caller then parses through the found entry's Read.
 */
#include "config/tuning/TuningAsset.h"

#include "config/tuning/GameConfig.h"
#include "config/tuning/GameConfigService.h"
#include "engine/core/Json.h"

using namespace engine;

namespace {

// Each instance fits the Read pointer; Asset must derive from Object for the return to convert.
template <class Asset>
std::shared_ptr<Object> ReadAs(const Json& json) {
    auto asset = std::make_shared<Asset>();
    ReadJson(json, *asset, UnknownMembers::Refuse);
    return asset;
}

}  // namespace

const std::vector<TuningAsset>& TuningAsset::All() {
    // Built once, on the first call, so references handed out by Named stay valid.
    static const std::vector<TuningAsset> all{
        {"GameContentValueConfig", "gameconfig", ReadAs<GameContentValueConfig>},
        {"GameAILevelConfig", "gameconfig", ReadAs<GameAILevelConfig>},
        {"GamegGuideConfigs", "gameconfig", ReadAs<GuideConfigs>},
        {"GameADConfig", "gameconfig", ReadAs<GameADConfig>},
        {"GameGPUConfig", "gameconfig", ReadAs<GameGPUConfig>},
        {"GameCameraConfig", "gameconfig", ReadAs<GameCameraConfig>},
        {"GameConfig", "resources", ReadAs<GameConfig>},
    };
    return all;
}

const TuningAsset& TuningAsset::Named(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &TuningAsset::Name);
    if (found == All().end()) Fail("there is no tuning asset called {}", name);
    return *found;
}
