/*
 * Follows one touch from press to release and raises its events on the pressed widget and then on
 * its parents. The listeners are fixed at the press; a widget that captures the touch stays as the
 * only one, and the others are told that it ended. Typing goes to the text input that was last
 * pressed.
 */
#include "engine/widgets/Finger.h"

#include "engine/core/Log.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/TextInput.h"

namespace engine {

void Finger::Take(const InputEvent& input) {
    using enum InputEvent::Kind;
    if (input.Type == Text || input.Type == Backspace) {
        if (_focus && _focus->IsOnScreen()) input.Type == Text ? _focus->Type(input.Text) : _focus->Erase();
        return;
    }
    _touch.Position = _stage.ScreenToRoot(input.Position);
    if (input.Type == Wheel) return Turn(input.Wheel);
    if (input.Type == Down) return Press();
    // Moves and releases without a touch under way stop here.
    if (_listeners.empty()) return;
    TrackHover();
    input.Type == Move ? Bubble(&Widget::TouchMoved) : Release();
}

const TextInput* Finger::Focus() const {
    return _focus.Get();
}

Widget* Finger::Touched() const {
    return _stage.WidgetAt(_stage.RootToScreen(_touch.Position));
}

void Finger::TrackHover() {
    const Widget* touched = Touched();
    // Sliding off the pressed widget rules out the tap, and sliding back allows it again.
    _isOverPressed = touched && _pressed && touched->IsWithin(*_pressed);
}

void Finger::Press() {
    Cancel();
    _touch = {_touch.Position, _touch.Position};
    _pressed = Touched();
    _isOverPressed = true;
    _focus = dynamic_cast<TextInput*>(_pressed.Get());
    for (Widget* widget = _pressed.Get(); widget; widget = widget->Parent()) _listeners.emplace_back(widget);
    Bubble(&Widget::TouchBegan);
}

void Finger::Bubble(Event<Touch&> Widget::*event) {
    const bool wasCaptured = _touch.IsCaptured;
    // A handler may change the list or destroy a widget, so the loop goes by index and holds its
    // own `Ref`.
    for (std::size_t index = 0; index < _listeners.size(); ++index) {
        const Ref<Widget> listener = _listeners[index];
        if (listener) Guarded([&] { ((*listener).*event)(_touch); });
        if (_touch.IsCaptured && !wasCaptured) return HandTo(listener);
    }
}

void Finger::HandTo(const Ref<Widget>& captor) {
    // A handler may have ended the touch already; then the captor is no longer listed and must not
    // be put back.
    if (std::erase(_listeners, captor) == 0) return;
    End(std::exchange(_listeners, {captor}));
}

void Finger::End(const std::vector<Ref<Widget>>& listeners) {
    for (const Ref<Widget>& listener : listeners) {
        if (listener) Guarded([&] { listener->TouchEnded(_touch); });
    }
}

void Finger::Cancel() {
    _pressed = nullptr;
    End(std::exchange(_listeners, {}));
}

void Finger::Release() {
    // Read before `Cancel`, which clears the pressed widget and the listeners.
    const Ref<Widget> tapped = Pressed();
    const std::vector<Ref<Widget>> listeners = _listeners;
    Cancel();
    for (const Ref<Widget>& listener : listeners) {
        if (tapped && listener) listener->OnTap(*tapped, _touch);
        // Tested again, since `OnTap` may have destroyed either widget.
        if (tapped && listener) listener->Tapped();
    }
}

void Finger::Turn(float notches) {
    Widget* widget = Touched();
    while (widget && !widget->OnWheel(notches)) widget = widget->Parent();
}

}  // namespace engine
