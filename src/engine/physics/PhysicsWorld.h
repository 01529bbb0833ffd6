#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/RunningSet.h"

namespace engine {

/// Knows the running colliders, and in every fixed step finds the triggers that have begun to touch.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// The set to which a collider belongs while it runs.
    RunningSet<Collider>& SetOf(const Collider& collider);

    RunningSet<Collider> Capsules;
    RunningSet<Collider> Others;

private:
    /// A trigger where it stands in this step, as far as the grid compares it: packed close, as the grid reads its
    /// neighbours in no order.
    struct Body {
        Vec3 Center;
        float Reach;  ///< How far it extends from its centre over the ground.
        Vec2i Cell;
        int NextInBucket;
    };
    /// The rest of the body at the same index, for a pair that comes close.
    struct Shape {
        CapsuleCollider* Trigger;
        Vec3 HalfAxis;  ///< From the centre to the middle of one cap.
        float Radius;
    };

    struct Contact {
        std::uint64_t Pair;  ///< Both instance ids, the older one first.
        CapsuleCollider* Older;
        CapsuleCollider* Younger;
    };

    void Step();
    float PlaceBodies();
    void FindContacts(float widestReach);
    void TestPair(int first, int second);
    void ReportNewContacts();

    std::vector<Body> _bodies;
    std::vector<Shape> _shapes;
    std::vector<int> _buckets;
    std::vector<Contact> _contacts;
    std::vector<std::uint64_t> _touching;  ///< The pairs of the last step, sorted.
};

}  // namespace engine
