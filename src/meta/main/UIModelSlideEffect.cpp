/*
 * Turns the model to follow a horizontal drag and eases it back on release. SetModel stores the
 * resting angle. InitData routes the widget's three touch events here: begin records the start,
 * move turns the model by the distance from that start, and end runs the return tween. All turning
 * passes through TurnTo, which does nothing without a model.
 */
#include "meta/main/UIModelSlideEffect.h"

#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Widget.h"

using namespace engine;

void UIModelSlideEffect::InitData(Widget& view) {
    touchView = view;
    const auto takeOver = [this](Event<Touch&>& event, void (UIModelSlideEffect::*handler)(Touch&)) {
        event.Clear();
        event.Add({this, handler});
    };
    takeOver(view.TouchBegan, &UIModelSlideEffect::OnTouchBegin);
    takeOver(view.TouchMoved, &UIModelSlideEffect::OnTouchMove);
    takeOver(view.TouchEnded, &UIModelSlideEffect::OnTouchEnd);
}

void UIModelSlideEffect::SetModel(GameObject& model) {
    Model = model;
    InitAngle = model.EulerAngles().y;
}

void UIModelSlideEffect::OnTouchBegin(Touch& touch) {
    touch.Capture();
    startX = lastX = touch.Position.x;
}

void UIModelSlideEffect::OnTouchMove(Touch& touch) {
    constexpr float kLeastMove = 0.1f, kFacingCamera = -180;
    // Half a radian a unit for a sixtieth of a second; with the real frame time the model would tremble.
    constexpr float kDegreesPerUnit = 0.5f / 60 * 180 / std::numbers::pi_v<float>;
    if (std::abs(touch.Position.x - lastX) <= kLeastMove) return;
    lastX = touch.Position.x;
    // Measured from the start of the drag, so errors do not add up: 100 units to the right give
    // about -180 - 47.7 = -227.7 degrees.
    TurnTo(kFacingCamera - (lastX - startX) * kDegreesPerUnit);
}

void UIModelSlideEffect::OnTouchEnd(Touch&) {
    constexpr float kReturnSeconds = 0.3f;
    if (!touchView->IsTouchable() || !Model) return;
    const float from = Model->LocalEulerAngles().y;
    // The shorter way round, within half a turn: from -227.7 to a rest of 180 it is 47.7, not
    // 407.7.
    const float turn = std::remainder(InitAngle - from, 360.0f);
    // Touches stay off until the tween completes, so a new drag cannot pull against the return.
    touchView->SetTouchable(false);
    Tween::Start(kReturnSeconds, [=, this](float t) { TurnTo(from + turn * t); })
        .Target(*touchView)
        .WithEase(Ease::QuadOut)
        .OnComplete([this] { touchView->SetTouchable(true); });
}

void UIModelSlideEffect::TurnTo(float degrees) {
    if (Model) Model->SetLocalEulerAngles({0, degrees, 0});
}
