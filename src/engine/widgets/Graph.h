#pragma once

#include "engine/widgets/SceneWrapper.h"
#include "engine/widgets/Tinted.h"

namespace engine {

/// A plain rectangle or ellipse, clear until it is given a colour: a backdrop, a touch area, a mask, or the place of
/// a scene object.
class Graph : public Tinted {
public:
    Graph();

    /// Shows a scene object at the graph's centre.
    SceneWrapper& Wrapper() { return _wrapper; }

    /// Of the corners, across and down; half the size for an ellipse.
    Vec2 Radii() const;
    bool Covers(Vec2 point) const;

    Widget* HitTest(Vec2 point) override;
    bool Apply(const Attribute& attribute) override;

protected:
    void OnUpdate() override;
    void Draw(Canvas& canvas) override;

private:
    SceneWrapper _wrapper{*this};
    engine::Color _outlineColor = kBlack;
    float _outline = 0;
    float _radius = 0;
    bool _isEllipse = false;
    bool _isBackdrop = false;
};

}  // namespace engine
