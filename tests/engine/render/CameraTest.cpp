/*
 * Checks that the camera's turns from world to screen and back agree, and that its near and far
 * planes fit what is in view. Most tests run through steep and straight-down views, in perspective
 * and orthographic, with and without the lean set by "_VertexPosOffset". That value is a shader
 * global and not part of a camera, so it stays set until a test changes it.
 */
#include "support/EngineTest.h"
#include "support/SimpleScene.h"

using namespace engine;

namespace {

using Cameras = EngineTest;

// The length of the cross product is the distance from the line as long as the direction has
// length 1.
float DistanceFrom(const Ray& ray, Vec3 point) {
    return glm::length(glm::cross(point - ray.Origin, ray.Direction));
}

TEST_F(Cameras, ScreenPointsStartBottomLeftAndTheFieldOfViewIsVertical) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.FieldOfView = 90;
    // At 90 degrees, half the view's height at depth 10 is 10 units, so a point 10 up is at the
    // top edge, 1624, and in the middle of the 750 across. One unit is then 812 / 10 = 81.2
    // pixels, sideways too. The third number is the depth.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({0, 10, 10}), Vec3(375, 1624, 10)), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({1, 0, 10}), Vec3(375 + 81.2f, 812, 10)), 0.01f);
}

TEST_F(Cameras, ATouchHitsWhatIsShownUnderItInEveryView) {
    Camera& camera = CameraAbove(75);
    const Vec3 roof{4, 3, 9};
    for (const float pitch : {61.f, 90.f}) {
        for (const bool orthographic : {false, true}) {
            for (const float lean : {0.f, 1.f}) {
                camera.Owner().SetEulerAngles({pitch, 0, 0});
                camera.Orthographic = orthographic;
                ShaderGlobals().SetFloat("_VertexPosOffset", lean);
                // There and back: the ray through the roof's place on the screen must pass the
                // roof itself, lean included.
                const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(roof));
                EXPECT_LT(DistanceFrom(ray, roof), 0.01f) << pitch << " " << orthographic << " " << lean;
            }
        }
    }
}

TEST_F(Cameras, LeaningLiftsRoofsButLeavesTheGroundAndTheMainViewAlone) {
    Camera& camera = CameraAbove(75);
    const Vec2 ground = camera.WorldToScreenPoint({0, 0, -12});
    const Vec2 roof = camera.WorldToScreenPoint({0, 3, -12});
    // Measured without the lean, so that the same length along the ray can be checked again with
    // it.
    const float reach = glm::distance(camera.ScreenPointToRay(ground).Origin, Vec3(0, 0, -12));

    ShaderGlobals().SetFloat("_VertexPosOffset", 1);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, -12}).y, ground.y, 0.01f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 3, -12}).y, roof.y + 20);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(ground).At(reach), Vec3(0, 0, -12)), 0.01f);

    // Leaving a battle from the view above does not reset the value.
    camera.Owner().SetEulerAngles({15, 0, 0});
    // Taken while the lean is still 1. At this flat pitch it must have no effect, so the result
    // equals the one without it exactly.
    const Vec3 leftOver = camera.WorldToScreenPoint({0, 70, 20});
    ShaderGlobals().SetFloat("_VertexPosOffset", 0);
    EXPECT_EQ(leftOver, camera.WorldToScreenPoint({0, 70, 20}));
}

/// Depth in the clip space of what is drawn: from -1 at the near plane to 1 at the far one.
float DrawnDepth(const Camera& camera, Vec3 point) {
    // Dividing by w turns clip space into the range from -1 to 1; in an orthographic view w is 1
    // and nothing changes.
    const Vec4 clip = camera.CurrentView().WorldToClip * Vec4(point, 1);
    return clip.z / clip.w;
}

TEST_F(Cameras, TheDrawnPlanesHoldAllOfTheSlabInViewAndLittleElse) {
    Camera& camera = CameraAbove(75);
    camera.SceneHeights = Vec2(-10, 20);
    for (const float pitch : {50.f, 61.f, 90.f}) {
        for (const bool orthographic : {false, true}) {
            for (const float lean : {0.f, 1.f}) {
                camera.Owner().SetEulerAngles({pitch, 0, 0});
                camera.Orthographic = orthographic;
                ShaderGlobals().SetFloat("_VertexPosOffset", lean);
                const auto where = [&] { return testing::Message() << pitch << " " << orthographic << " " << lean; };
                // Begin at the opposite ends, so that the first depth measured replaces both.
                float nearest = 1, farthest = -1;
                // The four corners and the middle of the screen, as shares of its size.
                for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0.5f)}) {
                    const Ray ray = camera.ScreenPointToRay(corner * Vec2(750, 1624));
                    for (const float height : {-10.f, 20.f}) {
                        // The length along the ray at which it reaches the height: from 74.5
                        // straight down to 20 it is (20 - 74.5) / -1 = 54.5. Each pitch used here
                        // looks downwards, so the divisor is not 0.
                        const float depth = DrawnDepth(camera, ray.At((height - ray.Origin.y) / ray.Direction.y));
                        EXPECT_GT(depth, -1) << where();
                        EXPECT_LT(depth, 1) << where();
                        nearest = std::min(nearest, depth);
                        farthest = std::max(farthest, depth);
                    }
                }
                // The slab spans most of the depth, where with the planes at 0.5 and 400 it would crowd near 1.
                EXPECT_LT(nearest, -0.5f) << where();
                // Together with the checks above, this bounds the planes on both sides: too tight
                // would cut off the slab, too wide would waste depth precision.
                EXPECT_GT(farthest, 0.5f) << where();
            }
        }
    }
    ShaderGlobals().SetFloat("_VertexPosOffset", 0);
}

TEST_F(Cameras, ACameraWithinTheSlabDrawsFromTheNearestSeen) {
    Camera& camera = CameraAbove(2);
    camera.Owner().SetEulerAngles({10, 0, 0});
    // From inside the slab, its heights give no distance at which drawing could begin, so this
    // value does: a point 1.9 ahead is cut off and one 2.1 ahead is drawn.
    camera.NearestSeen = 2;
    camera.SceneHeights = Vec2(-10, 20);
    const Vec3 ahead = camera.Owner().Forward();
    EXPECT_LT(DrawnDepth(camera, camera.Owner().Position() + ahead * 1.9f), -1);
    EXPECT_GT(DrawnDepth(camera, camera.Owner().Position() + ahead * 2.1f), -1);
    // The far plane must still lie beyond 390, as a nearly level view sees far.
    EXPECT_LT(DrawnDepth(camera, camera.Owner().Position() + ahead * 390.f), 1);
    // Rays still start at the near plane, which the shadows are aimed by.
    EXPECT_NEAR(glm::distance(camera.ScreenPointToRay({375, 812}).Origin, camera.Owner().Position()), 0.5f, 0.01f);
}

}  // namespace
