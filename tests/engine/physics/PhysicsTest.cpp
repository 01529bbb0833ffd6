/*
 * Places simple shapes in a scene and checks rays and trigger contacts against distances worked
 * out by hand. Stand builds each shape; Trigger makes a capsule with a Toucher that counts its
 * contacts, which are found as Host.Run moves time on.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Physics = EngineTest;

/// A shape of size 1 that stands on the ground.
template <class Shape>
Shape& Stand(Vec3 position, Vec3 scale = Vec3(1), float turn = 0) {
    GameObject& object = GameObject::Create("Shape");
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLocalEulerAngles({0, turn, 0});
    Shape& shape = object.AddComponent<Shape>();
    // Raised by half its height, a shape of size 1 reaches from 0 to 1 above its object's
    // position.
    shape.Center = {0, 0.5f, 0};
    return shape;
}

TEST_F(Physics, ARayHitsTheNearestShapeThatItDoesNotStartIn) {
    // The rays along the ground start inside this box and must pass out of it. The next two stand
    // in their way as well, but one has no size and the other is on layer 7, outside the mask.
    Stand<BoxCollider>({0, 0, 0}, Vec3(2));
    Stand<BoxCollider>({0, 0, 3}).Size = Vec3(0);
    Stand<BoxCollider>({0, 0, 4}).Owner().SetLayer(7);
    Stand<BoxCollider>({0, 0, 20});
    // Turned by 90 degrees, its length of 4 lies along z, from 8 to 12. That gives the distance 8
    // from the origin; a ray that starts on its face at 8 goes on to the box at 20, whose face is
    // at 19.5, hence 11.5.
    Stand<BoxCollider>({0, 0, 10}, {4, 1, 1}, 90);
    // The radius is 0.5 times 4, so the side facing the origin is at 10 - 2 = 8. The point 1.8
    // along both axes is about 2.55 from the middle, outside the circle but inside a box.
    Stand<CylinderCollider>({10, 0, 0}, {4, 1, 4});
    // Height 3 around a centre at 0.5 reaches up to 2, which is 3 below a ray from 5.
    Stand<CapsuleCollider>({-10, 0, 0}).Height = 3;

    struct Case {
        const char* Story;
        Vec3 From, To;
        float Distance;
    };
    constexpr float kMiss = -1;
    for (const Case& c : {
             Case{"along the ground into a turned box", {0, 0, 0}, {0, 0, 30}, 8},
             {"too short", {0, 0, 0}, {0, 0, 7.9f}, kMiss},
             {"from a face", {0, 0, 8}, {0, 0, 30}, 11.5f},
             {"a scaled cylinder", {0, 0, 0}, {30, 0, 0}, 8},
             {"past the corner that a box would have", {11.8f, 5, 1.8f}, {11.8f, -1, 1.8f}, kMiss},
             {"the cap of a capsule", {-10, 5, 0}, {-10, 0, 0}, 3},
         }) {
        const auto hit = Linecast(c.From, c.To, MaskOf(0));
        EXPECT_NEAR(hit ? hit->Distance : kMiss, c.Distance, 1e-2) << c.Story;
    }
    EXPECT_EQ(Raycast({{0, 5, 0}, -kUp}, 100, MaskOf(NameToLayer("Floor")))->Point, Vec3(0));
}

struct Toucher : Component {
    void OnTriggerEnter(Collider&) override { ++Touches; }
    int Touches = 0;
};

Toucher& Trigger(Vec3 position) {
    auto& capsule = Stand<CapsuleCollider>(position);
    capsule.IsTrigger = true;
    capsule.Radius = 0.2f;
    return capsule.Owner().AddComponent<Toucher>();
}

TEST_F(Physics, AContactIsReportedToBothSidesOnceOnEntering) {
    Toucher& first = Trigger({0, 0, 0});
    Toucher& second = Trigger({0, 0, 0});
    // The steps build on each other. Two radii of 0.2 touch within 0.4, so 0.39 enters; 0.9
    // upwards is still the same contact and adds nothing; 1.1 leaves it; the last place enters
    // anew and makes 2.
    for (const auto& [place, touches] : {std::pair{Vec3(0.41f, 0, 0), 0},
                                         {{0.39f, 0, 0}, 1},
                                         {{0, 0.9f, 0}, 1},
                                         {{0, 1.1f, 0}, 1},
                                         {{0, 0, -0.3f}, 2}}) {
        second.Owner().SetPosition(place);
        Host.Run(0.1);
        EXPECT_EQ(first.Touches, touches);
        EXPECT_EQ(second.Touches, touches);
    }
}

TEST_F(Physics, TheBroadPhaseFindsEveryPairInACrowd) {
    Random random(7);
    std::vector<Toucher*> crowd;
    while (crowd.size() < 400) crowd.push_back(&Trigger({random.Range(-5.0f, 5.0f), 0, random.Range(-5.0f, 5.0f)}));
    Host.Run(0.1);
    for (const Toucher* one : crowd) {
        // Compares each one with all the others, the slow way that the broad phase has to agree
        // with. All stand at the same height, so the distance between positions is enough.
        const auto neighbours = std::ranges::count_if(crowd, [one](const Toucher* other) {
            return other != one && glm::distance(one->Owner().Position(), other->Owner().Position()) <= 0.4f;
        });
        EXPECT_EQ(one->Touches, neighbours);
    }
}

}  // namespace
