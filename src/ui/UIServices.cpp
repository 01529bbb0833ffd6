/*
 * Creates windows on first use, keeps them for reuse and tracks which ones are open. OpenWindow
 * shows a window at once and enters it in _openedUiDictionary; PopupWindow puts it on
 * _waitOpenUiStack, from which one popup at a time is shown. Both set layer, values and animation
 * before OpenPanel runs. A window leaves through ClosePanel, and its OnHide reports back to
 * OnWindowClose or OnClosePopupWindow, which update these records. Toasts, touch blocking and the
 * main screen's transitions are handled here as well.
 */
#include "ui/UIServices.h"

#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/Stage.h"
#include "framework/Port.h"
#include "framework/timers/TimerService.h"
#include "ui/WindowClasses.h"
#include "ui/WindowPlacement.h"
#include "ui/helpers/GlyphCodeHelper.h"
#include "ui/ports/BattleLens.h"
#include "ui/ports/Publisher.h"
#include "ui/ports/SlidingScreen.h"
#include "ui/ports/Spotlight.h"
#include "ui/ports/TutorialHold.h"

using namespace engine;
using BaseClass::BaseUi;
using BaseClass::WindowAnimationType;
using enum UiEnum;

// A screen 1080 wide and 2400 high counts as full screen, as 2400 exceeds 2160, but one 1920 high
// does not. UiMoveDis reads IsFullScreen, so the class must declare IsFullScreen first: members
// are initialised in the order of their declaration.
UIServices::UIServices()
    : IsFullScreen(App().Host.ScreenSize().y > 2 * App().Host.ScreenSize().x),
      UiMoveDis(IsFullScreen ? FullScreenMove : 0) {
    const Vec2 fieldOfView = GameConfigService::Instance().gameCameraConfig->CameraFieldView;
    Port<BattleLens>::Get().SetCurCameraFieldView(IsFullScreen ? fieldOfView.y : fieldOfView.x);
    Stage::Main().SetDesignSize({1624, 750});
    Stage::Main().ModalColor = kBlack.WithAlpha(0.6f);
}

BaseUi* UIServices::GetBaseUi(UiEnum className, UiPackageEnum packageName) {
    if (const Ref<BaseUi>* known = _uiDictionary.Find(className)) return known->Get();
    const std::string id(EnumName(className));
    AddPackage(packageName);
    BaseUi* window = WindowClasses::LoadWindow(GlyphCodeHelper::GetClassName(id));
    if (!window) {
        LogWarning("OpenWindow create window {} failed", GlyphCodeHelper::GetClassName(id));
        // Nothing is stored on failure, so the next call tries again.
        return nullptr;
    }
    window->SetContent(Shared<Packages>().Create(std::string(EnumName(packageName)), id));
    window->UiEnum = className;
    _uiDictionary[className] = window;
    return window;
}

BaseUi* UIServices::Open(UiEnum className, const WindowValues& values) {
    const WindowPlacement& place = WindowPlacement::Of(className);
    return OpenWindow(className, place.Layer, place.Package, place.IsModal, place.Animation, values);
}

BaseUi* UIServices::OpenWindow(UiEnum className, UiLayer layer, UiPackageEnum packageName, bool isModal,
                               WindowAnimationType windowAnimationType, const WindowValues& values) {
    BaseUi* window = GetBaseUi(className, packageName);
    if (!window) return nullptr;
    // A window on its way out finishes at once; otherwise this opening would be lost with it.
    if (window->IsShowing() && !window->IsOpen()) window->HideImmediately();
    // A window that is already open comes back unchanged: the new values, layer and animation are
    // not applied.
    if (window->IsShowing()) return window;

    // Entered before OpenPanel, so that a window closed during its own opening is found and
    // removed.
    _openedUiDictionary[className] = window;
    // The same window may have been a popup before, and OnHide picks its report by this flag.
    window->IsPopupWindow = false;
    Prepare(*window, layer, isModal, windowAnimationType, values);
    window->OpenPanel();
    return window;
}

void UIServices::Prepare(BaseUi& window, UiLayer layer, bool isModal, WindowAnimationType animation,
                         const WindowValues& values) {
    window.SetModal(isModal);
    window.SetSortingOrder(static_cast<int>(layer));
    window.SetValues(values);
    window.AnimationType = animation;
}

void UIServices::CloseWindow(UiEnum className) {
    BaseUi* window = TryGetOpeningWindow(className);
    if (window && window->IsOpen()) window->ClosePanel();
}

void UIServices::CloseAllWindow() {
    ForEachOpened([this](BaseUi& window) {
        if (!window.IsMustSelfClose) CloseWindow(window.UiEnum);
    });
}

void UIServices::BackToMainMenu() {
    for (const UiEnum className : OpenedWindows()) {
        // Unlike CloseAllWindow, this also closes windows marked IsMustSelfClose.
        if (className != Panel_Main) CloseWindow(className);
    }
}

void UIServices::OnWindowClose(UiEnum className) {
    if (!_openedUiDictionary.erase(className)) LogWarning("CloseWindow window {} not in showing", className);
}

void UIServices::PopupWindow(UiEnum className, UiLayer layer, UiPackageEnum packageName, bool /*isModal*/,
                             WindowAnimationType windowAnimationType, const WindowValues& values) {
    BaseUi* window = GetBaseUi(className, packageName);
    if (window && !window->IsShowing()) {
        window->IsPopupWindow = true;
        // SetValues runs now, when the popup is queued, and not when its turn comes. Popups are
        // prepared as non-modal whatever the caller passes.
        Prepare(*window, layer, false, windowAnimationType, values);
        _waitOpenUiStack.emplace_back(window);
    }
    ShowPopupWindow();
}

void UIServices::ShowPopupWindow() {
    if (_openedPopupUi || _waitOpenUiStack.empty()) return;
    // The latest request goes first: of three popups requested in a row while none is open, the
    // first opens at once, then the third, then the second.
    _openedPopupUi = _waitOpenUiStack.back();
    _waitOpenUiStack.pop_back();
    _openedPopupUi->OpenPanel();
}

void UIServices::OnClosePopupWindow() {
    _openedPopupUi = nullptr;
    ShowPopupWindow();
}

bool UIServices::IsOnlyMain() const {
    // Only these five hold back the answer; another window, such as Panel_PropMeg, may be open and
    // the result still be true.
    for (const UiEnum awaited : {Panel_GoldReward, Panel_PowerUp, Panel_SkinShop, Panel_SignIn, Panel_Achievement}) {
        if (IsWindowOpen(awaited)) return false;
    }
    return IsWindowOpen(Panel_Main);
}

bool UIServices::GetOtherWindowOpen(int& count) const {
    // The bools subtract as 0 or 1. With Panel_Main, Panel_SkinShop and Panel_Guide open, the
    // count is 3 - 0 - 1 = 2, so the main screen is included.
    count = static_cast<int>(_openedUiDictionary.size()) - IsWindowOpen(Panel_FlyItem) - IsWindowOpen(Panel_Guide);
    return IsWindowOpen(Panel_Main);
}

Ref<BaseUi> UIServices::ExpectIn(const Windows& windows, UiEnum className) {
    if (!windows.contains(className)) LogError("GetOpenedWindow window {} not opened", className);
    return windows.ValueOr(className, nullptr);
}

void UIServices::OpenGoldReward(RewardState state, bool victory, std::vector<PropItemMeg> items, Action acClose,
                                UiLayer uiLayer) {
    if (state == RewardState::SuperReward) {
        Port<Publisher>::Get().Track("OpenSupperReward");
        if (PlayerDataServices::Instance().CheckNewPlayer()) Port<Publisher>::Get().Track("OpenSupperReward_NewPlayer");
    }
    const WindowPlacement& place = WindowPlacement::Of(Panel_GoldReward);
    OpenWindow(Panel_GoldReward, uiLayer, place.Package, place.IsModal, place.Animation,
               {state, victory, std::move(items), std::move(acClose)});
}

void UIServices::OpenPropMeg(const Pellory::PropConfig& config, PropMegState state) {
    // Only the address of config is passed, so it must outlive the window's use of it.
    Open(Panel_PropMeg, {&config, state});
}

void UIServices::OpenHandBook(int index, bool isGuidance) {
    Open(Panel_HandBook, {index, isGuidance});
}

void UIServices::ShowToast(const std::string& str, bool isWin) {
    if (isWin) {
        Open(Panel_WinMeg, {str});
        return;
    }
    Container& toast = CreateRepeatGCom(UiPackageEnum::Public, "Com_TextTip");
    toast.Get<Label>("Text_Toast").SetText(str);
    toast.SetSortingOrder(static_cast<int>(UiLayer::High));
    Stage::Main().Add(toast);
    toast.Centre();
    // The toast returns to the pool when its transition ends and must not be used through this
    // reference after that.
    toast.TransitionAt(0).Play([this, &toast] { RecycleRepeatGCom(toast); });
}

void UIServices::PlayMainTransition(bool isShow) {
    auto* screen = TryGetOpeningWindow<SlidingScreen>(Panel_Main);
    if (!isShow) {
        if (screen) screen->PlayTransition(false, nullptr);
        return;
    }
    const auto release = [] { Port<TutorialHold>::Get().SetGuideState(false); };
    Port<TutorialHold>::Get().SetGuideState(true);
    // The hold set above is released at the transition's end, or here when there is no screen or
    // it declines to play; otherwise the tutorial would stay held.
    if (!screen || !screen->PlayTransition(true, release)) release();
}

void UIServices::ShowMask(Widget& target, MaskType maskType, float useTime) {
    if (BaseUi* overlay = Open(Panel_Guide)) overlay->As<Spotlight>().ShowMask(target, useTime, maskType, nullptr);
}

void UIServices::SetTouchable(bool touchable) {
    Stage::Main().SetTouchable(touchable);
}

void UIServices::BlockTouchesFor(float seconds) {
    SetTouchable(false);
    Instance()._touchBlock = Pellory::TimerService::Instance().Decrease(seconds, [] { SetTouchable(true); });
}

void UIServices::EndTouchBlock() {
    // The pending clock is stopped too, as it could otherwise lift a later block early.
    if (const auto block = std::exchange(Instance()._touchBlock, nullptr)) block->SetTerminate(true);
    SetTouchable(true);
}

void UIServices::PlayNormalBtnSound() {
    AudioServices::Instance().Play2DSound(SoundId::kClick);
}

void UIServices::UISetAdState(Controller& ctr, const std::string& adName) {
    // True selects page 1, false page 0.
    ctr.SetPage(Port<Publisher>::Get().IsHaveAd(adName));
}

void UIServices::AddPackage(UiPackageEnum uiPackageEnum) {
    Shared<Packages>().Add(std::string(EnumName(uiPackageEnum)));
}

Container& UIServices::CreateRepeatGCom(UiPackageEnum packageName, const std::string& comName) {
    return _gObjectPool.Take(fmt::format("ui://{0}/{1}", packageName, comName));
}

void UIServices::CallAction(std::string_view actName) {
    ForEachOpened([actName](BaseUi& window) { window.CallAction(actName); });
}

void UIServices::SetAllText() {
    ForEachOpened([](BaseUi& window) {
        window.SetText();
        window.AutoSetText();
    });
}

void UIServices::ForEachOpened(const std::function<void(BaseUi&)>& visit) {
    for (const UiEnum className : OpenedWindows()) {
        // Looked up again for each id, since an earlier visit may have closed the window.
        if (BaseUi* window = TryGetOpeningWindow(className)) visit(*window);
    }
}
