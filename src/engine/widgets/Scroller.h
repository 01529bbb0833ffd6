#pragma once

namespace engine {

/// The motion of scrolled content along one axis: it follows a drag, coasts on, and springs back from beyond its ends.
class Scroller {
public:
    float Position() const { return _position; }
    /// How much longer the content is than its view.
    float Range() const { return _range; }
    void SetRange(float range);
    void JumpTo(float position);
    /// Coasts so far.
    void Nudge(float distance);

    bool IsHeld() const { return _isHeld; }
    /// Holds the content and takes it to where the finger has dragged it.
    void DragTo(float finger);
    void Release() { _isHeld = false; }
    /// Answers whether it moved.
    bool Step(float seconds);

private:
    float Overshoot() const;

    float _position = 0;
    float _range = 0;
    float _velocity = 0;
    float _finger = 0;
    float _stepped = 0;  ///< The position after the last step.
    bool _isHeld = false;
};

}  // namespace engine
