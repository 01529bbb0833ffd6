#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A solid that rays hit, on its object's layer, turned and scaled with the object.
class Collider : public Component {
public:
    /// The stretch of a line that lies inside a shape, in multiples of its direction.
    struct Span {
        float Enter;
        float Leave;
    };

    Vec3 Center{0};

    /// How far along `ray` it is entered. Grazing counts; a ray that starts in or on it, and a collider of size zero,
    /// give nothing.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    std::size_t RunningIndex = 0;

protected:
    /// Where a line, given in the object's space and relative to `Center`, runs through the shape.
    virtual std::optional<Span> Cross(Vec3 origin, Vec3 direction) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 Size{1};

    void Read(const Json& values, Archive& archive) override;

private:
    std::optional<Span> Cross(Vec3 origin, Vec3 direction) const override;
};

/// Stands along its object's y axis.
class CylinderCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 1;

    void Read(const Json& values, Archive& archive) override;

private:
    std::optional<Span> Cross(Vec3 origin, Vec3 direction) const override;
};

/// Stands along its object's y axis; `Height` includes both caps. Capsules that are triggers report to their objects'
/// `OnTriggerEnter` when they begin to touch each other.
class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 1;
    bool IsTrigger = false;

    void Read(const Json& values, Archive& archive) override;

private:
    std::optional<Span> Cross(Vec3 origin, Vec3 direction) const override;
};

/// Marks an object that moves among the triggers. Nothing here pushes a body, so all its axes are as good as frozen.
class RigidBody : public Component {};

}  // namespace engine
