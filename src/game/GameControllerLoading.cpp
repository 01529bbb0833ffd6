/*
 * Takes the game from its first frame to the open main screen. Start sets up the device, the fonts
 * and Panel_Loading, whose action starts OpenLoadAct. That routine loads tables and save, waits
 * for the privacy consent, prepares the services, preloads assets and then opens Panel_Main. The
 * steps depend on their order, since later ones read what earlier ones loaded. IsLoaded is set
 * near the end and lets GameController::Update drive the battle.
 */
#include "audio/AudioServices.h"
#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/opponents/PlayerAIServices.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "battle/towers/BuildServices.h"
#include "config/tables/ConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/text/Fonts.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "game/DailyRefresh.h"
#include "game/GameController.h"
#include "game/UILoadingController.h"
#include "meta/rewards/GoldServices.h"
#include "meta/skins/SkinServices.h"
#include "meta/tutorial/GuideService.h"
#include "services/SDKHelper.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

void GameController::Start() {
    Owner().DontDestroyOnLoad();
    InitConfig();
    Fonts& fonts = Shared<Fonts>();
    // Both names lead to the same standard font, so text that asks for either one is drawn alike.
    fonts.Register("GAME_CU_0", fonts.Standard());
    fonts.Register("Nokia Pure S40 HANS", fonts.Standard());
    fonts.SetDefault("GAME_CU_0");

    const Action openAction = [this] {
        TrackEvent::Init();
        // OpenLoadAct begins by fetching the window of Panel_Loading, so it is started from the
        // action given to that window and not directly from Start.
        StartRoutine(OpenLoadAct());
    };
    UIServices::Instance().Open(UiEnum::Panel_Loading, {openAction});
    // Stays subscribed, because InMainMenu sets the game type after each trip between main screen
    // and battle.
    CameraController::Instance().AcMoveOver.Add({this, &GameController::InMainMenu});
}

void GameController::InitConfig() {
    constexpr float kPhoneResolution = 0.8f;
    Define::SetQualityLevel(Define::performance());
    ScreenOptions& screen = App().Screen;
    screen.NeverSleep = true;
    screen.FullScreen = true;
    screen.MultiTouch = false;
    // Renders at 0.8 of each side on Android: a 1080 x 2400 screen gives 864 x 1920, which is 64 %
    // of the pixels.
    if (Define::IsAndroid) screen.RenderResolution = Vec2i(Vec2(App().Host.ScreenSize()) * kPhoneResolution);
    // Asked for this early because DailyRefresh::UpdateDay does nothing until the network time is
    // known.
    TimeHelper::GetWebTime();
}

Routine GameController::OpenLoadAct() {
    // The reference is used up to the last line, so Panel_Loading has to stay alive for the whole
    // routine.
    auto& loading = *UIServices::Instance().GetOpeningWindow<UILoadingController>(UiEnum::Panel_Loading);
    ConfigService::sharedInstance().PreLoad();
    LoadPlayerData();
    PlayerDataServices& player = PlayerDataServices::Instance();
    co_await NextFrame();
    // LoadPlayerData opens Panel_Privacy when no answer is stored. Everything below, including the
    // start of the SDK, waits until the value is 1.
    co_await WaitUntil([&player] { return player.IsClearPrivacy.Value() == 1; });

    loading.SetLoadingResult(10);
    // No migration hangs on this version yet.
    PlayerDataServices::CheckVersion(player.LastLoadDataGameVersion.Value(), "0.7");
    // Written only after CheckVersion has read the version of the previous run.
    player.LastLoadDataGameVersion.SetValue(App().Version());
    loading.SetLoadingResult(35);
    CallFirstMethod();
    SDKHelper::Instance().Init();
    loading.SetLoadingResult(45);
    PreloadAsset();
    loading.SetLoadingResult(60);
    BuildServices::Instance().Test();
    loading.SetLoadingResult(90);
    // Waits for the bundles requested by PreloadAsset, so the main screen does not open without
    // them.
    co_await WaitUntil(ResourcesService::asyncLoadCompleted);

    App().Screen.TargetFrameRate = player.CurrentFrame.Value();
    BuildServices::Instance().InitData();
    // Set after InitData, because from the next frame on Update calls the battle services.
    IsLoaded = true;
    UIServices::Instance().Open(UiEnum::Panel_Main);
    loading.SetLoadingResult(UILoadingController::kFull);
    // The bar may lag behind the value it was given, so the routine ends only when the window
    // reports that it is done.
    co_await WaitUntil([&loading] { return loading.WaitComplete(); });
}

void GameController::LoadPlayerData() {
    DataSaveHelper::LoadData();
    PlayerDataServices& player = PlayerDataServices::Instance();
    // Repairs the loaded data before the steps below read from it.
    player.RepairSave();
    // Lets UI packages look up their texts by id in the player's language.
    Shared<Packages>().TextOf = [](int id) { return LanguageHelper::GetLanguage(id); };
    Shared<Fonts>().SetLanguage(LanguageHelper::SystemLanguage());
    IsNewPlayer = player.IsNewPlayer();
    if (player.IsClearPrivacy.Value() == 0) UIServices::Instance().Open(UiEnum::Panel_Privacy);
    player.VersionSkin();
    player.VersionData();
}

void GameController::CallFirstMethod() {
    // Comes before InitGameData, so that the services are set up from the new day's values if the
    // network time is already there.
    DailyRefresh::UpdateDay();
    InitGameData();
    PlayerAIServices::Instance().InitData();
    // The check then repeats every second, which catches a network time that arrives late and a
    // day that changes during play.
    TimerService::Instance().OneSecondIncrease.Add(&DailyRefresh::UpdateDay);
}

void GameController::InitGameData() {
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.InitData();
    AudioServices::Instance().InitData();
    GoldServices::Instance().InitReadData();
    GuideService::Instance().InitGuideData();
    SkinServices::Instance().ReSetSkinData();
    SkinServices::Instance().InitSkinData();
    // LoadBattle calls this again for each battle, so the choice made here is only the first.
    LevelServices::Instance().SetLevelData();
    BattleServices::Instance().InitBattleData();
    player.CheckUpgreadesCount();
    player.RefreshAdTaskConfig();
    PropServices::Instance().InitData();
    player.VersionData();
}

// Requests the assets without waiting for them; OpenLoadAct does the waiting. LoadBattle adds the
// Battle package again, so AddPackage has to accept a repeat.
void GameController::PreloadAsset() {
    ResourcesService& resources = ResourcesService::Instance();
    resources.LoadDependenciesBundle(AssetsBundles::RoleGPUAnima);
    for (const auto package : {UiPackageEnum::Public, UiPackageEnum::Main, UiPackageEnum::Battle}) {
        UIServices::AddPackage(package);
    }
    for (const auto bundle :
         {AssetsBundles::Lines, AssetsBundles::UiEffect, AssetsBundles::Sound, AssetsBundles::Plane}) {
        resources.LoadBundle(bundle);
    }
}
