#pragma once

#include <memory>
#include <vector>

#include "engine/scene/RunningSet.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/WorldPanel.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

/// Owns every widget, and gives the stages, transitions and world panels their turns in a frame.
class WidgetSystem : public Tracked {
public:
    /// Shown in the frame in which it was drawn, and on the screen until the next frame is drawn.
    struct DebugText {
        TextLayout Layout;
        Vec2 Corner;
        engine::Color Color;
        int Frame = 0;
    };

    WidgetSystem();
    ~WidgetSystem() override;

    Widget& Adopt(std::unique_ptr<Widget> widget);
    /// Has the memory of destroyed widgets freed at the end of the frame.
    void NoteDestroyed() { _holdsDestroyed = true; }

    Stage Main{false};
    Stage Overlay{true};
    std::vector<Ref<Transition>> Playing;
    RunningSet<WorldPanel> Panels;
    std::vector<DebugText> DebugTexts;

private:
    void Run(Stage& stage);
    void StepTransitions(bool paused);
    void DrawPanels(const View& view);
    void DrawStages();
    Canvas& OpenCanvas();
    void FinishFrame();

    std::vector<std::unique_ptr<Widget>> _widgets;
    std::unique_ptr<Canvas> _canvas;
    bool _holdsDestroyed = false;
};

}  // namespace engine
