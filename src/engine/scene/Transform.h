#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"

namespace engine {

/// A place in the world, relative to a parent. Every `GameObject` is one.
class Transform {
public:
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) {
        _position = position;
        Invalidate();
    }
    void SetLocalRotation(Quat rotation) {
        _rotation = rotation;
        Invalidate();
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) {
        _scale = scale;
        Invalidate();
    }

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

    /// Worked out when first asked for after a change to this transform or to one above it.
    const Mat4& LocalToWorld() const {
        // A part that sits just where its parent does, with nothing below it, has its parent's matrix, which it then
        // neither copies nor keeps: the soldier's parts are such.
        if (_isPlain && _above && _below.empty()) return _above->LocalToWorld();
        const std::uint32_t aboveStamp = _above ? _above->FreshStamp() : 0;
        if (_isStale || aboveStamp != _aboveStamp) Refresh(aboveStamp);
        return _toWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Asks the processor for what `LocalToWorld` reads first, which is all it reads of a part at its parent's origin,
    /// and for an object's layer behind it: for a walk that will come to this transform a few steps on.
    void PrefetchPlacement() const { Prefetch<kPlacementBytes>(&_below); }
    Vec3 InverseTransformPoint(Vec3 world) const;

protected:
    Transform() = default;
    Transform(const Transform&) = delete;
    ~Transform() = default;

    /// Hangs this under another transform or none, keeping either its place in the world or its local values.
    void Attach(Transform* parent, bool keepWorldPlacement);

private:
    // The order is the frame's. A transform that moves is refreshed from its values into its matrix, which lie
    // together. A part at its parent's origin is read only from the parent pointer to the end, and an object puts its
    // layer right behind that, for the renderers. The children are walked only when the hierarchy changes.
    mutable Mat4 _toWorld{1};
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};

protected:
    static constexpr std::size_t kPlacementBytes = 48;  ///< From the children on, to an object's layer.

    std::vector<Transform*> _below;
    Transform* _above = nullptr;

private:
    // Moving a transform touches nothing but itself. Its children find out that they are stale when they are asked,
    // by comparing the stamp of the parent's matrix that they were worked out from with the one it has now: a soldier
    // who walks does not reach into the memory of each of his parts, which the draw list will read anyway.

    /// Brings the matrix up to date and answers its stamp.
    std::uint32_t FreshStamp() const;
    /// Works the matrix out again, from the parent's matrix of that stamp, which is up to date.
    void Refresh(std::uint32_t aboveStamp) const;
    void Invalidate() {
        _isStale = true;
        _isPlain = _position == Vec3(0) && _rotation == kNoRotation && _scale == Vec3(1);
    }
    Vec3 WorldScale() const { return _above ? _above->WorldScale() * _scale : _scale; }

    mutable bool _isStale = false;
    bool _isPlain = true;  ///< At the origin of its parent, neither turned nor scaled.
    /// Rises whenever the matrix is worked out again. It takes more than four billion refreshes of a parent between two
    /// questions to a child for the child to mistake an old matrix for the present one.
    mutable std::uint32_t _stamp = 0;
    mutable std::uint32_t _aboveStamp = 0;  ///< The parent's stamp when the matrix was worked out; 0 without one.
};

}  // namespace engine
