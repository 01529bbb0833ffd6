#include "support/EngineTest.h"
#include "support/SimpleScene.h"

using namespace engine;

namespace {

using Cameras = EngineTest;

float DistanceFrom(const Ray& ray, Vec3 point) {
    return glm::length(glm::cross(point - ray.Origin, ray.Direction));
}

TEST_F(Cameras, ScreenPointsStartBottomLeftAndTheFieldOfViewIsVertical) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.FieldOfView = 90;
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
    const float reach = glm::distance(camera.ScreenPointToRay(ground).Origin, Vec3(0, 0, -12));

    ShaderGlobals().SetFloat("_VertexPosOffset", 1);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, -12}).y, ground.y, 0.01f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 3, -12}).y, roof.y + 20);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(ground).At(reach), Vec3(0, 0, -12)), 0.01f);

    // Leaving a battle from the view above does not reset the value.
    camera.Owner().SetEulerAngles({15, 0, 0});
    const Vec3 leftOver = camera.WorldToScreenPoint({0, 70, 20});
    ShaderGlobals().SetFloat("_VertexPosOffset", 0);
    EXPECT_EQ(leftOver, camera.WorldToScreenPoint({0, 70, 20}));
}

}  // namespace
