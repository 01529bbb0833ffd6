#pragma once

#include "engine/core/Enums.h"
#include "engine/scene/Scene.h"
#include "framework/Singleton.h"

/// Each names an engine scene.
enum class SceneEnum { Null, Init, Idle, Scene_1, Scene_2 };
BOOST_DESCRIBE_ENUM(SceneEnum, Null, Init, Idle, Scene_1, Scene_2)

/// Loads engine scenes and knows which one is up.
class SceneServices : public Singleton<SceneServices> {
public:
    /// The answer tests false once the load is done.
    engine::Ref<engine::SceneLoad> LoadScene(SceneEnum sceneEnum, engine::Action onComplete);

    SceneEnum CurScene = SceneEnum::Init;  ///< `Null` during a load.
    SceneEnum curLoadSceneEnum = SceneEnum::Null;

private:
    engine::Action loadComplete;
};
