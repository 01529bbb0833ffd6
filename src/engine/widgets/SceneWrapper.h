#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class GameObject;
class Widget;

/// Shows a scene object, such as a logo, a trail or fireworks, among the widgets. It is seen from the front without
/// perspective, and follows its widget.
class SceneWrapper {
public:
    explicit SceneWrapper(Widget& host) : _host(host) {}

    GameObject* Target() const;
    /// Takes the object out of the cameras' sight. One unit of its world becomes `scale` units of the interface.
    void SetTarget(GameObject& target, float scale = 1);
    /// Lets go of the object, which gets its layer back and stays where it is.
    void Clear();
    /// Moves the object to its widget now, not only later in the frame: call it before clearing a trail.
    void Follow();

    void Draw(Canvas& canvas) const;

private:
    Widget& _host;
    Ref<GameObject> _target;
    float _scale = 1;
    int _formerLayer = 0;
};

}  // namespace engine
