#include <list>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "battle/paths/BattlePathData.h"
#include "battle/soldiers/RoleAI.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "config/tables/ConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Crowds.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RunningSet.h"
#include "framework/resources/ResourcesService.h"
#include "game/GameController.h"
#include "game/Wiring.h"
#include "host/HeadlessHost.h"
#include "host/TempFolder.h"

using namespace engine;

namespace {

constexpr int kPerPath = 50;
constexpr int kFrames = 600;

/// As much of the game as soldiers need. The flow controller never starts, so no window opens.
void LoadGame() {
    WireGame();
    GameObject& game = GameObject::Create("Game");
    game.AddComponent<GameController>().SetEnabled(false);
    game.AddComponent<Pellory::ResourcesService>();
    game.AddComponent<Camera>();
    Pellory::ConfigService::sharedInstance().PreLoad();
    DataSaveHelper::LoadData();
    PlayerDataServices::Instance().VersionSkin();
}

/// A tower that is only the end of a path.
BuildAI& PlaceTower(int id, Vec3 place) {
    auto& tower = GameObject::Create("Tower").AddComponent<BuildAI>();
    tower.SetEnabled(false);
    tower.Owner().SetPosition(place);
    tower.BuildStartData.BuildId = id;
    tower.BuildData.GroupType = static_cast<GroupType>(id % 2 + 1);
    return tower;
}

/// Parallel paths, so long that nobody arrives. Every other one runs the opposite way.
std::list<BattlePathData> LayPaths(int count) {
    constexpr float kLength = 200, kGap = 1.5f;
    std::list<BattlePathData> paths;
    for (int lane = 0; lane < count; ++lane) {
        const Vec3 start(static_cast<float>(lane) * kGap, 0, lane % 2 ? kLength / 4 : -kLength / 4);
        const Vec3 way = lane % 2 ? -kForward : kForward;
        paths.emplace_back(PlaceTower(lane, start), PlaceTower(count + lane, start + way * kLength));
    }
    return paths;
}

/// What callgrind measures: `--toggle-collect='*MarchFrame*'`.
[[gnu::noinline]] void MarchFrame(host::HeadlessHost& host) {
    host.Step();
    benchmark::DoNotOptimize(&Shared<Graphics>().BuildDrawList());
}

/// One frame at 60 a second of so many soldiers in the shipped models, a third of each troop: their updates, fixed
/// steps and contacts, and the draw list. Nobody sets out, fights or arrives, so the frame must not allocate.
void March(benchmark::State& state) {
    constexpr int kFramesBetweenRanks = 15, kWarmUpFrames = 60;
    const host::TempFolder data;
    const auto assets = host::AssetsBesideProgram();
    host::HeadlessHost host({.Device = {.DataFolder = data.Path, .AssetFolder = assets}});
    Settings settings;
    settings.Load(assets / "settings.json");
    Application application(host, settings);
    LoadGame();

    std::list<BattlePathData> paths = LayPaths(static_cast<int>(state.range(0)) / kPerPath);
    for (int rank = 0; rank < kPerPath; ++rank) {
        for (BattlePathData& path : paths) {
            const RoleType troop = kTroopTypes[path.A->BuildId() % std::size(kTroopTypes)];
            const RoleSkin outfit = BattleServices::Instance().GetRoleSkinMeg(path.A->MyGroupType(), troop);
            RoleServices::Instance().ShowRole({path, path.A, path.B}, outfit, troop, 1);
        }
        host.Step(kFramesBetweenRanks);
    }
    host.Step(kWarmUpFrames);
    Shared<Graphics>().BuildDrawList();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        MarchFrame(host);
        allocations += AllocationCount() - before;
    }
    state.counters["soldiers"] = RoleServices::Instance().CountOnField();
    state.counters["renderers"] = static_cast<double>(Shared<RunningSet<Renderer>>().size());
    state.counters["crowd"] = static_cast<double>(Shared<Crowds>().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("A frame in which soldiers only march has allocated");
}
BENCHMARK(March)->Name("march")->Arg(250)->Arg(1000)->Arg(4000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
