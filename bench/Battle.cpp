#include <benchmark/benchmark.h>

#include "battle/camera/CameraController.h"
#include "battle/soldiers/RoleServices.h"
#include "data/PlayerDataServices.h"
#include "engine/render/Graphics.h"
#include "game/GameController.h"
#include "host/HeadlessHost.h"
#include "host/TempFolder.h"
#include "playtest/Driver.h"

using namespace engine;

namespace {

constexpr int kFirstLevel = 10001, kFullestLevel = 10059;

/// One drawn frame of the shipped game, HUD and all, on a 450 by 975 screen, half a minute into a battle in which the
/// player attacks on every way he has. The arguments are the level, and whether the player's shadows are on; the first
/// level is the plain scene to compare with.
void Battle(benchmark::State& state) {
    const host::TempFolder data;
    const auto assets = host::AssetsBesideProgram();
    host::HeadlessHost host({.Device = {.DataFolder = data.Path, .AssetFolder = assets},
                             .Size = {450, 975},
                             .Render = true,
                             .EchoLog = false});
    Settings settings;
    settings.Load(assets / "settings.json");
    settings.Set("switch.RetunGuide", "true");
    Application application(host, settings);
    playtest::Driver game(host);
    game.Launch();
    game.TapWhenReady("Panel_Privacy/Btn_Comfirm");
    game.WaitUntil([] { return GameController::Instance().IsLoaded; });
    PlayerDataServices& player = PlayerDataServices::Instance();
    if (player.OpenShadow.Value() != (state.range(1) != 0)) player.ChangeShadow();
    player.NowLevelId.SetValue(static_cast<int>(state.range(0)));
    game.TapWhenReady("Panel_Main/Btn_Start");
    game.WaitUntil([] { return !CameraController::Instance().OnChange; });
    if (state.range(0) == kFullestLevel) {
        game.Link(1, 2);
        game.Link(1, 3);
    } else {
        game.Link(2, 4);
    }
    game.Wait(30);

    int mostCalls = 0, mostSoldiers = 0;
    for (auto _ : state) {
        host.Step();
        mostCalls = std::max(mostCalls, Shared<Graphics>().DrawCalls());
        mostSoldiers = std::max(mostSoldiers, RoleServices::Instance().CountOnField());
    }
    state.counters["drawCalls"] = mostCalls;
    state.counters["soldiers"] = mostSoldiers;
}
BENCHMARK(Battle)
    ->Name("battle")
    ->ArgNames({"level", "shadows"})
    ->Args({kFirstLevel, 0})
    ->Args({kFullestLevel, 0})
    ->Args({kFullestLevel, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
