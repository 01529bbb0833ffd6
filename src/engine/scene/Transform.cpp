#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 position) {
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_above ? _above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_above ? glm::conjugate(_above->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return glm::inverse(glm::mat3(LocalToWorld())) * (world - Position());
}

void Transform::Attach(Transform* parent, bool keepWorldPlacement) {
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->_above) {
        if (ancestor == this) Fail("An object cannot be put under itself");
    }
    if (keepWorldPlacement) {
        const Vec3 position = Position();
        _position = parent ? parent->InverseTransformPoint(position) : position;
        _rotation = parent ? glm::conjugate(parent->Rotation()) * Rotation() : Rotation();
        _scale = parent ? WorldScale() / parent->WorldScale() : WorldScale();
    }
    if (_above) {
        // Pools hand out their youngest child first, so the search starts there.
        auto& siblings = _above->_below;
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    }
    _above = parent;
    if (_above) _above->_below.push_back(this);
    Invalidate();
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (_isStale) return;
    _isStale = true;
    for (Transform* child : _below) child->Invalidate();
}

void Transform::Refresh() const {
    _isStale = false;
    const bool isTurned = _rotation != kNoRotation || _scale != Vec3(1);
    if (_above && !isTurned) {
        _toWorld = _above->LocalToWorld();
        if (_position != Vec3(0)) _toWorld[3] = _toWorld * Vec4(_position, 1);
        return;
    }
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1));
    _toWorld = _above ? _above->LocalToWorld() * local : local;
}

}  // namespace engine
