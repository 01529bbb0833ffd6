#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameEnums.h"
#include "engine/widgets/Window.h"
#include "framework/events/EventServices.h"
#include "ui/UiEnums.h"

namespace engine {
class Graph;
class RunningRoutine;
}  // namespace engine

namespace BaseClass {

/// What an opener hands to a window's `SetValues`.
using WindowValues = std::vector<std::any>;

/// The base of every window. One opening runs `SetValues` and `OpenPanel`, and within that: the first time only
/// `GetAllComponent` and `AddGuide`; the show animation, at whose end `AddEvent` and `ACOnShown`; then `SetText`.
///
/// A window states each handler once, and closing undoes them all:
///
///     void UIPauseController::AddEvent() {
///         OnTap("Btn_Close", &UIPauseController::ClosePanel);
///         OnClick("Btn_Reset", &UIPauseController::Restart);
///     }
class BaseUi : public engine::Window {
public:
    virtual void SetValues(const WindowValues& /*values*/) {}
    virtual void OpenPanel();
    virtual void ClosePanel();
    virtual void SetText() {}
    /// Frames the control that a tutorial's step asks for; see `ListenToGuide`.
    virtual void DoGuide(GuideType /*guideType*/, int /*step*/) {}
    /// Opens another window and links the two through `children` and `parent`.
    virtual void TurnToOpenPanel(::UiEnum className, UiLayer layer, UiPackageEnum packageName, bool isModal,
                                 WindowAnimationType windowAnimationType, const WindowValues& values = {});

    /// Gives every text that names a text id its wording in the player's language.
    void AutoSetText();
    /// Runs one of the window's operations without arguments by its name; throws for any other name.
    void CallAction(std::string_view funcName);
    /// Whether only the main screen is left; with `useOnBack` the return queue then takes its turn.
    static bool IsOnlyMain(bool useOnBack);
    /// Showing, and not on its way out.
    bool IsOpen() const { return IsShowing() && !_isClosing; }

    ::UiEnum UiEnum{};
    WindowAnimationType AnimationType = WindowAnimationType::None;
    bool IsInUiTransition = false;
    bool IsMustSelfClose = false;  ///< Closing all windows leaves this one open.
    bool IsPopupWindow = false;
    engine::Ref<BaseUi> parent;
    engine::Ref<BaseUi> children;
    engine::Ref<engine::Graph> AdaptivePanel;
    engine::Event<> ACOnShown;
    engine::Event<> ACOnHide;

protected:
    virtual void GetAllComponent() {}
    virtual void AddGuide() {}
    virtual void AddGameTest() {}
    virtual void AddEvent() {}
    /// Only for what `AddEvent` did without the helpers below.
    virtual void DelEvent() {}
    virtual void HideAction() { ACOnHide(); }

    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;
    void DoHideAnimation() override;
    void OnHide() override;

    /// Until the window closes, a tap on that child runs a member function or a lambda.
    template <class Operation>
    void OnTap(std::string_view child, Operation operation) {
        Listen(Get(child).Tapped, operation);
    }
    /// The same, after the click sound.
    template <class Operation>
    void OnClick(std::string_view child, Operation operation) {
        OnTap(child, &PlayClick);
        OnTap(child, operation);
    }
    /// Until the window closes, listens to an event that outlives it.
    template <class... Args, class Operation>
    void Listen(engine::Event<Args...>& event, Operation operation) {
        const auto handler = Bind<Args...>(operation);
        event.Add(handler);
        OnClose([&event, handler] { event.Remove(handler); });
    }
    /// Until the window closes, listens to a code of the event bus.
    template <class Self, class Result, class... Args>
    void Listen(CustomEvent::CustomEventType code, Result (Self::*member)(Args...)) {
        Self* self = static_cast<Self*>(this);
        EventServices::AddListener(code, self, member);
        OnClose([=] { EventServices::RemoveListener(code, self, member); });
    }
    void ListenToGuide() { Listen(CustomEvent::CustomEventType::DoGuide, &BaseUi::DoGuide); }
    /// Until the window closes, runs on every heartbeat.
    template <class Operation>
    void EverySecond(Operation operation) {
        Listen(Heartbeat(), operation);
    }
    /// Runs `action` after so many seconds, unless the window closes first.
    void After(float seconds, engine::Action action);
    void OnClose(engine::Action undo) { _undo.push_back(std::move(undo)); }
    /// A handler that tries `hook` until it first answers true: how a window reports a tutorial's step.
    static engine::Handler<> UntilAccepted(std::function<bool()> hook);

    /// Sets the text of a label, or the title of a button or other component.
    void Write(std::string_view child, std::string text) const;
    void Write(std::string_view child, int textId) const;
    void ShowChild(std::string_view child, bool visible) const { Get(child).SetVisible(visible); }
    void SetPage(std::string_view controller, int page) const { GetController(controller).SetPage(page); }
    static void PlayClick();

    bool _isNoLanguageText = false;

private:
    using engine::Window::OnTap;

    template <class... Args, class Self, class Member>
    engine::Handler<Args...> Bind(Member Self::*member) {
        return {static_cast<Self*>(this), member};
    }
    template <class... Args, class Function>
    engine::Handler<Args...> Bind(Function function) {
        return function;
    }
    static engine::Event<>& Heartbeat();

    void OpenAnimation();
    void HideAnimation();
    void StopAnimation();
    void ScaleTo(float scale, float seconds, engine::Action onComplete);

    std::vector<engine::Action> _undo;
    engine::Ref<engine::RunningRoutine> _showDelay;
    bool _isClosing = false;
};

}  // namespace BaseClass
