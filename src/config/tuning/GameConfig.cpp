/*
 * Fetches the GameConfig asset from the engine's shared resources, asking the archive again on
 * each call.
 */
#include "config/tuning/GameConfig.h"

#include "config/tuning/TuningAsset.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"

const GameConfig& GameConfig::Instance() {
    engine::Archive& resources = engine::Shared<engine::Assets>().Resources();
    return *resources.Load<GameConfig>(std::string("GameConfig") + TuningAsset::kExtension);
}
