/*
 * Runs the frame loop and owns the singletons that the rest of the engine reaches through `Get`.
 * `RunFrame` advances the clocks, then either simulates or, while paused, serves only the paused
 * listeners, and draws in both cases. Input waits in `_inputs` until a frame delivers it. Once
 * `Quit` has set the exit code, further frames do nothing.
 */
#include "engine/core/Application.h"

#include "engine/scene/Scene.h"

namespace engine {

Application::Application(engine::Host& host, engine::Settings settings) : Host(host), Settings(std::move(settings)) {
    if (_current) Fail("Only one application can run at a time");
    // Set before the first `Get`, so that constructors can already use `App()`. The scene is made
    // early because teardown runs backwards, which lets it outlive singletons made after it.
    _current = this;
    Get<Scene>();
    Get<Routines>();
}

Application::~Application() {
    Get<Routines>().Clear();
    Get<Scene>().Clear();
    for (Event<>& phase : _phases) phase.Clear();
    // The slot is emptied only after the destructor has run, so a `Get` of the same type from
    // inside it finds the old instance. Singletons made during teardown join the list and are
    // destroyed too.
    while (!_owned.empty()) {
        auto [slot, instance] = std::move(_owned.back());
        _owned.pop_back();
        instance.reset();
        _slots[slot] = nullptr;
    }
    _current = nullptr;
}

void Application::Keep(std::size_t slot, std::shared_ptr<void> instance) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = instance.get();
    _owned.emplace_back(slot, std::move(instance));
}

void Application::RunFrame(float realSeconds) {
    if (HasQuit()) return;
    ++Time.Frame;
    Time.Real += realSeconds;
    Time.UnscaledDelta = std::min(realSeconds, FrameTime::kLongestFrame);

    // Read once, so a pause that begins during the frame doesn't keep its end-of-frame routines
    // from resuming.
    const bool runs = !IsPaused();
    if (runs) {
        Simulate();
    } else {
        Time.Delta = 0;
        DeliverInput(PausedInput);
        Run(Phase::Paused);
    }
    if (HasQuit()) return;
    Run(Phase::Draw);
    if (runs) Get<Routines>().Resume(Wait::Moment::EndOfFrame);
    Run(Phase::EndOfFrame);
    Get<Scene>().FinishFrame();
}

void Application::Simulate() {
    Scene& scene = Get<Scene>();
    Routines& routines = Get<Routines>();
    Time.Delta = Time.UnscaledDelta * Time.Scale;
    Time.Game += Time.Delta;

    Run(Phase::Deliver);
    DeliverInput(Input);
    scene.StartNewComponents();
    // Frames that add up to a whole step take it, however their lengths were rounded.
    constexpr double kRounding = 1e-6;
    // What is left over carries to the next frame: 0.05 s gives two steps and leaves 0.01, and
    // another 0.05 then gives three.
    for (_fixedTimeOwed += Time.Delta; _fixedTimeOwed > FrameTime::kFixedStep - kRounding;) {
        _fixedTimeOwed -= FrameTime::kFixedStep;
        scene.Run(scene._fixedUpdating, &Component::FixedUpdate);
        Run(Phase::Contacts);
        routines.Resume(Wait::Moment::FixedStep);
    }
    scene.Run(scene._updating, &Component::Update);
    routines.Resume(Wait::Moment::Update);
    Run(Phase::Tweens);
    Run(Phase::Widgets);
    scene.Run(scene._lateUpdating, &Component::LateUpdate);
    Run(Phase::Effects);
}

void Application::Run(Phase phase) {
    Guarded([&] { During(phase)(); });
}

void Application::Post(InputEvent input) {
    _inputs.push_back(std::move(input));
}

void Application::DeliverInput(const Event<const InputEvent&>& listeners) {
    using enum InputEvent::Kind;
    // The queue is taken first, so input posted by a listener waits for the next frame.
    for (const InputEvent& input : std::exchange(_inputs, {})) {
        if (input.Type != Text && input.Type != Backspace) _touch = input.Position;
        Guarded([&] { listeners(input); });
    }
}

Vec2 Application::TouchPosition() const {
    // Input counts y from the top: on a screen 1080 high, 100 becomes 980.
    return {_touch.x, static_cast<float>(Host.ScreenSize().y) - _touch.y};
}

void Application::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    // Each reason has its own bit. With both set (3), clearing `Background` leaves 2, so the
    // application is still paused and nobody is told.
    const unsigned bit = 1u << static_cast<int>(reason);
    _pauseReasons = paused ? _pauseReasons | bit : _pauseReasons & ~bit;
    if (IsPaused() == wasPaused || HasQuit()) return;
    Get<Scene>().ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
    Guarded([&] { PauseChanged(paused); });
}

void Application::Quit(int exitCode) {
    if (HasQuit()) return;
    // Set before anyone is told, so a nested `Quit` returns at once and the first code stands.
    _exitCode = exitCode;
    Get<Scene>().ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
    Guarded([&] { Quitting(); });
}

}  // namespace engine
