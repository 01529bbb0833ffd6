/*
 * Turns positions, control paths and tower ids into input events, and runs one frame after each so
 * that the game has reacted before the next. Drags, taps, links and cuts are all built from Down,
 * Move and Up, which share the last finger position. Tap and Cut look for an obstacle before the
 * first touch, and State and TakeCalls report what came of it.
 */
#include "playtest/Driver.h"

#include "engine/core/Json.h"
#include "engine/java/JavaBridge.h"
#include "engine/widgets/Stage.h"
#include "game/Wiring.h"
#include "host/sandbox/SandboxPublisher.h"
#include "playtest/Swipe.h"

using namespace engine;

namespace playtest {

void Driver::Launch(const std::string& scene) {
    // Attached before the game starts, so that the calls made during the start are recorded too.
    Shared<JavaBridge>().Calling.Add({this, &Driver::Record});
    Shared<host::SandboxPublisher>();
    StartGame(scene);
}

void Driver::Record(const JavaCall& call) {
    // A long run that never asks must not grow for ever.
    constexpr std::size_t kMostKept = 10'000;
    // The oldest call makes room: the 10,001st pushes out the first.
    if (_calls.size() == kMostKept) _calls.pop_front();
    _calls.push_back(call.Describe().dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Time is counted in frames, not by the clock: 30 seconds at 60 frames a second are 1800 steps.
// The condition is tested before each step and once more after the last, and not again after it
// has held, so it may itself act, as a tap does.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (double frames = seconds * Host.Options.FramesPerSecond; frames > 0 && !App().HasQuit(); --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Driver::Touch(InputEvent::Kind kind, Vec2 position) {
    // Kept because Up is given no position and must release where the finger last was.
    _finger = position;
    App().Post({.Type = kind, .Position = position});
    Step();
}

void Driver::Down(Vec2 position) {
    Touch(InputEvent::Kind::Down, position);
}

void Driver::Move(Vec2 position) {
    Touch(InputEvent::Kind::Move, position);
}

void Driver::Up() {
    Touch(InputEvent::Kind::Up, _finger);
}

void Driver::Wheel(Vec2 position, float notches) {
    App().Post({.Type = InputEvent::Kind::Wheel, .Position = position, .Wheel = notches});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // From x 0 to x 60 the finger moves to 10, 20 and so on up to exactly 60; with the press and
    // the release a drag takes eight frames.
    constexpr float kMoves = 6;
    Down(from);
    for (float move = 1; move <= kMoves; ++move) Move(glm::mix(from, to, move / kMoves));
    Up();
}

bool Driver::CanTap(const std::string& path) const {
    const Widget* control = FindWidget(path);
    return control && Obstacle(*control).empty();
}

void Driver::Tap(const std::string& path) {
    const Widget* control = FindWidget(path);
    const std::string obstacle = control ? Obstacle(*control) : "no showing window has it";
    if (!obstacle.empty()) Fail("cannot tap {}: {}", path, obstacle);
    Down(ScreenBounds(*control).Centre());
    Up();
}

/// Time brings a window in, shows a control, makes it listened to and moves it; it scrolls no list that has come to
/// rest. So a control that lies still where no tap reaches it, with its window come and its screen taking touches, is
/// refused at once.
void Driver::TapWhenReady(const std::string& path, double seconds) {
    // Empty at first, so a control is not taken to lie still until two looks in a row find it in
    // the same place.
    std::optional<Rect> lastPlace;
    WaitUntil(
        [&] {
            // Looked up afresh on each frame, so that no pointer is kept across a step that may
            // remove the control.
            const Widget* control = FindWidget(path);
            if (!control || !IsAtRest(*control)) return false;
            if (Obstacle(*control).empty()) return true;
            const Rect place = ScreenBounds(*control);
            const bool isStill = std::exchange(lastPlace, place) == place;
            return isStill && control->IsOnScreen() && control->Root()->IsTouchable() && !OutOfReach(*control).empty();
        },
        seconds);
    // Also reached when the wait ran out or was given up; Tap then throws with the obstacle as its
    // reason.
    Tap(path);
}

void Driver::Link(int fromTower, int toTower) {
    Drag(OnScreen(TowerPosition(fromTower)), OnScreen(TowerPosition(toTower)));
}

bool Driver::CanCut(int fromTower, int toTower) const {
    std::string whyNot;
    return SwipeAcross(fromTower, toTower, whyNot).has_value();
}

void Driver::Cut(int fromTower, int toTower) {
    std::string whyNot;
    const std::optional<Swipe> swipe = SwipeAcross(fromTower, toTower, whyNot);
    if (!swipe) Fail("cannot cut {} {}: {}", fromTower, toTower, whyNot);
    // The state before the swipe is needed to tell afterwards which lines it changed. A fault
    // found then is thrown although the drag has already been made.
    const GameState before = GameState::Now();
    Drag(swipe->from, swipe->to);
    const std::string fault = SwipeFault(before, GameState::Now(), fromTower, toTower);
    if (!fault.empty()) Fail("the swipe across {} {} went wrong: {}", fromTower, toTower, fault);
}

void Driver::SwipeBetween(int fromTower, int toTower) {
    constexpr float kHalfStroke = 0.9f;
    const Vec3 from = TowerPosition(fromTower), to = TowerPosition(toTower);
    const Vec3 middle = (from + to) / 2.0f;
    // The cross product gives a level direction at right angles to the way. With up along y and
    // towers at (0,0,0) and (4,0,0), the stroke runs from (2,0,-0.9) to (2,0,0.9).
    const Vec3 across = Normalized(glm::cross(to - from, kUp)) * kHalfStroke;
    Drag(OnScreen(middle - across), OnScreen(middle + across));
}

GameState Driver::State() const {
    GameState state = GameState::Now();
    // GameState::Now leaves this at 0; the count comes from the host's log.
    state.errors = static_cast<int>(Host.Logged(LogLevel::Error).size());
    return state;
}

void Driver::Shot(const std::string& file) {
    if (!Host.CanDraw()) Fail("a shot needs --render");
    Host.SaveScreenshot(file);
}

Json Driver::TakeCalls() {
    Json calls = Json::array();
    // The exchange empties the queue as it is read, so a call is handed out once.
    for (const std::string& call : std::exchange(_calls, {})) calls.push_back(ParseJson(call));
    return calls;
}

}  // namespace playtest
