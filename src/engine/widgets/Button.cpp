/*
 * Animates the squash of a button and keeps its selected state. Each update moves the press value
 * toward 1 or 0 at its own speed, and drawing eases that value into a scale about the centre.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Application.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/drawing/Canvas.h"
#include "engine/widgets/layout/Attribute.h"

namespace engine {

void Button::SetSelected(bool selected) {
    _isSelected = selected;
    if (Controller* look = FindController("selected")) look->SetPage(selected ? 1 : 0);
}

/// A press on a button inside this one, which somebody listens to, is that button's alone.
bool Button::Answers(const Widget* pressed) const {
    while (pressed && pressed != this && pressed->Tapped.IsEmpty()) pressed = pressed->Parent();
    return pressed == this;
}

void Button::OnUpdate() {
    constexpr float kPressSeconds = 0.05f;
    constexpr float kReleaseSeconds = 0.22f;
    const bool isHeld = Answers(Root()->Finger().Pressed());
    // Unscaled time is used. A frame of 0.01 s adds 0.2 while held and takes off about 0.045 after
    // the release.
    const float step = App().Time.UnscaledDelta / (isHeld ? kPressSeconds : kReleaseSeconds);
    _press = MoveTowards(_press, isHeld ? 1.0f : 0.0f, step);
}

void Button::OnTap(Widget& pressed, const Touch&) {
    // A touch can begin and end between two updates, so the tap starts from the full squash and
    // the release still shows.
    if (Answers(&pressed)) _press = 1;
    if (_isToggle) SetSelected(!_isSelected);
}

/// Only the picture shrinks, so a finger near the edge stays on the button.
void Button::Draw(Canvas& canvas) {
    const float scale = glm::mix(1.0f, _squash, Eased(Ease::BackIn, _press));
    // The offset keeps the centre in place: at a scale of 0.92, a width of 100 runs from 100 *
    // 0.04 = 4 to 96.
    canvas.Now.ToPixels = canvas.Now.ToPixels * Affine{{scale, 0}, {0, scale}, Size() * (0.5f - 0.5f * scale)};
    Container::Draw(canvas);
}

bool Button::Apply(const Attribute& attribute) {
    static constexpr AttributeRule<Button> kRules[] = {
        {"toggle", [](Button& self, const Attribute& value) { self._isToggle = value.Flag(); }},
        {"selected", [](Button& self, const Attribute& value) { self.SetSelected(value.Flag()); }},
        {"squash", [](Button& self, const Attribute& value) { self._squash = value.Number(); }}};
    return attribute.ApplyTo(*this, kRules) || Container::Apply(attribute);
}

}  // namespace engine
