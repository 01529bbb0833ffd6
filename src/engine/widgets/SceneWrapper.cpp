/*
 * Borrows a scene object by moving its whole tree to the "UI" layer, and draws it centred on the
 * host widget.
 */
#include "engine/widgets/SceneWrapper.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/drawing/Canvas.h"

namespace engine {
namespace {

void MoveToLayer(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (int index = 0; index < object.ChildCount(); ++index) MoveToLayer(object.Child(index), layer);
}

}  // namespace

GameObject* SceneWrapper::Target() const {
    return _target.Get();
}

void SceneWrapper::SetTarget(GameObject& target, float scale) {
    // Must come before the layer is read: when the same object is set again, its former layer
    // would otherwise be taken as "UI".
    Clear();
    _target = target;
    _scale = scale;
    _formerLayer = target.Layer();
    MoveToLayer(target, NameToLayer("UI"));
    Follow();
}

void SceneWrapper::Clear() {
    if (_target) MoveToLayer(*_target, _formerLayer);
    _target = nullptr;
}

void SceneWrapper::Follow() {
    if (!_target) return;
    const Vec2 place = _host.LocalToRoot(_host.Size() * 0.5f) / _scale;
    // The interface's y axis points down and the scene's points up, hence the minus.
    _target->SetPosition({place.x, -place.y, 0});
}

void SceneWrapper::Draw(Canvas& canvas) const {
    if (!_target) return;
    const Affine fromObject{{_scale, 0}, {0, -_scale}, _host.Size() * 0.5f};
    // Taking the object's own position away first puts it at the centre of the host, wherever it
    // stands in the scene.
    canvas.DrawObject(*_target, fromObject * Affine{.Origin = -Vec2(_target->Position())});
}

}  // namespace engine
