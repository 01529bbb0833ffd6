/*
 * Links transforms into a tree and works out their world matrices on demand. Changes only mark a
 * transform stale; `LocalToWorld` calls `Refresh` when it is stale or its parent's stamp has moved
 * on.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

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
    // Starts at the parent itself, so hanging an object under itself fails too, before anything
    // has changed.
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->_above) {
        if (ancestor == this) Fail("An object cannot be put under itself");
    }
    // World values are read through the old parent, so this comes before relinking. World scale 2
    // under a parent of 4 becomes local 0.5.
    if (keepWorldPlacement) {
        const Vec3 position = Position();
        _position = parent ? parent->InverseTransformPoint(position) : position;
        _rotation = parent ? glm::conjugate(parent->Rotation()) * Rotation() : Rotation();
        _scale = parent ? WorldScale() / parent->WorldScale() : WorldScale();
    }
    if (_above) {
        // Pools hand out their youngest child first, so the search starts there.
        auto& siblings = _above->_below;
        // `base()` of a reverse iterator points one past its element, hence the `next`: for B in
        // A, B, C it yields B, not C.
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    }
    _above = parent;
    if (_above) _above->_below.push_back(this);
    Invalidate();
}

std::uint32_t Transform::FreshStamp() const {
    // Asked of a parent, whose `_below` is not empty, so its own matrix and stamp are brought up
    // to date.
    LocalToWorld();
    return _stamp;
}

void Transform::Refresh(std::uint32_t aboveStamp) const {
    _isStale = false;
    _aboveStamp = aboveStamp;
    ++_stamp;
    const bool isTurned = _rotation != kNoRotation || _scale != Vec3(1);
    if (_above && !isTurned) {
        _toWorld = _above->_toWorld;
        // Without turn or scale only the translation column differs from the parent's matrix.
        if (_position != Vec3(0)) _toWorld[3] = _toWorld * Vec4(_position, 1);
        return;
    }
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1));
    _toWorld = _above ? _above->_toWorld * local : local;
}

}  // namespace engine
