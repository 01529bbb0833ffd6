#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/PropItemMeg.h"
#include "engine/core/OrderedMap.h"
#include "engine/widgets/WidgetPool.h"
#include "framework/Singleton.h"
#include "ui/BaseUi.h"

namespace Pellory {
class Clock;
}

/// The window manager: it makes each window once, keeps it for the run, and knows which ones are open.
class UIServices : public Singleton<UIServices> {
public:
    using BaseUi = BaseClass::BaseUi;
    using WindowValues = BaseClass::WindowValues;

    /// The room that adaptive panels give up on a tall screen.
    static constexpr int FullScreenMove = 44;

    UIServices();

    /// Opens a window where `WindowPlacement` puts it.
    BaseUi* Open(UiEnum className, const WindowValues& values = {});
    /// A window that is already open is answered unchanged; one without a class is logged and answered with null.
    BaseUi* OpenWindow(UiEnum className, UiLayer layer, UiPackageEnum packageName, bool isModal,
                       BaseClass::WindowAnimationType windowAnimationType, const WindowValues& values = {});
    /// Does nothing to a window that is not open.
    void CloseWindow(UiEnum className);
    void CloseAllWindow();
    /// Closes every window but the main screen.
    void BackToMainMenu();
    /// Called by a window that has hidden.
    void OnWindowClose(UiEnum className);

    /// The same as `OpenWindow`, but popups show one at a time, the latest first, and never count as open.
    void PopupWindow(UiEnum className, UiLayer layer, UiPackageEnum packageName, bool isModal,
                     BaseClass::WindowAnimationType windowAnimationType, const WindowValues& values = {});
    void ShowPopupWindow();
    void OnClosePopupWindow();

    /// True from its opening to the end of its hide animation.
    bool IsWindowOpen(UiEnum className) const { return _openedUiDictionary.contains(className); }
    std::vector<UiEnum> OpenedWindows() const { return _openedUiDictionary.Keys(); }
    /// The main screen is open, and none of the windows that the return queue waits for.
    bool IsOnlyMain() const;
    /// Whether the main screen is open. `count` is the number of open windows that are more than an overlay.
    bool GetOtherWindowOpen(int& count) const;
    static bool IsFullPanel(UiEnum /*uiEnum*/) { return true; }

    /// The open window, or null. All four look-ups throw when the window is not a `T`.
    template <class T = BaseUi>
    T* TryGetOpeningWindow(UiEnum className) const {
        return Cast<T>(_openedUiDictionary.ValueOr(className, nullptr));
    }
    /// The same, with an error logged when it is not open.
    template <class T = BaseUi>
    T* GetOpeningWindow(UiEnum className) const {
        return Cast<T>(ExpectIn(_openedUiDictionary, className));
    }
    /// A window that has ever been opened; otherwise null, with an error or with a warning.
    template <class T = BaseUi>
    T* GetOpenedWindow(UiEnum className) const {
        return Cast<T>(ExpectIn(_uiDictionary, className));
    }
    template <class T = BaseUi>
    T* GetWindow(UiEnum className) const {
        if (!_uiDictionary.contains(className)) engine::LogWarning("GetWindow window {} not created", className);
        return Cast<T>(_uiDictionary.ValueOr(className, nullptr));
    }
    /// The window, made now if need be; null when it has no class.
    BaseUi* GetBaseUi(UiEnum className, UiPackageEnum packageName);

    /// The window gets the values in this order and with these types.
    void OpenGoldReward(RewardState state, bool victory, std::vector<PropItemMeg> items, engine::Action acClose = {},
                        UiLayer uiLayer = UiLayer::Low);
    /// The window gets a `const PropConfig*` and the state.
    void OpenPropMeg(const Pellory::PropConfig& config, PropMegState state);
    void OpenHandBook(int index, bool isGuidance);
    /// A line that fades by itself or, with `isWin`, a message box.
    void ShowToast(const std::string& str, bool isWin = false);
    void OpenLoadMask() { Open(UiEnum::Panel_LoadingMask); }
    void CloseLoadMask() { CloseWindow(UiEnum::Panel_LoadingMask); }
    /// Slides the main screen's controls in or out. The tutorial waits while they slide in.
    void PlayMainTransition(bool isShow);
    void ShowMask(engine::Widget& target, MaskType maskType, float useTime);

    /// Switches every touch on or off.
    static void SetTouchable(bool touchable);
    static void BlockTouchesFor(float seconds);
    /// Ends the latest block before its time.
    static void EndTouchBlock();
    static void PlayNormalBtnSound();
    /// Page 1 when an advert of that scene is ready, else page 0.
    static void UISetAdState(engine::Controller& ctr, const std::string& adName);

    static void AddPackage(UiPackageEnum uiPackageEnum);
    engine::Container& CreateRepeatGCom(UiPackageEnum packageName, const std::string& comName);
    void RecycleRepeatGCom(engine::Container& gObject) { _gObjectPool.Return(gObject); }

    /// On every open window.
    void CallAction(std::string_view actName);
    void SetAllText();

    /// Nothing in this channel needs these.
    void PreloadUi() {}
    void OpenHideMask() {}
    void CloseHideMask() {}
    void ShowBuyGoldPanel() {}

    /// The screen is more than twice as tall as wide.
    const bool IsFullScreen;
    const int UiMoveDis;

private:
    using Windows = engine::OrderedMap<UiEnum, engine::Ref<BaseUi>>;

    template <class T>
    static T* Cast(const engine::Ref<BaseUi>& window) {
        return window ? &window->As<T>() : nullptr;
    }
    static engine::Ref<BaseUi> ExpectIn(const Windows& windows, UiEnum className);
    static void Prepare(BaseUi& window, UiLayer layer, bool isModal, BaseClass::WindowAnimationType animation,
                        const WindowValues& values);
    void ForEachOpened(const std::function<void(BaseUi&)>& visit);

    Windows _uiDictionary;
    Windows _openedUiDictionary;
    std::vector<engine::Ref<BaseUi>> _waitOpenUiStack;
    engine::Ref<BaseUi> _openedPopupUi;
    engine::WidgetPool _gObjectPool;
    std::shared_ptr<Pellory::Clock> _touchBlock;
};
