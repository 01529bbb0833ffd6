#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/JsonFwd.h"
#include "host/HeadlessHost.h"
#include "playtest/GameState.h"
#include "playtest/Screen.h"

namespace engine {
struct JavaCall;
}

namespace playtest {

/// Plays the running application as a player would: through real touches, frame by frame, on the headless host.
/// Whatever cannot be done throws, saying why, and changes nothing. Positions are screen pixels from the top left.
class Driver : public engine::Tracked {
public:
    explicit Driver(host::HeadlessHost& host) : Host(host) {}

    /// Starts the sandbox publisher and the game in the running application.
    void Launch(const std::string& scene = "");

    void Step(int frames = 1) { Host.Step(frames); }
    void Wait(double seconds) { Host.Run(seconds); }
    /// Runs frames until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// One touch event and one frame.
    void Down(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Up();
    void Wheel(engine::Vec2 position, float notches);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    bool CanTap(const std::string& path) const;
    /// Presses and releases at the control's centre.
    void Tap(const std::string& path);
    /// Waits for the control to be within reach, then taps it. A control that waiting cannot bring within reach, such
    /// as one off the screen, is refused at once.
    void TapWhenReady(const std::string& path, double seconds = 30);
    /// The drag from one tower to another.
    void Link(int fromTower, int toTower);
    /// Whether a swipe can cut the player's line from one tower to another and nothing else.
    bool CanCut(int fromTower, int toTower) const;
    /// Swipes across the player's line from one tower to another, where the swipe cuts it and nothing else. Throws when
    /// there is no such place, and when the swipe did not cut just that line.
    void Cut(int fromTower, int toTower);
    /// The swipe across the middle of the way between two towers, whatever it meets there: it may cut a line of the
    /// player's, or, begun by one of his towers, turn into a drag. For play that does anything at all.
    void SwipeBetween(int fromTower, int toTower);

    GameState State() const;
    /// Needs a host that renders.
    void Shot(const std::string& file);
    /// The Java calls since the last time this was asked.
    engine::Json TakeCalls();

    host::HeadlessHost& Host;

private:
    void Record(const engine::JavaCall& call);
    void Touch(engine::InputEvent::Kind kind, engine::Vec2 position);

    engine::Vec2 _finger{};
    std::deque<std::string> _calls;  ///< As JSON.
};

}  // namespace playtest
