/*
 * Drives the running game: frames go to the battle and the audio, fixed steps to the timers, and
 * pausing or quitting to the save. Moving between main screen and battle happens in two stages.
 * LoadBattle and BackToMainMenu ask for a camera move, and InMainMenu sets the new game type when
 * the camera reports that it has arrived.
 */
#include "game/GameController.h"

#include "audio/AudioServices.h"
#include "battle/camera/CameraController.h"
#include "battle/field/BarrierServices.h"
#include "battle/input/InputController.h"
#include "battle/levels/LevelServices.h"
#include "battle/paths/LineServices.h"
#include "battle/state/BattleServices.h"
#include "data/PlayerDataServices.h"
#include "framework/resources/ResourcesService.h"
#include "framework/timers/TimerService.h"
#include "meta/main/UIMainController.h"
#include "meta/rewards/GoldServices.h"
#include "meta/rewards/PromisedGold.h"
#include "services/SDKHelper.h"
#include "ui/UIServices.h"

using namespace engine;
using namespace Pellory;

void GameController::Update() {
    // Frames already arrive while OpenLoadAct is still working, so the battle waits for IsLoaded;
    // audio does not.
    if (IsLoaded) BattleServices::Instance().Update();
    AudioServices::Instance().Update();
}

void GameController::FixedUpdate() {
    // Not held back by IsLoaded, so clocks also run during loading.
    TimerService::Instance().Update();
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameController::OnApplicationQuit() {
    Save();
}

/// A win that still waits on its window is booked first, so that the save holds it.
void GameController::Save() {
    // A pause or quit can come before loading is done, and then there is no win to book.
    if (IsLoaded) LevelServices::Instance().BookWaitingWin();
    // Must come before SaveData, or the gold paid here would miss this save.
    PromisedGold::Instance().Pay();
    DataSaveHelper::SaveData();
}

void GameController::LoadBattle() {
    UIServices::AddPackage(UiPackageEnum::Battle);
    // Later battles find the InputController added by the first one.
    Owner().GetOrAddComponent<InputController>();
    LevelServices::Instance().SetLevelData();
    CameraController::Instance().SetCameraWhenFree(CameraType::Battle);
    // N stands while the camera travels; InMainMenu replaces it with Battle on arrival.
    BattleServices::Instance().SetGameType(GameType::N);
}

void GameController::BackToMainMenu() {
    UIServices::Instance().CloseWindow(UiEnum::Panel_Battle);
    // True clears the floor too, as the battle is being left for good.
    RecycleResources(true);
    BattleServices::Instance().CloseADEffect();
    CameraController::Instance().SetCameraWhenFree(CameraType::Main);
    EventServices::Broadcast(CustomEvent::CustomEventType::IsShowLogo, true);
}

void GameController::RecycleResources(bool isResetGame) {
    BattleServices::Instance().Recycle(isResetGame);
    LineServices::Instance().RecycleAllLine();
    BarrierServices::Instance().ClearAllBarrier();
}

// Called at the end of every camera move. Moves to other camera types leave the game type as it
// is.
void GameController::InMainMenu(CameraType type) {
    if (type == CameraType::Battle) BattleServices::Instance().SetGameType(GameType::Battle);
    if (type == CameraType::Main) BattleServices::Instance().SetGameType(GameType::Main);
}

void GameController::LoginToFB(Action complete) {
    if (PlayerDataServices::Instance().IsLogined()) return LogInfo("已经登录过了");
    // The callback holds its own copy of `complete`, since the login may answer after this method
    // has returned.
    SDKHelper::Instance().FbLogin([complete] {
        LogInfo("登录成功");
        PlayerDataServices::Instance().AddGold(LevelServices::Instance().GetLoginFBGoldReward());
        GoldServices::Instance().TryFlyGold();
        // Setting the state is what makes the check at the top turn down later logins, so the
        // reward is not given again.
        PlayerDataServices::Instance().SetLoginState();
        if (complete) complete();
    });
}

void GameController::OnCloudLoadComplete() {
    if (!BattleServices::Instance().IsInScene(GameType::Main)) {
        // Away from the main screen, the return is put off until the camera next finishes a move,
        // so that it does not cut into one.
        CameraController::Instance().AcMoveOver.Add({this, &GameController::onCameraBackMainMenu});
    } else if (UIMainController* main = UIMainController::Opened()) {
        main->RefreshMainUI();
    }
}

void GameController::onCameraBackMainMenu(CameraType) {
    BackToMainMenu();
    // Removing itself makes this a one-time return; otherwise every later camera move would lead
    // back to the main menu.
    CameraController::Instance().AcMoveOver.Remove({this, &GameController::onCameraBackMainMenu});
}

Routine GameController::LoadScene(SceneEnum sceneEnum, Action openComplete, Action loadComplete, float delayTime) {
    constexpr float kOpeningSeconds = 0.1f;
    co_await WaitForSeconds(kOpeningSeconds);
    InvokeOnce(openComplete);
    const Ref<SceneLoad> load = SceneServices::Instance().LoadScene(sceneEnum, loadComplete);
    while (load || !ResourcesService::asyncLoadCompleted()) co_await NextFrame();
    co_await WaitForSeconds(delayTime);
}
