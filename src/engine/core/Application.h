#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"

namespace engine {

/// The moments of a frame at which the engine's systems take their turn, in order. Components and routines run between
/// them; docs/engine.md draws the whole frame.
enum class Phase {
    Deliver,     ///< Bridge messages and finished web requests, before touches.
    Contacts,    ///< In every fixed step, after the fixed updates.
    Tweens,      ///< After the updates and routines.
    Widgets,     ///< Before the late updates.
    Effects,     ///< After the late updates: animators, particles, trails and sound.
    Paused,      ///< In place of all the above while the application is paused.
    Draw,        ///< Paused or not.
    EndOfFrame,  ///< Paused or not.
};

/// Why the application stands still. It runs again when no reason is left.
enum class PauseReason { Background, SystemSheet };

/// The clocks of the frame loop, in seconds.
struct FrameTime {
    static constexpr float kFixedStep = 0.02f;
    /// A slow device slows the game instead of letting things pass through each other.
    static constexpr float kLongestFrame = 0.05f;

    float Delta = 0;          ///< This frame, capped and scaled.
    float UnscaledDelta = 0;  ///< This frame, capped.
    float Scale = 1;
    double Game = 0;  ///< The sum of `Delta`.
    double Real = 0;  ///< Since start-up, pauses included.
    int Frame = 0;
};

/// What the game asks of the screen. The host and the renderer honour what they can.
struct ScreenOptions {
    int QualityLevel = 3;
    int TargetFrameRate = 60;
    bool NeverSleep = false;
    bool FullScreen = false;
    bool MultiTouch = true;
    std::optional<Vec2i> RenderResolution;
    float ShadowDistance = 100;
};

/// One run of the program. It owns everything, singletons and the state of static classes included, and tears it down
/// in reverse order; so a test restarts the game by making a second application after the first.
class Application {
public:
    Application(engine::Host& host, engine::Settings settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static bool Exists() { return _current != nullptr; }
    static Application& Current() { return *_current; }

    /// This run's one `T`, made on first use. Its constructor may ask for other types, but never for its own.
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= _slots.size() || !_slots[slot]) Keep(slot, std::make_shared<T>());
        return *static_cast<T*>(_slots[slot]);
    }

    void RunFrame(float realSeconds);
    /// Queues input for the next frame.
    void Post(InputEvent input);
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return _pauseReasons != 0; }
    /// Tells every component, once. The host then ends its loop and leaves with `ExitCode`.
    void Quit(int exitCode = 0);
    bool HasQuit() const { return _exitCode.has_value(); }
    int ExitCode() const { return _exitCode.value_or(0); }

    Event<>& During(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }
    /// Where the finger is, or last was, as a camera's screen point: pixels from the bottom left.
    Vec2 TouchPosition() const;

    std::string Version() const { return Settings.Text("app.version"); }
    std::string Identifier() const { return Settings.Text("app.identifier"); }
    std::string ProductName() const { return Settings.Text("app.name"); }

    engine::Host& Host;
    engine::Settings Settings;
    FrameTime Time;
    ScreenOptions Screen;
    Event<const InputEvent&> Input;        ///< Each queued input, at the start of a frame.
    Event<const InputEvent&> PausedInput;  ///< The same while paused, for a sheet that lies over the game.
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = _slotCount++;
        return slot;
    }
    void Keep(std::size_t slot, std::shared_ptr<void> instance);
    void Run(Phase phase);
    void DeliverInput(const Event<const InputEvent&>& listeners);
    void Simulate();

    static inline Application* _current = nullptr;
    static inline std::size_t _slotCount = 0;

    std::vector<void*> _slots;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _owned;  ///< In the order they came into being.
    std::array<Event<>, static_cast<std::size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<InputEvent> _inputs;
    Vec2 _touch{};
    double _fixedTimeOwed = 0;
    unsigned _pauseReasons = 0;
    std::optional<int> _exitCode;
};

inline Application& App() {
    return Application::Current();
}

/// The running application's one `T`: where a service or a static class keeps its state.
template <class T>
T& Shared() {
    return App().Get<T>();
}

inline float DeltaTime() {
    return App().Time.Delta;
}

}  // namespace engine
