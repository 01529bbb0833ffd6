#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Container.h"
#include "engine/widgets/Finger.h"

namespace engine {

/// A root of the interface. It covers the screen: as wide as the design's short side, and as tall as that makes it.
/// `SetTouchable(false)` switches all of its touches off.
class Stage final : public Container {
public:
    /// The game's stage. It stands still while the application is paused.
    static Stage& Main();
    /// Lies over the main stage, and runs and takes touches only while the application is paused.
    static Stage& Overlay();
    /// The one that takes touches now.
    static Stage& Active();

    explicit Stage(bool runsWhilePaused);

    /// Either way round; 750 by 1624 at first.
    void SetDesignSize(Vec2 size);
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Screen points are pixels from the top left.
    Vec2 ScreenToRoot(Vec2 pixels) const { return pixels / _pixelsPerUnit; }
    Vec2 RootToScreen(Vec2 point) const { return point * _pixelsPerUnit; }
    /// The widget that would take a touch at that screen point, or null.
    Widget* WidgetAt(Vec2 pixels);
    /// Whether an opaque widget covers the whole screen, shown, upright and at full strength.
    bool CoversScreen() const;

    const engine::Finger& Finger() const { return _finger; }
    bool RunsWhilePaused() const { return _runsWhilePaused; }

    engine::Color ModalColor{0, 0, 0, 0.6f};

protected:
    void DrawChild(Canvas& canvas, Widget& child) override;

private:
    friend class WidgetSystem;

    void FitScreen();
    void Update();
    void ListShown(Widget& widget);
    bool Covers(const Widget& widget) const;
    const Widget* DarkeningWindow() const;

    engine::Finger _finger{*this};
    std::vector<Widget*> _updating;
    float _designWidth = 750;
    float _pixelsPerUnit = 1;
    const bool _runsWhilePaused;
};

}  // namespace engine
