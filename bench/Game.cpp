#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

#include <benchmark/benchmark.h>

#include "data/PlayerDataServices.h"
#include "data/store/DataSaveHelper.h"
#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/text/StringHelper.h"
#include "game/GameCheats.h"
#include "game/GameController.h"
#include "host/TempFolder.h"
#include "playtest/Driver.h"
#include "ui/UIServices.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFullestLevel = 10008;
constexpr int kFramesBetweenOrders = 30;

/// The memory that the process holds now and at most so far, in MB, as the kernel counts it.
double ProcessMemory(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(std::strlen(field) + 1)) / 1024;
    }
    return 0;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

/// The shipped game for a player who has given consent, been through every tutorial and turned shadows off, on a level
/// of nine towers and three sides; drawn on the software renderer when `render` is set, on a screen so many pixels
/// wide.
class PlayedGame {
public:
    explicit PlayedGame(bool render, int width = 750)
        : _host({.Device = {.DataFolder = _data.Path, .AssetFolder = Assets()},
                 .Size = {width, width * 1624 / 750},
                 .Render = render,
                 .EchoLog = false}),
          _application(_host, Shipped()) {
        Json guides = Json::object();
        for (const GuideType guide : EnumValues<GuideType>()) {
            if (guide != GuideType::Null) guides[std::string(EnumName(guide))] = {{"Finish", true}};
        }
        const Json save = {
            {"818", 1},    {"100", 0}, {"201", kFullestLevel}, {"811", kFullestLevel}, {"401", guides.dump()},
            {"815", false}};
        ReplaceFile(DataSaveHelper::defaultFile(), Pellory::StringHelper::Encode(save.dump()));
        Game.Launch();
    }

    void AwaitMainScreen() {
        Await([] {
            return GameController::Instance().IsLoaded && IsOpen(UiEnum::Panel_Main) && !IsOpen(UiEnum::Panel_Loading);
        });
    }
    void Await(const std::function<bool()>& condition) {
        if (!Game.WaitUntil(condition, 60)) throw std::runtime_error("the game never got there");
    }
    static bool IsOpen(UiEnum window) { return UIServices::Instance().IsWindowOpen(window); }
    /// The player's strongest tower sends to the weakest other that it can reach.
    void Attack() {
        const playtest::GameState state = Game.State();
        const playtest::TowerState* from = nullptr;
        for (const auto& tower : state.towers) {
            if (tower.group == GroupType::One && !tower.canLink.empty() && (!from || tower.count > from->count)) {
                from = &tower;
            }
        }
        if (from) Game.Link(from->id, from->canLink[_orders++ % from->canLink.size()]);
    }
    /// Sends soldiers twice a second, as a player does.
    void PlayOneBattle(int frames) {
        PlayerDataServices::Instance().NowLevelId.SetValue(kFullestLevel);
        Game.TapWhenReady("Panel_Main/Btn_Start");
        Await([] { return IsOpen(UiEnum::Panel_Battle) && !playtest::GameState::Now().towers.empty(); });
        for (int frame = 0; frame < frames; frame += kFramesBetweenOrders) {
            Attack();
            Game.Step(std::min(kFramesBetweenOrders, frames - frame));
        }
        GameCheats::DOWin(true);
        LeaveResult();
    }
    /// Leaves the result, or the super reward that a win may bring in its place, and any window that follows it.
    void LeaveResult() {
        static const std::vector<std::string> kWayOut{"Btn_Back", "Btn_OK", "Btn_Close"};
        Await([&] {
            if (!IsOpen(UiEnum::Panel_Battle) && Game.CanTap("Panel_Main/Btn_Start") &&
                playtest::IsAtRest(*playtest::FindWidget("Panel_Main/Btn_Start"))) {
                return true;
            }
            if (TryTap("Sandbox/Btn_Close")) return false;
            for (const UiEnum window : UIServices::Instance().OpenedWindows()) {
                if (window == UiEnum::Panel_Main || window == UiEnum::Panel_Battle) continue;
                for (const std::string& button : kWayOut) {
                    if (TryTap(fmt::format("{}/{}", EnumName(window), button))) return false;
                }
            }
            return false;
        });
    }
    bool TryTap(const std::string& path) {
        const Widget* control = playtest::FindWidget(path);
        if (!control || !playtest::IsAtRest(*control) || !Game.CanTap(path)) return false;
        Game.Tap(path);
        return true;
    }

    playtest::Driver Game{_host};

private:
    static std::filesystem::path Assets() { return host::AssetsBesideProgram(); }
    static Settings Shipped() {
        Settings settings;
        settings.Load(Assets() / "settings.json");
        return settings;
    }

    host::TempFolder _data;
    std::size_t _orders = 0;
    host::HeadlessHost _host;
    Application _application;
};

/// From the start of the program to the main screen, for a player who has given consent: the time that it takes to
/// compute, and the time on the game's clock, which is what loading waits for on a device that keeps up.
void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        PlayedGame game(state.range(0) != 0);
        game.AwaitMainScreen();
        state.counters["computed_s"] = Seconds(Clock::now() - start);
        state.counters["game_clock_s"] = App().Time.Real;
        // The first frame of the main screen draws the scene that the loading window hid.
        const Clock::time_point frame = Clock::now();
        game.Game.Step();
        state.counters["first_main_frame_ms"] = Seconds(Clock::now() - frame) * 1000;
    }
}
BENCHMARK(StartUp)->Name("start-up")->ArgName("render")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Every frame of a battle on the fullest level from the tap on the start button, its first included, while the player
/// sends soldiers twice a second. The slowest frame is compared with the median. `after` battles are played first,
/// each followed by five seconds on the main screen, as a player's next battle may meet what the last one left.
void BattleFrames(benchmark::State& state) {
    constexpr int kFrames = 1200;
    constexpr int kFramesOfEarlierBattles = 600, kFramesOnTheMainScreen = 300;
    PlayedGame game(state.range(0) != 0, static_cast<int>(state.range(1)));
    game.AwaitMainScreen();
    for (int battle = 0; battle < state.range(2); ++battle) {
        game.PlayOneBattle(kFramesOfEarlierBattles);
        game.Game.Step(kFramesOnTheMainScreen);
    }
    for (auto _ : state) {
        std::vector<double> frames;
        int drawCalls = 0;
        const auto timed = [&frames](const std::function<void()>& frame) {
            const Clock::time_point start = Clock::now();
            frame();
            frames.push_back(Seconds(Clock::now() - start));
        };
        game.Await([] { return playtest::IsAtRest(*playtest::FindWidget("Panel_Main/Btn_Start")); });
        const Vec2 button = playtest::ScreenBounds(*playtest::FindWidget("Panel_Main/Btn_Start")).Centre();
        timed([&] { game.Game.Down(button); });
        timed([&] { game.Game.Up(); });
        for (int frame = 0; frame < kFrames; ++frame) {
            timed([&] { game.Game.Step(); });
            drawCalls = std::max(drawCalls, game.Game.State().drawCalls);
            if (frame % kFramesBetweenOrders == 0 && PlayedGame::IsOpen(UiEnum::Panel_Battle)) game.Attack();
        }
        std::ranges::sort(frames);
        const double median = frames[frames.size() / 2];
        state.counters["median_ms"] = median * 1000;
        state.counters["slowest_ms"] = frames.back() * 1000;
        state.counters["slowest_per_median"] = frames.back() / median;
        state.counters["most_draw_calls"] = drawCalls;
    }
}
BENCHMARK(BattleFrames)
    ->Name("battle-frames")
    ->ArgNames({"render", "width", "after"})
    ->Args({0, 750, 0})
    ->Args({1, 750, 0})
    ->Args({1, 750, 2})
    ->Args({1, 450, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The memory of one game that plays battle after battle on the fullest level. Run it alone, as the peak is the
/// process's: --benchmark_filter=memory/render:0/battles:200.
void Memory(benchmark::State& state) {
    constexpr int kFramesOfBattle = 300;
    const int battles = static_cast<int>(state.range(1));
    PlayedGame game(state.range(0) != 0);
    game.AwaitMainScreen();
    for (auto _ : state) {
        game.PlayOneBattle(kFramesOfBattle);
        state.counters["after_first_MB"] = ProcessMemory("VmRSS:");
        for (int battle = 1; battle < battles; ++battle) game.PlayOneBattle(kFramesOfBattle);
        state.counters["after_last_MB"] = ProcessMemory("VmRSS:");
        state.counters["peak_MB"] = ProcessMemory("VmHWM:");
    }
}
BENCHMARK(Memory)
    ->Name("memory")
    ->ArgNames({"render", "battles"})
    ->Args({0, 200})
    ->Args({1, 1})
    ->Args({1, 20})
    ->Args({1, 60})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
