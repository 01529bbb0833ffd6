/*
 * Fits a widget tree to the screen, updates its shown widgets and darkens what lies behind a
 * window. Layout works in units, and _pixelsPerUnit links these to screen pixels. Update first
 * lists the shown widgets, parents before children, and then runs them.
 */
#include "engine/widgets/Stage.h"

#include "engine/core/Application.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/Window.h"
#include "engine/widgets/drawing/Canvas.h"

namespace engine {

Stage& Stage::Main() {
    return Shared<WidgetSystem>().Main;
}

Stage& Stage::Overlay() {
    return Shared<WidgetSystem>().Overlay;
}

Stage& Stage::Active() {
    return App().IsPaused() ? Overlay() : Main();
}

Stage::Stage(bool runsWhilePaused) : _runsWhilePaused(runsWhilePaused) {
    FitScreen();
}

void Stage::SetDesignSize(Vec2 size) {
    _designWidth = std::min(size.x, size.y);
    FitScreen();
}

void Stage::FitScreen() {
    const Vec2 screen = glm::max(App().Host.ScreenSize(), 1);
    const float shortSide = std::min(screen.x, screen.y);
    _pixelsPerUnit = shortSide / _designWidth;
    // A 1080 by 2340 screen with a design width of 750 has 1.44 pixels per unit and becomes 750 by
    // 1625 units.
    SetSize(screen * _designWidth / shortSide);
}

Widget* Stage::WidgetAt(Vec2 pixels) {
    return IsTouchable() && IsShown() ? HitTest(ScreenToRoot(pixels)) : nullptr;
}

bool Stage::CoversScreen() const {
    return Covers(*this);
}

bool Stage::Covers(const Widget& widget) const {
    constexpr float kSlack = 0.5f;
    // Rules out the children as well, whatever they are like themselves.
    if (!widget.IsShown() || widget.Alpha() < 1 || widget.Rotation() != 0) return false;
    if (widget.IsOpaque()) {
        const Rect bounds = widget.RootBounds();
        if (glm::all(glm::lessThanEqual(bounds.Min, Vec2(kSlack))) &&
            glm::all(glm::greaterThanEqual(bounds.Max, Size() - kSlack))) {
            return true;
        }
    }
    const auto* container = dynamic_cast<const Container*>(&widget);
    if (!container) return false;
    for (int index = 0; index < container->ChildCount(); ++index) {
        // One widget has to cover the screen alone; two halves side by side do not count.
        if (Covers(container->Child(index))) return true;
    }
    return false;
}

void Stage::Update() {
    _updating.clear();
    ListShown(*this);
    for (Widget* widget : _updating) {
        // An earlier OnUpdate may have taken this widget off the stage, so its place is checked
        // again just before its turn.
        if (widget->IsWithin(*this)) Guarded([&] { widget->OnUpdate(); });
    }
}

void Stage::ListShown(Widget& widget) {
    if (!widget.IsShown()) return;
    _updating.push_back(&widget);
    if (const auto* container = dynamic_cast<Container*>(&widget)) {
        for (int index = 0; index < container->ChildCount(); ++index) ListShown(container->Child(index));
    }
}

const Widget* Stage::DarkeningWindow() const {
    // Searches from the last child back, so that of several darkening windows only the last one
    // shown gets the shade.
    for (int index = ChildCount(); index-- > 0;) {
        const auto* window = dynamic_cast<Window*>(&Child(index));
        if (window && window->_darkens && window->IsShown()) return window;
    }
    return nullptr;
}

void Stage::DrawChild(Canvas& canvas, Widget& child) {
    // Filled just before the window is drawn, so the shade covers the children drawn earlier but
    // not the window.
    if (&child == DarkeningWindow()) canvas.FillScreen(ModalColor);
    Container::DrawChild(canvas, child);
}

}  // namespace engine
