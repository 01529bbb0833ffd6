#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Widget;
struct Touch;
}  // namespace engine

/// Turns a model as the player drags across a widget, and turns it back when the finger lifts.
class UIModelSlideEffect {
public:
    /// Takes over the widget's touches.
    void InitData(engine::Widget& view);
    /// The model rests at the angle that it has now.
    void SetModel(engine::GameObject& model);

    engine::Ref<engine::GameObject> Model;
    float InitAngle = 0;

private:
    void OnTouchBegin(engine::Touch& touch);
    void OnTouchMove(engine::Touch& touch);
    void OnTouchEnd(engine::Touch& touch);
    void TurnTo(float degrees);

    engine::Ref<engine::Widget> touchView;
    float startX = 0;
    float lastX = 0;
};
