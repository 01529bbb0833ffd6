/*
 * Runs the main screen: its opening and closing, the slide of its controls, and the ways from it
 * into a battle, an advert or another window. Opening rebuilds the left column and shows the
 * controls before it hands over to the return queue, which can call back into the flying gold or
 * the tutorials. Two flags are easily confused: _isShowUI says whether the controls are visible,
 * _uiMoveState whether they have slid in. Reasons to refuse touches gather in _busy, so one wait
 * that ends cannot release another. What depends on the day stays hidden until the network time is
 * known.
 */
#include "meta/main/UIMainController.h"

#include "battle/camera/CameraController.h"
#include "battle/levels/LevelServices.h"
#include "battle/ports/GameFlow.h"
#include "battle/props/PropServices.h"
#include "battle/state/BattleServices.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "engine/widgets/ProgressBar.h"
#include "framework/Port.h"
#include "framework/scene/Define.h"
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "meta/queue/BackMainServices.h"
#include "meta/rewards/GoldServices.h"
#include "meta/settings/UIEvaluateController.h"
#include "meta/skins/SkinServices.h"
#include "meta/tutorial/GuideService.h"
#include "services/SDKHelper.h"
#include "services/adverts/AdScenes.h"
#include "services/device/SDKConfig.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using CustomEvent::CustomEventType;

namespace {

bool HasShop() {
    const SDKConfigData& channel = SDKConfig::Instance().SdkConfigData;
    return channel.SdkPlatform == SDKPlatform::Android && channel.KelvanePur;
}

void OpenSkinShop() {
    // When the camera does not accept the move, the tap does nothing and the shop window stays
    // closed.
    if (CameraController::Instance().SetCamera(CameraType::SkinShop)) {
        UIServices::Instance().Open(UiEnum::Panel_SkinShop);
    }
}

}  // namespace

UIMainController* UIMainController::Opened() {
    return UIServices::Instance().TryGetOpeningWindow<UIMainController>(::UiEnum::Panel_Main);
}

void UIMainController::OnInit() {
    BaseUi::OnInit();
    // Registered unarmed, so ShowFlyItem merely refreshes the counter until Flyitem is armed. When
    // coins do fly, their landing calls OnBackMain to carry the queue on.
    BackMainServices::Instance().AddDo(BackMainPriorityType::Flyitem,
                                       std::bind_front(&UIMainController::ShowFlyItem, this), /*autoNext=*/false,
                                       ReturnQueue::kUnlimitedUses, /*doState=*/false, /*inGuidEnd=*/false);
    // For the whole run, since the logo also has to go and come while this window is closed.
    EventServices::AddListener(CustomEventType::IsShowLogo, this, &UIMainController::ShowLogo);
}

void UIMainController::GetAllComponent() {
    slideEffect.InitData(Get("Graph_Touch"));
    slideEffect.SetModel(SkinServices::Instance().RoleOBJ());
    Get<List>("ListLeftUpBtns").ItemRenderer = std::bind_front(&UIMainController::RenderLeftUpBtn, this);
    SetPage("HasShop", HasShop());
    TimerService::Instance().OneSecondIncrease.Add({this, &UIMainController::CheckWebTime});
    // _curGold starts at 0. Without this first sync, the next RefreshGold would count up from zero
    // as if all the gold had just been earned.
    SetGoldNub();
}

void UIMainController::SetText() {
    constexpr std::pair<const char*, int> kTitles[] = {
        {"Com_Start/Btn_Start", 100002}, {"Com_Start/Btn_AdStart", 100003},
        {"Btn_PowerUp", 100001},         {"Btn_Shop", 100074},
        {"Btn_Clothes", 100062},
    };
    for (const auto& [button, text] : kTitles) Write(button, text);
}

void UIMainController::AddEvent() {
    OnClick("Com_Start/Btn_Start", &UIMainController::StartGame);
    OnClick("Com_Start/Btn_AdStart", &UIMainController::StartWithAdvert);
    OnClick("Btn_AdTask", &UIMainController::OpenAdTask);
    OnClick("Btn_Gold", &GoldServices::OfferAdvertGold);
    OnClick("Btn_Clothes", &OpenSkinShop);
    OnClick("Btn_PowerUp", [] { UIServices::Instance().Open(::UiEnum::Panel_PowerUp); });
    OnClick("Btn_Shop", [] { UIServices::Instance().Open(::UiEnum::Panel_Shop); });
    Listen(CustomEventType::RefreshGold, &UIMainController::RefreshGold);
    Listen(CustomEventType::UpdateMainHiont, &UIMainController::UpdateAllHionts);
    Listen(CustomEventType::UpdateHiont, &UIMainController::UpdateHiont);
    ListenToGuide();
}

void UIMainController::OpenPanel() {
    BaseUi::OpenPanel();
    FillLevelList();
    BattleServices::Instance().ClearPauseCode();
    // Cleared before CheckHaveAD, which reads it. A boost given away by an earlier tutorial would
    // otherwise still show as ready.
    _isBoostFree = false;
    CheckHaveAD();
    EverySecond(&UIMainController::CheckHaveAD);
    CheckCanUpGrade();
    ShowLeftUpBtns();
    ChangeUiState(true);
    // ChangeUiState returns at once if the controls were already shown, so a reopened window needs
    // this refresh of its own.
    RefreshAdTask();
    // Comes after the column and the controls are in place, because a tutorial started by the
    // queue may frame one of them.
    BackMainServices::Instance().OnBackMain();

    const LevelServices& levels = LevelServices::Instance();
    if (levels.Victory) BattleServices::Instance().ProLoadSkin(levels.GetCurLevelRoleGroup());
    GlyphHelper::RefreshADBtnState(Get<Container>("Com_Start/Btn_AdStart"));
}

void UIMainController::ClosePanel() {
    BaseUi::ClosePanel();
    // OnUpdate is the only other place that lifts this reason, so closing during the camera's
    // return must not leave it set.
    SetBusy(Busy::CameraReturning, false);
}

void UIMainController::OnUpdate() {
    // A battle must not start before the camera is back, for its arrival opens this window.
    const CameraController& camera = CameraController::Instance();
    // Called on each update, yet touches are switched only when the answer changes, since SetBusy
    // ignores a repeated value.
    SetBusy(Busy::CameraReturning, camera.OnChange && camera.MyCameraType == CameraType::Main);

    // The last window to go may be one, such as a message box, that does not ask for the controls back.
    int windows = 0;
    UIServices& ui = UIServices::Instance();
    // One is the highest count at which PlayTransition lets the controls in. The _uiMoveState test
    // stops the request from being repeated once they are on their way.
    if (!_uiMoveState && ui.GetOtherWindowOpen(windows) && windows == 1) ui.PlayMainTransition(true);
}

// A reason is held once however often it is set, so a single false removes it. With Sliding and
// Counting both set, ending Sliding leaves the set non-empty and touches stay off; ending Counting
// empties it and they return.
void UIMainController::SetBusy(Busy reason, bool isBusy) {
    const bool hasChanged = isBusy ? _busy.insert(reason).second : _busy.erase(reason) > 0;
    if (hasChanged) UIServices::SetTouchable(_busy.empty());
}

bool UIMainController::PlayTransition(bool isShow, Action onComplete) {
    int windows = 0;
    if (_uiMoveState == isShow || !UIServices::Instance().GetOtherWindowOpen(windows)) return false;
    // Coming in tolerates one window, going out two. With two open, a request to show is refused
    // and one to hide goes ahead; with three, both are refused. A refused call answers false and
    // neither keeps nor runs onComplete, so the caller has to deal with that.
    if (windows > (isShow ? 1 : 2)) return false;

    // Set as the slide starts, not as it ends, so a second request in the same direction is
    // refused while the first still runs.
    _uiMoveState = isShow;
    SetBusy(Busy::Sliding, true);
    Transition& slide = GetTransition("Tran_Move");
    if (isShow) {
        // Kept in a member instead of the slide's own callback, so that a slide out which cuts
        // this one short can still run it.
        _onSlidIn = std::move(onComplete);
        slide.PlayReverse([this] { EndSlide(); });
        GlyphHelper::RefreshADBtnState(Get<Container>("Com_Start/Btn_AdStart"));
        return true;
    }

    // When the next window follows at once, the controls just stay out; whoever waited for them must not wait on.
    const bool wasComingIn = slide.IsPlaying();
    // wasComingIn has to be read before this call, which itself sets the transition playing.
    slide.Play([this] { EndSlide(); });
    if (wasComingIn) {
        slide.Stop();
        EndSlide();
    }
    return true;
}

void UIMainController::EndSlide() {
    // Lifted before the callback runs. If the callback starts another slide, clearing the reason
    // afterwards would give touches back in the middle of it.
    SetBusy(Busy::Sliding, false);
    InvokeOnce(_onSlidIn);
}

void UIMainController::ChangeUiState(bool showUI) {
    // The new value is stored before anything below runs, because RefreshAdTask reads _isShowUI to
    // decide whether its button may appear.
    if (std::exchange(_isShowUI, showUI) == showUI) return;
    for (const char* control : {"ListLeftUpBtns", "BG_Btns", "Btn_Clothes", "Btn_PowerUp", "Com_Start"}) {
        ShowChild(control, showUI);
    }
    // Kept out of the loop above because this button also depends on the channel; in the loop it
    // would appear where there is no shop.
    ShowChild("Btn_Shop", showUI && HasShop());
    RefreshAdTask();
    if (showUI) UpdateAllHionts();
}

void UIMainController::RefreshMainUI() {
    // Jumps straight to the gold owned and cuts short a count that is still running.
    SetGoldNub();
    RefreshAdTask();
}

void UIMainController::RefreshDay() {
    RefreshAdTask();
    UpdateAllHionts();
    GlyphHelper::RefreshADBtnState(Get<Container>("Com_Start/Btn_AdStart"));
}

void UIMainController::ShowLogo(bool isShow) {
    CameraController::Instance().ShowLogo(isShow);
}

void UIMainController::FillLevelList() {
    const auto layouts = LevelServices::Instance().LevelConfigCategory->LevelConfigs();
    List& list = Get<List>("List_Level");
    list.SetItemCount(static_cast<int>(layouts.size()));
    for (int index = 0; index < list.ItemCount(); ++index) {
        list.Item(index).SetTitle(fmt::format("关卡ID {}", layouts[index]->LevelId));
    }
    list.SetVisible(false);
}

void UIMainController::CheckHaveAD() {
    // A boost that a tutorial gives away counts as ready even when no advert is loaded.
    const bool isReady = _isBoostFree || SDKHelper::Instance().IsHaveAd(AdScenes::kStartGame);
    GlyphHelper::ShowAdReady(Get<Container>("Com_Start/Btn_AdStart"), isReady);
}

/// The ladder and the calendar go by the day, which is not known before the network time is.
void UIMainController::CheckWebTime() {
    // Stays subscribed until the time is known and the controls are visible, then refreshes once
    // and removes itself.
    if (!TimeHelper::IsGetWebTime() || !_isShowUI) return;
    RefreshAdTask();
    UpdateAllHionts();
    TimerService::Instance().OneSecondIncrease.Remove({this, &UIMainController::CheckWebTime});
}

void UIMainController::RefreshAdTask() {
    const PlayerDataServices& player = PlayerDataServices::Instance();
    ShowChild("Btn_AdTask", _isShowUI && TimeHelper::IsGetWebTime() && player.CheckHaveADTask());
    // The button has been hidden by now, so without a task there is no progress or reward left to
    // fill in.
    if (!player.CheckHaveADTask()) return;

    SetPage("Btn_AdTask/hint", player.CanGetReward());
    if (player.CanGetReward()) {
        GetTransition("Shank").PlayEndless();
    } else {
        GetTransition("Shank").Stop();
    }
    ProgressBar& bar = Get<ProgressBar>("Btn_AdTask/Pro_TaskRate");
    bar.SetMax(player.GetCurAdTaskMaxRate());
    bar.SetValue(player.ADTaskSaveData.Value().CurRate);
    Write("Btn_AdTask", fmt::format("X{}", player.GetCurTaskGoldRewardNumber()));
}

void UIMainController::OpenAdTask() {
    constexpr unsigned kTaskOpened = 1;
    const int gold = PlayerDataServices::Instance().GetCurTaskGoldRewardNumber();
    UIServices::Instance().OpenGoldReward(RewardState::AdvertTask, false, PropServices::GetGold(gold));
    // Step 0 of this tutorial frames Btn_AdTask; this reports that the tap has been made.
    GuideService::Instance().DoStepGuide(GuideType::FirstAdTaskReward, {kTaskOpened});
}

void UIMainController::StartGame() {
    Port<GameFlow>::Get().RecycleResources(true);
    EventServices::Broadcast(CustomEventType::IsShowLogo, false);
    Port<GameFlow>::Get().LoadBattle();
    ClosePanel();
}

void UIMainController::StartBoosted() {
    // Must be set before StartGame, which loads the battle.
    BattleServices::Instance().SetIsADStart(true);
    StartGame();
}

void UIMainController::StartWithAdvert() {
    constexpr unsigned kBoostTaken = 2;
    constexpr float kBusySeconds = 1;
    constexpr int kNoAdvertText = 100055;
    // During the first-failure tutorial the boost is free: when the step is accepted, the battle
    // starts without an advert.
    if (GuideService::Instance().DoStepGuide(GuideType::Firstfailure, {kBoostTaken})) return StartBoosted();

    SetBusy(Busy::AskingForAdvert, true);
    // Touches come back after one second whatever becomes of the advert, so a callback that never
    // arrives cannot lock the screen. Until then a second tap cannot ask for another advert.
    TimerService::Instance().Decrease(kBusySeconds, [this] { SetBusy(Busy::AskingForAdvert, false); });
    if (SDKHelper::Instance().IsHaveAd(AdScenes::kStartGame)) {
        SDKHelper::Instance().ShowAd(AdScenes::kStartGame, [this](bool isWatched) {
            // The advert may end after this window has closed, and an advert left unwatched earns
            // no boost. Either way no battle starts from here.
            if (isWatched && IsOpen()) StartBoosted();
        });
    } else {
        UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    }
    GlyphHelper::RefreshADBtnState(Get<Container>("Com_Start/Btn_AdStart"));
}

bool UIMainController::CheckIDFA() {
    constexpr int kTitleText = 100124, kNoticeText = 100125;
    if (Define::IsUsingIDFA) return true;
    // The queue moves on from the notice's own callback, not when this method returns.
    UIEvaluateController::Open().SetEvaluateData([] { BackMainServices::Instance().OnBackMain(); },
                                                 Localised(kTitleText), Localised(kNoticeText), "OK!");
    return true;
}
