/*
 * Connects the game's parts with the engine and with each other before a scene runs. WireGame
 * binds the ports, registers windows, widgets and asset kinds, and defines two scenes by their
 * builder functions; StartGame does that and then loads a scene by name. Loading has to come last,
 * since the objects that a scene builds may use the ports, windows and component types. The two
 * small adapters look up their target at each call and hold no state of their own.
 */
#include "game/Wiring.h"

#include "battle/camera/CameraController.h"
#include "battle/field/Dressing.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/GameFlow.h"
#include "battle/props/PropServices.h"
#include "battle/soldiers/GPUAnimation.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/Com_BuildMeg.h"
#include "battle/towers/Floor.h"
#include "battle/windows/UIBattleController.h"
#include "battle/windows/UIBestGradeController.h"
#include "battle/windows/UIPauseController.h"
#include "battle/windows/UIPropMegController.h"
#include "battle/windows/UIVictorController.h"
#include "config/ConfigAssets.h"
#include "data/PlayerDataServices.h"
#include "data/ports/AdTaskDisplay.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/Packages.h"
#include "framework/Port.h"
#include "framework/particles/Billboard.h"
#include "game/GameController.h"
#include "game/StartScene.h"
#include "game/UILoadingController.h"
#include "meta/achievements/AchievementServices.h"
#include "meta/achievements/UIAchievementController.h"
#include "meta/main/UIMainController.h"
#include "meta/ports/SocialLogin.h"
#include "meta/powerup/UIPowerUpController.h"
#include "meta/powerup/UIUpgradesController.h"
#include "meta/queue/BackMainServices.h"
#include "meta/rewards/GoldServices.h"
#include "meta/rewards/UIFlyItemController.h"
#include "meta/rewards/UIGoldRewardController.h"
#include "meta/settings/UICrashController.h"
#include "meta/settings/UIEvaluateController.h"
#include "meta/settings/UIPrivacyController.h"
#include "meta/settings/UIRateUsController.h"
#include "meta/settings/UISettingController.h"
#include "meta/settings/UIWinMegController.h"
#include "meta/shop/UIShopController.h"
#include "meta/signin/UISignInController.h"
#include "meta/skins/SkinServices.h"
#include "meta/skins/UISkinAddController.h"
#include "meta/skins/UISkinShopController.h"
#include "meta/tutorial/GuideService.h"
#include "meta/tutorial/UIFingerController.h"
#include "meta/tutorial/UIGuideController.h"
#include "meta/tutorial/UIHandBookController.h"
#include "services/SDKHelper.h"
#include "services/ports/NewPlayerMark.h"
#include "services/testscene/test.h"
#include "ui/UILoadingMaskController.h"
#include "ui/WindowClasses.h"
#include "ui/components/Com_Purse.h"
#include "ui/components/Com_Select.h"

using namespace engine;

namespace {

/// The flow controller as the folders below see it.
struct Flow final : GameFlow, NewPlayerMark, SocialLogin {
    // The controller is fetched inside each call, not when the port is bound: WireGame binds the
    // ports first, and the GameController is added to its object only when BuildStartScene runs.
    // Flow stands behind three ports, and since it has no members it makes no difference whether
    // they share one Flow.
    void LoginToFB(Action complete) override { GameController::Instance().LoginToFB(std::move(complete)); }
    void RecycleResources(bool isResetGame) override { GameController::Instance().RecycleResources(isResetGame); }
    void LoadBattle() override { GameController::Instance().LoadBattle(); }
    void BackToMainMenu() override { GameController::Instance().BackToMainMenu(); }
    bool IsGPUEntity() override { return GameController::Instance().IsGPUEntity; }
    bool IsNewPlayer() const override { return GameController::Instance().IsNewPlayer; }
};

/// The main screen as the player's data sees it: there only while it is open.
struct MainScreen final : AdTaskDisplay {
    void RefreshAdTask() override {
        // Opened() gives null while the main screen is closed, and the request is then dropped,
        // not kept for the next opening.
        if (UIMainController* main = UIMainController::Opened()) main->RefreshAdTask();
    }
};

// Each line names the interface that callers use and then the type that answers for it. With the
// pairs gathered here, a part can call another through its port without including the other's
// header; replacing an implementation means changing its line.
void BindPorts() {
    Port<AdTaskDisplay>::Bind<MainScreen>();
    Port<AchievementProgress>::Bind<AchievementServices>();
    Port<BattleLens>::Bind<CameraController>();
    Port<CurrentLevel>::Bind<LevelServices>();
    Port<FlyingGold>::Bind<GoldServices>();
    Port<GameFlow>::Bind<Flow>();
    Port<NewPlayerMark>::Bind<Flow>();
    Port<OrderDelivery>::Bind<UIShopController::Delivery>();
    Port<PlayerMeans>::Bind<PlayerDataServices>();
    Port<PropInventory>::Bind<PropServices>();
    Port<Publisher>::Bind<SDKHelper>();
    Port<ReturnQueue>::Bind<BackMainServices>();
    Port<ReturnQueuePass>::Bind<BackMainServices>();
    Port<SocialLogin>::Bind<Flow>();
    Port<SoldierOutfitter>::Bind<SkinServices>();
    Port<TroopStrength>::Bind<BattleServices>();
    Port<Tutorial>::Bind<GuideService>();
    Port<TutorialHold>::Bind<GuideService>();
    Port<Wardrobe>::Bind<SkinServices>();
}

void RegisterWindows() {
    WindowClasses::Register<UIAchievementController>();
    WindowClasses::Register<UIBattleController>();
    WindowClasses::Register<UIBestGradeController>();
    WindowClasses::Register<UICrashController>();
    WindowClasses::Register<UIEvaluateController>();
    WindowClasses::Register<UIFingerController>();
    WindowClasses::Register<UIFlyItemController>();
    WindowClasses::Register<UIGoldRewardController>();
    WindowClasses::Register<UIGuideController>();
    WindowClasses::Register<UIHandBookController>();
    WindowClasses::Register<UILoadingController>();
    WindowClasses::Register<UILoadingMaskController>();
    WindowClasses::Register<UIMainController>();
    WindowClasses::Register<UIPauseController>();
    WindowClasses::Register<UIPowerUpController>();
    WindowClasses::Register<UIPrivacyController>();
    WindowClasses::Register<UIPropMegController>();
    WindowClasses::Register<UIRateUsController>();
    WindowClasses::Register<UISettingController>();
    WindowClasses::Register<UIShopController>();
    WindowClasses::Register<UISignInController>();
    WindowClasses::Register<UISkinAddController>();
    WindowClasses::Register<UISkinShopController>();
    WindowClasses::Register<UIUpgradesController>();
    WindowClasses::Register<UIVictorController>();
    WindowClasses::Register<UIWinMegController>();

    // Ties a widget class to the address of a component in the UI packages. The first three
    // classes carry their address as kAddress; Com_BuildMeg's is written out here, so a new
    // address for it has to be entered here.
    Shared<Packages>().SetExtension<MultiplierStrip>(MultiplierStrip::kAddress);
    Shared<Packages>().SetExtension<Com_Purse>(Com_Purse::kAddress);
    Shared<Packages>().SetExtension<Com_Select>(Com_Select::kAddress);
    Shared<Packages>().SetExtension<Com_BuildMeg>("ui://okihefj8x1ut2");
}

void RegisterAssets() {
    Assets& assets = Shared<Assets>();
    AddConfigLoaders(assets);
    // The strings are separate from the C++ names: renaming a class leaves its registered name
    // unchanged, and altering a string cuts off whatever looks the type up by the old one.
    assets.AddComponentType<Billboard>("Billboard");
    assets.AddComponentType<BuildAI>("BuildAI");
    assets.AddComponentType<Dressing>("Dressing");
    assets.AddComponentType<Floor>("Floor");
    assets.AddComponentType<GPUAnimation>("GPUAnimation");
}

}  // namespace

// StartGame calls this itself, so a caller uses one or the other; both would bind and register
// everything twice.
void WireGame() {
    BindPorts();
    RegisterWindows();
    RegisterAssets();
    // Hands over the function itself; calling BuildStartScene here would create its objects at
    // once, even when another scene is to be loaded.
    Shared<Scene>().Define(kStartScene, BuildStartScene);
    Shared<Scene>().Define(test::kSceneName, test::BuildScene);
}

void StartGame(const std::string& sceneName) {
    WireGame();
    // With no name this loads "Init"; another name is passed on unchanged. The names defined by
    // WireGame are kStartScene and test::kSceneName.
    Shared<Scene>().Load(sceneName.empty() ? kStartScene : sceneName);
}
