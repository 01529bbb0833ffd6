/*
 * Finds which trigger capsules touch and tells both owners when a contact begins. Each step places
 * the capsules in the world, pairs them through a grid over the ground, and compares the pairs
 * with those of the step before. `_bodies` and `_shapes` share their indices, so they must be
 * filled together.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>

#include "engine/core/Application.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kNoBody = -1;

/// Where on a segment, from -1 to 1, the point at `offset` from its centre is nearest.
float NearestAlong(Vec3 halfAxis, Vec3 offset) {
    // The projection is cut off at the segment's ends. A capsule without a shaft has a half axis
    // of zero, and its centre is the answer.
    const float length = SqrLength(halfAxis);
    return length > 0 ? std::clamp(glm::dot(offset, halfAxis) / length, -1.0f, 1.0f) : 0;
}

/// The squared distance between two segments whose centres lie `apart`.
float SqrGap(Vec3 first, Vec3 second, Vec3 apart) {
    const Vec3 normal = glm::cross(first, second);
    const float skew = SqrLength(normal);
    // Where the first line passes closest to the second. Parallel lines have no single such place,
    // so the search starts from the centre; the two projections below then settle on points within
    // both segments.
    const float crossing = skew > 1e-9f ? glm::dot(glm::cross(apart, second), normal) / skew : 0;
    const Vec3 onSecond = apart + second * NearestAlong(second, first * std::clamp(crossing, -1.0f, 1.0f) - apart);
    return SqrLength(onSecond - first * NearestAlong(first, onSecond));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    App().During(Phase::Contacts).Add({this, &PhysicsWorld::Step});
}

RunningSet<Collider>& PhysicsWorld::SetOf(const Collider& collider) {
    // `Capsules` holds nothing but capsules, which the unchecked cast in `PlaceBodies` relies on.
    return dynamic_cast<const CapsuleCollider*>(&collider) ? Capsules : Others;
}

void PhysicsWorld::Step() {
    FindContacts(PlaceBodies());
    ReportNewContacts();
}

/// Answers the widest reach of any body.
float PhysicsWorld::PlaceBodies() {
    _bodies.clear();
    _shapes.clear();
    float widest = 0;
    const auto ownerOf = [](const Collider& collider) { return &collider.Owner(); };
    VisitAhead<sizeof(CapsuleCollider)>(Capsules, ownerOf, [&](Collider& collider) {
        auto& capsule = static_cast<CapsuleCollider&>(collider);
        if (!capsule.IsTrigger || capsule.Radius <= 0) return;
        const Mat4& toWorld = capsule.Owner().LocalToWorld();
        // The shaft stretches with the object's y axis: height 2 and radius 0.5 at a y scale of 2
        // give a half axis of length 1.
        const Vec3 halfAxis = Vec3(toWorld[1]) * std::max(capsule.Height / 2 - capsule.Radius, 0.0f);
        // A round cross-section is kept under uneven scale by taking the larger of the x and z
        // scales.
        const float radius = capsule.Radius * std::sqrt(std::max(SqrLength(toWorld[0]), SqrLength(toWorld[2])));
        // Half the side of a square on the ground that surely covers the capsule, however it
        // leans.
        const float reach = radius + std::max(std::abs(halfAxis.x), std::abs(halfAxis.z));
        _bodies.push_back({.Center = toWorld * Vec4(capsule.Center, 1), .Reach = reach});
        _shapes.push_back({&capsule, halfAxis, radius});
        widest = std::max(widest, reach);
    });
    return widest;
}

/// A hashed grid over the ground, with cells so wide that whatever touches a body stands in one of the four cells round
/// its nearest corner. Each body is tested against those filed before it.
void PhysicsWorld::FindContacts(float widestReach) {
    _contacts.clear();
    _contacts.reserve(_bodies.capacity());
    // Covers the case of no bodies and keeps the cell size below from dividing by zero.
    if (widestReach <= 0) return;
    // A power of two lets a mask stand in for the remainder: 5 bodies give 32 buckets and the mask
    // 31.
    _buckets.assign(std::bit_ceil(4 * _bodies.size()), kNoBody);
    const auto bucketOf = [this, mask = _buckets.size() - 1](Vec2i cell) -> int& {
        return _buckets[(static_cast<unsigned>(cell.x) * 7919u + static_cast<unsigned>(cell.y)) & mask];
    };
    // Touching bodies are at most two widest reaches apart, which is half a cell. With a reach of
    // 0.5 the cells are 2 wide; a body at x = 2.6 has corner 0, and cells 0 and 1 cover 0 to 4,
    // while partners lie between 1.6 and 3.6.
    const float cellsPerUnit = 1 / (4 * widestReach);
    for (int index = 0; index < std::ssize(_bodies); ++index) {
        Body& body = _bodies[index];
        const Vec2 place = Vec2(body.Center.x, body.Center.z) * cellsPerUnit;
        const Vec2i corner = glm::floor(place - 0.5f);
        for (const Vec2i cell : {corner, corner + Vec2i(0, 1), corner + Vec2i(1, 0), corner + 1}) {
            for (int other = bucketOf(cell); other != kNoBody; other = _bodies[other].NextInBucket) {
                // Different cells can share a bucket. Comparing the cell sorts those out and keeps
                // a pair from being tested twice.
                if (_bodies[other].Cell == cell) TestPair(index, other);
            }
        }
        body.Cell = glm::floor(place);
        // Filed only after the search, so that a body never meets itself; it becomes the head of
        // its bucket's chain.
        body.NextInBucket = std::exchange(bucketOf(body.Cell), index);
    }
}

void PhysicsWorld::TestPair(int first, int second) {
    const Vec3 apart = _bodies[second].Center - _bodies[first].Center;
    // A cheap test on the ground plane spares most distant pairs the segment distance.
    if (std::max(std::abs(apart.x), std::abs(apart.z)) > _bodies[first].Reach + _bodies[second].Reach) return;
    const Shape& one = _shapes[first];
    const Shape& other = _shapes[second];
    const float touch = one.Radius + other.Radius;
    if (SqrGap(one.HalfAxis, other.HalfAxis, apart) > touch * touch) return;

    CapsuleCollider* older = one.Trigger;
    CapsuleCollider* younger = other.Trigger;
    // Ordered by id, so a pair has the same key whichever body was filed first: ids 7 and 3 always
    // give 3 in the upper half and 7 in the lower.
    if (older->InstanceId() > younger->InstanceId()) std::swap(older, younger);
    const auto pair =
        static_cast<std::uint64_t>(older->InstanceId()) << 32 | static_cast<unsigned>(younger->InstanceId());
    _contacts.push_back({pair, older, younger});
}

/// Handlers may destroy a trigger; its memory lasts to the end of the frame, so it can still be asked whether it lives.
void PhysicsWorld::ReportNewContacts() {
    const auto notify = [](Collider& own, Collider& other) {
        // Asked anew before each call, since the first handler may have destroyed either trigger.
        if (own.Life().IsAlive() && other.Life().IsAlive()) own.Owner().NotifyTriggerEnter(other);
    };
    // Makes the order of reports depend on ids and not on the grid, and leaves `_touching` sorted
    // for the next step's binary search.
    std::ranges::sort(_contacts, {}, &Contact::Pair);
    for (const Contact& contact : _contacts) {
        if (std::ranges::binary_search(_touching, contact.Pair)) continue;
        notify(*contact.Older, *contact.Younger);
        notify(*contact.Younger, *contact.Older);
    }
    // Every present contact is kept, old or new. A pair that parts drops out here, and is reported
    // again when it next touches.
    _touching.clear();
    _touching.reserve(_contacts.capacity());
    for (const Contact& contact : _contacts) _touching.push_back(contact.Pair);
}

}  // namespace engine
