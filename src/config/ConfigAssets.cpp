/*
 * Registers three loaders, chosen by file ending, that turn archive files into config objects.
 * Tables and tuning assets are parsed as they load, while layouts only receive their text.
 */
#include "config/ConfigAssets.h"

#include "config/levels/LevelConfigCategory.h"
#include "config/tables/Sheet.h"
#include "config/tuning/TuningAsset.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

using namespace engine;
using Pellory::Sheet;

void AddConfigLoaders(Assets& assets) {
    assets.AddLoader(".table", [](Archive& archive, const std::string& file) {
        return Sheet::Parse(file.substr(0, file.rfind(Sheet::kFileEnding)), archive.Read(file)).Table;
    });
    assets.AddLoader(TuningAsset::kExtension, [](Archive& archive, const std::string& file) {
        return TuningAsset::Named(Archive::KeyOf(file)).Read(ParseJson(archive.Read(file)));
    });
    // `GetData` finds layouts only after `Init` has run on this object.
    assets.AddLoader(".layouts", [](Archive& archive, const std::string& file) {
        return std::make_shared<LevelConfigCategory>(archive.Read(file));
    });
}
