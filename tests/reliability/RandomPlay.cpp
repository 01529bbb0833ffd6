/*
 * Plays the game by dice, one move at a time, and checks its health after each. PlayAtRandom seeds
 * the dice, launches and loops over Move and Check; Move and Check may themselves relaunch the
 * game, so _frames banks the frames of ended starts while App().Time.Frame counts the current one.
 * GoHomeAndFight then plays with purpose, from whatever state the run left, to show that a battle
 * can still be reached. Note keeps the latest moves, which Story adds to a failure message.
 */
#include "reliability/RandomPlay.h"

#include <fmt/ranges.h>

#include "data/PlayerDataKey.h"
#include "data/store/DataSaveHelper.h"
#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "framework/text/StringHelper.h"
#include "playtest/Newcomer.h"
#include "ui/UIServices.h"

using namespace engine;

namespace {

/// A player some weeks in: every tutorial done, the last level reached, gold, props and stronger troops.
std::string AdvancedSave() {
    using Key = PlayerDataKey;
    Json guides = Json::object();
    for (const GuideType guide : EnumValues<GuideType>()) {
        if (guide != GuideType::Null) guides[std::string(EnumName(guide))] = {{"Finish", true}};
    }
    const Json troops = {{"Infantry", {{"ID", 1}, {"Level", 7}}},
                         {"Cavalry", {{"ID", 2}, {"Level", 5}}},
                         {"Pikeman", {{"ID", 3}, {"Level", 6}}}};
    const Json props = {{{"ID", 100}, {"Number", 2}}, {{"ID", 102}, {"Number", 3}}, {{"ID", 104}, {"Number", 1}}};
    // Troops, props and guides are dumped to text first, because the save holds them as JSON
    // strings inside the outer JSON.
    const Json save = {{Key::IsNewPlayer, 0},          {Key::IsClearPrivacy, 1},  {Key::NowLevelId, 10008},
                       {Key::MaxLevelId, 10008},       {Key::Gold, 4800},         {Key::SigninCount, 9},
                       {Key::RoleDate, troops.dump()}, {Key::Prop, props.dump()}, {Key::GuideData, guides.dump()}};
    return save.dump();
}

/// Each way that the sandbox publisher can behave; the first of each is the one that behaves.
const std::vector<std::pair<const char*, std::vector<const char*>>> kFaults{
    {"sandbox.login", {"ok", "silent", "twice"}},
    {"sandbox.adverts", {"ok", "none", "vanish"}},
    {"sandbox.consume", {"ok", "silent", "twice"}},
};

// Note drops the oldest move once this many are held, so a long run still gives a short story.
constexpr std::size_t kMovesTold = 12;

}  // namespace

// The dice, move list and frame count are reset before the first note or launch, so nothing from
// an earlier run leaks into this one. The frame limit is tested between moves, so a run may
// overshoot: with a limit of 3000, a wait of 240 frames begun at 2999 ends at 3239.
void RandomPlay::PlayAtRandom(std::uint64_t seed, int frames, bool fromAdvancedSave) {
    _seed = seed;
    _dice.seed(seed);
    _moves.clear();
    _frames = 0;
    PlaysTutorials = true;
    Host.Options.Seed = seed;
    if (fromAdvancedSave) {
        Restart();
        // The encoded save has to be on disk before Relaunch below, since that launch is the one
        // meant to read it.
        ReplaceFile(DataSaveHelper::defaultFile(), Pellory::StringHelper::Encode(AdvancedSave()));
    }
    Note(fromAdvancedSave ? "start from an advanced save" : "start as a new player");
    Relaunch();
    // An ASSERT inside Check returns from Check alone, so the loop has to look for the failure
    // itself or it would play on.
    while (_frames + App().Time.Frame < frames && !testing::Test::HasFailure()) {
        Move();
        Check();
    }
    _frames += App().Time.Frame;
}

void RandomPlay::Relaunch() {
    std::string faults;
    for (const auto& [setting, values] : kFaults) {
        // The publisher behaves more often than not, so that the game gets far enough to meet the faults.
        const bool misbehaves = _dice() % 3 == 0;
        // Index 0 is the behaving value, so a fault is drawn from index 1 up: with three values
        // the remainder is 0 or 1 and the pick is 1 or 2. A setting with a single value would
        // divide by zero here. Each setting misbehaves one time in three, so all three behave in
        // about 8 of 27 starts.
        const char* value = misbehaves ? values[1 + _dice() % (values.size() - 1)] : values[0];
        // Set for the behaving value too, or a fault from the previous start would linger into
        // this one.
        Settings.Set(setting, value);
        if (misbehaves) faults += fmt::format(" {}={}", setting, value);
    }
    Launch();
    // Noted after Launch, because callers have already banked the old start's frames; before it,
    // they would be counted twice in the note.
    if (!faults.empty()) Note("on a publisher with" + faults);
}

// Picks one move by weight: of 100 rolls, 45 tap, 20 drag, 10 scribble, 17 wait, 4 go to the
// background, 2 skip hours and 2 end the game and return. Moves are noted before they are carried
// out, so a failure during one still finds it in the story.
void RandomPlay::Move() {
    playtest::Newcomer newcomer(Game);
    // Half the time a tutorial is followed; the rest of the time it meets the same stray moves as any window.
    if (playtest::Newcomer::IsBeingTaught() && _dice() % 2 == 0) {
        Note("follow the tutorial");
        // When the tutorial offers nothing to do yet, a frame is stepped so that time still moves
        // on.
        if (!newcomer.Follow()) Game.Step();
        return;
    }
    const int roll = static_cast<int>(_dice() % 100);
    if (roll < 45) {
        TapSomething();
    } else if (roll < 65) {
        DragBetweenTowers();
    } else if (roll < 75) {
        Scribble();
    } else if (roll < 92) {
        const int frames = 1 + static_cast<int>(_dice() % 240);
        Note(fmt::format("wait {} frames", frames));
        Game.Step(frames);
    } else if (roll < 96) {
        Background();
    } else if (roll < 98) {
        const auto hours = std::chrono::hours(1 + _dice() % 40);
        Note(fmt::format("let {} hours pass", hours.count()));
        Host.SkipTime(hours);
        Game.Step();
    } else {
        const bool quits = _dice() % 2;
        const auto days = std::chrono::days(_dice() % 3);
        Note(fmt::format("{} and come back {} days later", quits ? "quit" : "get killed", days.count()));
        // Banked before Relaunch, because the new start counts its frames afresh. Being killed
        // differs from quitting in that App().Quit() is not called, so the next start has to
        // manage with whatever was saved by then.
        _frames += App().Time.Frame;
        if (quits) App().Quit();
        Host.SkipTime(days);
        Relaunch();
    }
}

void RandomPlay::TapSomething() {
    const std::vector<playtest::ControlInfo> controls = playtest::Controls();
    // One tap in eight lands anywhere even when controls exist. The empty check also guards the
    // remainder by controls.size() below.
    if (controls.empty() || _dice() % 8 == 0) {
        const Vec2 place(_dice() % Host.Options.Size.x, _dice() % Host.Options.Size.y);
        Note(fmt::format("tap at {} {}", place.x, place.y));
        Game.Down(place);
    } else {
        const playtest::ControlInfo& control = controls[_dice() % controls.size()];
        Note("tap " + control.path);
        Game.Down({control.x, control.y});
    }
    Game.Up();
}

void RandomPlay::DragBetweenTowers() {
    const playtest::GameState state = Game.State();
    // Covers every state with fewer than two towers, and keeps the remainders below from dividing
    // by zero. The two picks are independent, so a tower may also be dragged onto itself.
    if (state.towers.size() < 2) return Scribble();
    const auto& from = state.towers[_dice() % state.towers.size()];
    const auto& to = state.towers[_dice() % state.towers.size()];
    if (_dice() % 4 == 0) {
        Note(fmt::format("swipe between {} {}", from.id, to.id));
        Game.SwipeBetween(from.id, to.id);
    } else {
        Note(fmt::format("link {} {}", from.id, to.id));
        Game.Link(from.id, to.id);
    }
}

void RandomPlay::Scribble() {
    const auto anywhere = [this] { return Vec2(_dice() % Host.Options.Size.x, _dice() % Host.Options.Size.y); };
    const Vec2 from = anywhere();
    const int moves = static_cast<int>(_dice() % 12);
    Note(fmt::format("scribble from {} {} in {} moves", from.x, from.y, moves));
    Game.Down(from);
    for (int move = 0; move < moves; ++move) Game.Move(anywhere());
    // The wheel turns by -3 to 3 while the pointer is still down, so scrolling in the middle of a
    // drag gets tried too.
    if (_dice() % 6 == 0) Game.Wheel(anywhere(), static_cast<float>(_dice() % 7) - 3);
    Game.Up();
}

void RandomPlay::Background() {
    const int frames = static_cast<int>(_dice() % 120);
    Note(fmt::format("go to the background for {} frames", frames));
    App().SetPaused(PauseReason::Background, true);
    Game.Step(frames);
    App().SetPaused(PauseReason::Background, false);
    // One frame runs after the pause is lifted, so Check sees the game resumed, even when 0 frames
    // were spent in the background.
    Game.Step();
}

// A quit with exit code 0 counts as the player's own and leads to a new start; any other code
// falls through to the assertion below. Failures are fatal to this method alone, so callers must
// test for them. Story is built just when an assertion fails, as the streamed part of a GoogleTest
// assertion is not evaluated otherwise.
void RandomPlay::Check() {
    if (App().HasQuit() && App().ExitCode() == 0) {
        // Only this player quits, and comes back at once.
        Note("start again");
        _frames += App().Time.Frame;
        Relaunch();
    }
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_THAT(errors, testing::IsEmpty()) << Story();
    ASSERT_EQ(App().ExitCode(), 0) << Story();
    ASSERT_GE(Game.State().gold, 0) << Story();
}

void RandomPlay::GoHomeAndFight() {
    // What leads out of each window, in the order that a player looking for the way home would try them.
    static const char* const kWaysOut[] = {
        "Sandbox/Btn_Close",         "Sandbox/Btn_Cancel",    "Panel_Privacy/Btn_Comfirm",
        "Panel_Victor/Btn_BackMain", "Panel_Victor/Btn_Back", "Panel_Pause/Btn_Back",
        "Panel_Battle/Btn_Pause",    "Panel_HandBook/Btn_OK", "Panel_Evaluate/Btn_Goto",
    };
    // Endings of control paths, tried against whatever is within reach once none of the known ways
    // out can be tapped.
    static const char* const kClosers[] = {"/Btn_Close", "/Btn_OK", "/Btn_Confirm", "/Btn_Cancel", "/Btn_Back"};
    constexpr double kPatience = 180;

    Note("look for the way home");
    playtest::Newcomer newcomer(Game);
    bool hasStarted = false;
    const auto tapIfReady = [this](const std::string& path) {
        // The order matters: FindWidget's result is dereferenced, so CanTap has to accept the path
        // first. A widget still in motion is left for a later turn.
        if (!Game.CanTap(path) || !playtest::IsAtRest(*playtest::FindWidget(path))) return false;
        Note("tap " + path);
        Game.Tap(path);
        return true;
    };
    const auto tapAWayOut = [&] {
        for (const char* path : kWaysOut) {
            if (tapIfReady(path)) return true;
        }
        for (const playtest::ControlInfo& control : playtest::Controls()) {
            for (const char* closer : kClosers) {
                if (control.path.ends_with(closer) && tapIfReady(control.path)) return true;
            }
        }
        return false;
    };
    const auto isInBattle = [] {
        const playtest::GameState state = playtest::GameState::Now();
        return state.scene == GameType::Battle && !state.towers.empty() &&
               UIServices::Instance().IsWindowOpen(UiEnum::Panel_Battle);
    };

    const double deadline = kPatience * Host.Options.FramesPerSecond;
    // Counts turns of the loop, not engine frames; at 60 frames per second the limit is 10,800
    // turns. A battle already under way does not count, because hasStarted needs a tap on the
    // start button first. Each turn tries the tutorial, then the start button, then a way out,
    // then an attack, and steps a frame if none applies.
    for (int frame = 0; frame < deadline && !(hasStarted && isInBattle()); ++frame) {
        Check();
        if (testing::Test::HasFatalFailure()) return;
        if (newcomer.Follow()) continue;
        if (!hasStarted && tapIfReady("Panel_Main/Btn_Start")) {
            hasStarted = true;
        } else if (!tapAWayOut() && !Attack()) {
            Game.Step();
        }
    }
    Check();
    EXPECT_TRUE(hasStarted && isInBattle()) << "No way leads from here into a battle. " << Story();
}

// Gives orders on every 30th frame at most, and in between returns false so that the caller steps
// on. Suppose our towers hold 20 and 15, and just the second can reach others, holding 8 and 5:
// the first leaves from null, the second takes 8 and then the weaker 5, so 15 attacks 5.
bool RandomPlay::Attack() {
    constexpr int kFramesBetweenOrders = 30;
    const playtest::GameState state = Game.State();
    if (state.scene != GameType::Battle || App().Time.Frame % kFramesBetweenOrders != 0) return false;
    // The strongest tower of ours that can reach another side's sends to the weakest of those it does not yet.
    const playtest::TowerState *from = nullptr, *to = nullptr;
    for (const playtest::TowerState& tower : state.towers) {
        if (tower.group != GroupType::One || tower.freeExits == 0 || (from && tower.count <= from->count)) continue;
        for (const int id : tower.canLink) {
            const playtest::TowerState& target = state.Tower(id);
            if (target.group == GroupType::One || std::ranges::count(tower.sendsTo, id)) continue;
            // The first target of a stronger tower replaces the old pair whatever its count; after
            // that, just a weaker target does. The test on from also keeps to from being read
            // while it is null.
            if (from != &tower || target.count < to->count) from = &tower, to = &target;
        }
    }
    if (!from) return FreeAnExit(state);
    Note(fmt::format("attack {} from {}", to->id, from->id));
    Game.Link(from->id, to->id);
    return true;
}

// Leaves links to other sides alone, so no attack is called off. One link is cut per call, and the
// freed exit can serve a later Attack.
bool RandomPlay::FreeAnExit(const playtest::GameState& state) {
    for (const playtest::TowerState& tower : state.towers) {
        if (tower.group != GroupType::One || tower.freeExits > 0) continue;
        for (const int id : tower.sendsTo) {
            if (state.Tower(id).group != GroupType::One || !Game.CanCut(tower.id, id)) continue;
            Note(fmt::format("cut {} {} to free an exit", tower.id, id));
            Game.Cut(tower.id, id);
            return true;
        }
    }
    return false;
}

void RandomPlay::Note(std::string move) {
    if (_moves.size() == kMovesTold) _moves.pop_front();
    _moves.push_back(fmt::format("{:>7}  {}", _frames + App().Time.Frame, std::move(move)));
}

std::string RandomPlay::Story() const {
    std::string story = fmt::format(
        "\nSeed {} repeats it: MARCHLINE_SEED={} MARCHLINE_SEEDS=1, with as many frames.\n"
        "The last moves, by frame, and the windows now: ",
        _seed, _seed);
    const playtest::GameState state = Game.State();
    story += fmt::format("{} in {}, tutorial {} {}, paused by [{}]", fmt::join(ToJson(state.windows), " "),
                         EnumName(state.scene), EnumName(state.tutorial),
                         state.hand ? ToJson(*state.hand).dump() : "without a hand", fmt::join(state.pause, " "));
    for (const playtest::TowerState& tower : state.towers) {
        story +=
            fmt::format("\n  tower {} of {}: {} of {}, sends to [{}], can link [{}]", tower.id, EnumName(tower.group),
                        tower.count, tower.max, fmt::join(tower.sendsTo, " "), fmt::join(tower.canLink, " "));
    }
    story += "\n  within reach:";
    for (const playtest::ControlInfo& control : playtest::Controls()) story += " " + control.path;
    for (const std::string& move : _moves) story += "\n" + move;
    return story;
}
