/*
 * Drives the two stages through a frame and owns the widgets' memory. Input goes to the main
 * stage's finger, or to the overlay's from the paused input. In its phase a stage is fitted to the
 * screen, transitions step, and then it updates, so the update sees the new poses. Drawing runs
 * from the hooks of `Graphics`, and the end of the frame frees what was destroyed.
 */
#include "engine/widgets/WidgetSystem.h"

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/DebugLabel.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/text/Fonts.h"

namespace engine {

WidgetSystem::WidgetSystem() {
    Application& app = App();
    app.Input.Add([this](const InputEvent& input) { Main._finger.Take(input); });
    app.PausedInput.Add([this](const InputEvent& input) { Overlay._finger.Take(input); });
    // A pause ends the main stage's touch and resuming ends the overlay's, so neither lasts into
    // the other's turn.
    app.PauseChanged.Add([this](bool paused) { (paused ? Main : Overlay)._finger.Cancel(); });
    app.During(Phase::Widgets).Add([this] { Run(Main); });
    app.During(Phase::Paused).Add([this] { Run(Overlay); });
    app.During(Phase::EndOfFrame).Add({this, &WidgetSystem::FinishFrame});
    // A host that can't draw gets no drawing hooks and so no canvas, while input, updates and
    // cleaning up still work.
    if (!app.Host.CanDraw()) return;
    Shared<Graphics>().DrawingWorldPanels.Add({this, &WidgetSystem::DrawPanels});
    Shared<Graphics>().DrawingOverlay.Add({this, &WidgetSystem::DrawStages});
    Shared<Graphics>().HidesScene = [this] { return Main.CoversScreen() || Overlay.CoversScreen(); };
}

WidgetSystem::~WidgetSystem() = default;

Widget& WidgetSystem::Adopt(std::unique_ptr<Widget> widget) {
    return *_widgets.emplace_back(std::move(widget));
}

void WidgetSystem::Run(Stage& stage) {
    // Both are fitted, whichever is updated, because `DrawStages` draws both.
    Main.FitScreen();
    Overlay.FitScreen();
    StepTransitions(stage.RunsWhilePaused());
    stage.Update();
}

void WidgetSystem::StepTransitions(bool paused) {
    // A completion may start other transitions, which grows `Playing`. An index survives that
    // where an iterator might not, and the count taken beforehand leaves the new ones for the next
    // round.
    for (std::size_t index = 0, count = Playing.size(); index < count; ++index) {
        Transition* transition = Playing[index].Get();
        // While paused, transitions move on only if their owner hangs from the overlay; otherwise
        // those of both stages do.
        if (!transition || !transition->_owner || (paused && transition->_owner->Root() != &Overlay)) continue;
        Guarded([&] { transition->Step(App().Time.UnscaledDelta); });
    }
    std::erase_if(Playing, [](const Ref<Transition>& transition) {
        if (!transition) return true;
        // The flag changes together with the list, so `Begin` can add the transition again later.
        // One restarted by its own completion is playing and keeps its entry.
        transition->_isListed = transition->IsPlaying();
        return !transition->_isListed;
    });
}

Canvas& WidgetSystem::OpenCanvas() {
    if (!_canvas) _canvas = std::make_unique<Canvas>();
    _canvas->Open(Shared<Graphics>().PictureSize(), App().Time.Real);
    return *_canvas;
}

/// The panels wait in the canvas for the stages, so that one draw call can serve both.
void WidgetSystem::DrawPanels(const View& view) {
    Canvas& canvas = OpenCanvas();
    for (WorldPanel* panel : Panels) panel->Paint(canvas, view);
}

void WidgetSystem::DrawStages() {
    Canvas& canvas = OpenCanvas();
    for (Stage* stage : {&Main, &Overlay}) {
        // Scales the stage's width to the picture's: 1600 pixels for 800 units make 2 pixels a
        // unit.
        canvas.Reset({}, canvas.Size().x / stage->Width());
        stage->Paint(canvas);
    }
    // Debug texts are placed in screen pixels, and the picture may have another size: 800 pixels
    // for a screen of 1600 halve them.
    const float pixelSize = canvas.Size().x / static_cast<float>(App().Host.ScreenSize().x);
    for (const DebugText& text : DebugTexts) {
        if (text.Frame != App().Time.Frame) continue;
        canvas.Reset(text.Corner * pixelSize, pixelSize);
        canvas.DrawLetters(text.Layout, text.Color);
    }
    canvas.Flush();
}

/// A frame's debug texts stay until the next frame ends, so that the screen drawn again in between still shows them.
void WidgetSystem::FinishFrame() {
    std::erase_if(DebugTexts, [](const DebugText& text) { return text.Frame != App().Time.Frame; });
    // The list of widgets is searched only in frames that destroyed something.
    if (!std::exchange(_holdsDestroyed, false)) return;
    std::erase_if(_widgets, [](const auto& widget) { return !widget->Life().IsAlive(); });
}

void DrawDebugLabel(const Rect& area, std::string text, float fontSize, Color color) {
    if (!App().Host.CanDraw()) return;
    const TextFormat format{.FontSize = fontSize, .Align = {0, 0}};
    TextLayout layout(ParseMarkup(text), Shared<Fonts>().Find(""), format, area.Size());
    Shared<WidgetSystem>().DebugTexts.push_back({std::move(layout), area.Min, color, App().Time.Frame});
}

}  // namespace engine
