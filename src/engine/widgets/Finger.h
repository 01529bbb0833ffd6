#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextInput;

/// Turns a stage's input into the events of its widgets.
class Finger {
public:
    explicit Finger(Stage& stage) : _stage(stage) {}

    void Take(const InputEvent& input);
    /// Ends the touch, if there is one, without a tap.
    void Cancel();

    /// The widget that a release would tap now, or null.
    Widget* Pressed() const { return _isOverPressed && !_touch.IsCaptured ? _pressed.Get() : nullptr; }
    const TextInput* Focus() const;

private:
    void Press();
    void Release();
    void Turn(float notches);
    void Bubble(Event<Touch&> Widget::*event);
    void HandTo(const Ref<Widget>& captor);
    void End(const std::vector<Ref<Widget>>& listeners);
    Widget* Touched() const;
    void TrackHover();

    Stage& _stage;
    Touch _touch;
    Ref<Widget> _pressed;
    std::vector<Ref<Widget>> _listeners;  ///< The pressed widget and its parents, or the one that captured the touch.
    Ref<TextInput> _focus;
    bool _isOverPressed = false;
};

}  // namespace engine
