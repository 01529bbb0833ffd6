/*
 * Starts a scene load, keeping target and callback in single slots, so one load should finish
 * before the next begins. CurScene is set before the callback runs, which therefore sees the new
 * scene.
 */
#include "game/SceneServices.h"

using namespace engine;

Ref<SceneLoad> SceneServices::LoadScene(SceneEnum sceneEnum, Action onComplete) {
    CurScene = SceneEnum::Null;
    curLoadSceneEnum = sceneEnum;
    loadComplete = std::move(onComplete);
    const Ref<SceneLoad> load = Shared<Scene>().LoadAsync(std::string(EnumName(sceneEnum)));
    load->Completed.Add([this] {
        CurScene = std::exchange(curLoadSceneEnum, SceneEnum::Null);
        InvokeOnce(loadComplete);
    });
    return load;
}
