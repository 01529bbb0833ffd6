#include "game/StartScene.h"

#include "battle/camera/CameraController.h"
#include "config/GameTest.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "framework/resources/ResourcesService.h"
#include "game/Fps_Display.h"
#include "game/GameController.h"
#include "services/device/SDKConfig.h"

using namespace engine;

namespace {

/// What stands round the soldier of the main screen.
GameObject* BuildScenery() {
    const auto scenery = Shared<Assets>().Resources().Find<GameObject>("Scenery");
    return scenery ? &GameObject::Instantiate(*scenery) : nullptr;
}

}  // namespace

void BuildStartScene() {
    // Components start in this order, and the camera's start reads the save that the flow controller's start loads.
    GameObject::Create("GameController").AddComponent<GameController>();
    GameObject::Create("ResourcesService").AddComponent<Pellory::ResourcesService>();
    GameObject::Create("GameTest").AddComponent<GameTest>();
    GameObject::Create("SDKConfig").AddComponent<SDKConfig>();
    if (App().Settings.Flag("switch.Fps_Display")) GameObject::Create("Fps_Display").AddComponent<Fps_Display>();

    GameObject& rig = GameObject::Create("CameraController");
    // Nothing of the scenery or a battle reaches outside these heights, and the skin shop's view, the lowest, meets the
    // ground at the foot of the screen a little further off than the nearest.
    Camera& camera = rig.AddComponent<Camera>();
    camera.NearestSeen = 2;
    camera.SceneHeights = Vec2(-10, 20);
    rig.AddComponent<CameraController>(BuildScenery());
}
