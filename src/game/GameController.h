#pragma once

#include "config/GameEnums.h"
#include "engine/scene/SceneInstance.h"
#include "game/SceneServices.h"

/// Boots the game and drives it: the loading routine, the main loop, saving, and the way between the main screen and a
/// battle. It stands first in the start scene.
class GameController : public engine::SceneInstance<GameController> {
public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Chooses the level and sends the camera there; the level is built as the camera sets off.
    void LoadBattle();
    void BackToMainMenu();
    /// Clears the field, and with `isResetGame` the floor too.
    void RecycleResources(bool isResetGame);

    /// Rewards the first social login. `complete` runs only when one succeeds.
    void LoginToFB(engine::Action complete);
    /// Brings the screen in line with a save that came from elsewhere.
    void OnCloudLoadComplete();
    engine::Routine LoadScene(SceneEnum sceneEnum, engine::Action openComplete, engine::Action loadComplete,
                              float delayTime);
    void DevelopCheck() {}

    bool IsNewPlayer = false;  ///< At the start of this run.
    bool IsGPUEntity = true;   ///< Marching soldiers are posed from baked textures.
    bool IsLoaded = false;     ///< The services stand, and the main screen has opened.

private:
    static void InitConfig();
    engine::Routine OpenLoadAct();
    void LoadPlayerData();
    static void CallFirstMethod();
    static void InitGameData();
    static void PreloadAsset();

    void Save();
    void InMainMenu(CameraType type);
    void onCameraBackMainMenu(CameraType type);
};
