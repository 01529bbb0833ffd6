#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A place in the world, relative to a parent. Every `GameObject` is one.
class Transform {
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return _above ? _above->Rotation() * _rotation : _rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    /// Moves along the object's own axes.
    void Translate(Vec3 offset) { SetLocalPosition(_position + _rotation * offset); }

    /// Worked out when first asked for after a change.
    const Mat4& LocalToWorld() const {
        if (_isStale) Refresh();
        return _toWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    Transform() = default;
    Transform(const Transform&) = delete;
    ~Transform() = default;

    /// Hangs this under another transform or none, keeping either its place in the world or its local values.
    void Attach(Transform* parent, bool keepWorldPlacement);

    // What a frame reads and writes lies together, from here to the matrix, so that refreshing a transform touches few
    // cache lines. An object puts its layer right after it, for the renderers.
    std::vector<Transform*> _below;
    Transform* _above = nullptr;

private:
    void Invalidate();
    void Refresh() const;
    Vec3 WorldScale() const { return _above ? _above->WorldScale() * _scale : _scale; }

    mutable bool _isStale = false;
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _toWorld{1};
};

}  // namespace engine
