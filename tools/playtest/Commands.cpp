/*
 * Turns one line of text into one action on the game and one line of JSON. Execute reads the first
 * word, finds its handler in a table and hands it a Call, which carries the unread rest of the
 * line and the answer so far. Handlers take their arguments off that stream in order, so the order
 * of reads is the grammar of a command. A refusal is thrown from wherever it arises and becomes an
 * answer only in Execute.
 */
#include "playtest/Commands.h"

#include <map>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/java/JavaBridge.h"
#include "game/GameCheats.h"
#include "playtest/ReferencePlayer.h"

using namespace engine;

namespace playtest {
namespace {

/// One command being carried out: the rest of its line, and its answer so far.
struct Call {
    Driver& Game;
    std::istringstream Words;
    Json Answer{{"ok", true}};

    // With boolalpha a bool must be written as true or false; "cheat DOWin 1" is refused.
    template <class T = std::string>
    T Next() {
        T value{};
        if (!(Words >> std::boolalpha >> value)) Fail("an argument is missing or of the wrong kind");
        return value;
    }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 NextPoint() { return {Next<float>(), Next<float>()}; }
    // Takes what is left with its inner spaces, or an empty string when nothing is left; unlike
    // Next it never refuses.
    std::string Rest() {
        std::string rest;
        std::getline(Words >> std::ws, rest);
        return rest;
    }
};

void Cheat(Call& call) {
    const std::string name = call.Next();
    if (name == "AddGold") return GameCheats::AddGold(call.Next<int>());
    if (name == "AddProp") return GameCheats::AddProp(call.Next<int>());
    if (name == "DOWin") return GameCheats::DOWin(call.Next<bool>());
    Fail("there is no cheat {}", name);
}

// The described members of GameState leave out the hand, so it is added here by itself, as null
// when there is none.
void State(Call& call) {
    const GameState state = call.Game.State();
    call.Answer.update(ToJson(state));
    call.Answer["hand"] = state.hand ? ToJson(*state.hand) : Json();
}

void Message(Call& call) {
    const std::string object = call.Next(), method = call.Next();
    Shared<JavaBridge>().Send(object, method, call.Rest());
}

template <void (Driver::*Gesture)(int, int)>
void BetweenTowers(Call& call) {
    const int from = call.Next<int>(), to = call.Next<int>();
    (call.Game.*Gesture)(from, to);
}

/// Plays the campaign from here to the level given, 10060 when none is; or, given a first level and a troop level,
/// each level from the first to the last once.
void Campaign(Call& call) {
    const auto style = ParseEnum<PlayStyle>(call.Next());
    if (!style) Fail("there is no such style of play");
    // A number left out keeps its default, and the last level comes before the first: "Reference
    // 10005" plays on to 10005, while "Reference 10005 10001 3" plays 10001 to 10005 with troops
    // raised to 3.
    int last = 10060, first = 0, troops = 0;
    call.Words >> last >> first >> troops;
    ReferencePlayer player(call.Game, *style);
    const CampaignReport report = first ? player.PlayEach(first, last, {troops}) : player.PlayCampaign(last);
    call.Answer["report"] = ToJson(report);
    call.Answer["text"] = Describe(report);
}

void Wheel(Call& call) {
    // Read into a variable first, because the order in which call arguments are evaluated is not
    // fixed.
    const Vec2 position = call.NextPoint();
    call.Game.Wheel(position, call.Next<float>());
}

const std::map<std::string, void (*)(Call&)> kCommands{
    {"step", [](Call& call) { call.Game.Step(call.Next<int>()); }},
    {"tap", [](Call& call) { call.Game.Tap(call.Next()); }},
    {"press", [](Call& call) { call.Game.TapWhenReady(call.Next()); }},
    {"down", [](Call& call) { call.Game.Down(call.NextPoint()); }},
    {"move", [](Call& call) { call.Game.Move(call.NextPoint()); }},
    {"up", [](Call& call) { call.Game.Up(); }},
    {"wheel", Wheel},
    {"link", BetweenTowers<&Driver::Link>},
    {"cut", BetweenTowers<&Driver::Cut>},
    {"controls", [](Call& call) { call.Answer["controls"] = ToJson(Controls()); }},
    {"texts", [](Call& call) { call.Answer["texts"] = ToJson(Texts()); }},
    {"state", State},
    {"shot", [](Call& call) { call.Game.Shot(call.Rest()); }},
    {"cheat", Cheat},
    {"campaign", Campaign},
    {"message", Message},
    {"calls", [](Call& call) { call.Answer["calls"] = call.Game.TakeCalls(); }},
    {"pause", [](Call&) { App().SetPaused(PauseReason::Background, true); }},
    {"resume", [](Call&) { App().SetPaused(PauseReason::Background, false); }},
    {"quit", [](Call&) { App().Quit(); }},
};

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    Call call{driver, std::istringstream(line)};
    try {
        const auto command = kCommands.find(call.Next());
        if (command == kCommands.end()) Fail("there is no such command");
        command->second(call);
        // A command may succeed and still bring the game down; this turns its answer into a
        // refusal.
        if (App().ExitCode() != 0) Fail("the game has ended with an error");
    } catch (const std::exception& refusal) {
        // Replaces the whole answer, so nothing a handler had already filled in is sent with a
        // refusal.
        call.Answer = {{"ok", false}, {"error", refusal.what()}};
    }
    // This runs outside the try: bytes that are not UTF-8 are replaced, where the default handler
    // would throw.
    return call.Answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
