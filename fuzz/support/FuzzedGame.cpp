/*
 * Keeps one host and data folder while applications come and go on them. A start drops the old
 * application, builds a new one with its loaders, ports and tables, then loads and repairs the
 * player's data, which therefore finds whatever files lie in the folder.
 */
#include "support/FuzzedGame.h"

#include "config/ConfigAssets.h"
#include "config/GameTest.h"
#include "config/tables/ConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/assets/Assets.h"
#include "framework/resources/ResourcesService.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

host::HeadlessOptions OptionsFor(const fs::path& data) {
    return {.Device = {.DataFolder = data, .AssetFolder = host::AssetsBesideProgram()}, .EchoLog = false};
}

}  // namespace

// Host takes its path from Data, so Data must stay declared before it.
FuzzedGame::FuzzedGame() : Host(OptionsFor(Data.Path)) {
    Settings.Load(Host.Device().AssetFolder / "settings.json");
}

FuzzedGame::~FuzzedGame() {
    _application.reset();
}

void FuzzedGame::Start() {
    _application.reset();
    // Cleared once the old application has gone, so its last lines do not count towards the new
    // start.
    Host.Log.clear();
    _application.emplace(Host, Settings);
    AddConfigLoaders(Shared<Assets>());
    Ports.Bind();
    GameObject::Create("ResourcesService").AddComponent<Pellory::ResourcesService>();
    GameObject::Create("GameTest").AddComponent<GameTest>();
    Pellory::ConfigService::sharedInstance().PreLoad();

    PlayerDataServices& player = PlayerDataServices::Instance();
    DataSaveHelper::LoadData();
    player.RepairSave();
    player.VersionSkin();
    player.InitData();
    player.CheckUpgreadesCount();
    player.VersionData();
}

void FuzzedGame::Forget() {
    _application.reset();
    for (const auto& entry : fs::directory_iterator(Data.Path)) fs::remove_all(entry.path());
}
