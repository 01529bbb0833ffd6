/*
 * Runs a window from opening to hidden. OpenPanel shows it and fills in its texts; the entrance,
 * either the window's own transition or one chosen by AnimationType, leads to OnShown, where
 * handlers are registered. The helpers that register them also store an undo action through
 * OnClose. ClosePanel runs these actions and starts the exit, which ends in OnHide, where the look
 * is reset for the next opening and UIServices is told.
 */
#include "ui/BaseUi.h"

#include <map>

#include "engine/tween/Tween.h"
#include "engine/widgets/Graph.h"
#include "engine/widgets/Label.h"
#include "framework/Port.h"
#include "framework/timers/CoroutineHelper.h"
#include "framework/timers/CoroutineMonoHelper.h"
#include "framework/timers/TimerService.h"
#include "ui/IBackMain.h"
#include "ui/UIServices.h"
#include "ui/ports/ReturnQueuePass.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace BaseClass {
namespace {

constexpr std::string_view kOwnTransition = "UiInTrans";
constexpr float kSmallScale = 0.8f;

// The tween belongs to the widget through Target, which is how StopAnimation finds it.
Tween& Fade(Widget& widget, float from, float to, float seconds) {
    widget.SetAlpha(from);
    return Tween::Start(seconds, [=, &widget](float t) { widget.SetAlpha(std::lerp(from, to, t)); }).Target(widget);
}

}  // namespace

void BaseUi::OpenPanel() {
    _isClosing = false;
    Show();
    AutoSetText();
    SetText();
}

void BaseUi::ClosePanel() {
    // A second call during the exit animation does nothing; OpenPanel clears the flag again.
    if (std::exchange(_isClosing, true)) return;
    DelEvent();
    // The list is moved out first, so an undo action that touches _undo cannot disturb the loop.
    // Handlers go before the exit begins, so taps during the animation no longer reach them.
    for (const Action& undo : std::exchange(_undo, {})) undo();
    Hide();
}

void BaseUi::TurnToOpenPanel(::UiEnum className, UiLayer layer, UiPackageEnum packageName, bool isModal,
                             WindowAnimationType windowAnimationType, const WindowValues& values) {
    children = UIServices::Instance().OpenWindow(className, layer, packageName, isModal, windowAnimationType, values);
    if (children) children->parent = this;
}

void BaseUi::AutoSetText() {
    if (!_isNoLanguageText) Content().FillTexts([](int id) { return LanguageHelper::GetLanguage(id); });
}

void BaseUi::CallAction(std::string_view funcName) {
    // A pointer to a virtual member still dispatches, so "SetText" reaches the window's own
    // override.
    const std::map<std::string_view, void (BaseUi::*)()> operations{
        {"OpenPanel", &BaseUi::OpenPanel},     {"ClosePanel", &BaseUi::ClosePanel},   {"SetText", &BaseUi::SetText},
        {"AutoSetText", &BaseUi::AutoSetText}, {"AddGameTest", &BaseUi::AddGameTest},
    };
    if (!operations.contains(funcName)) Fail("{} has no action {}", UiEnum, funcName);
    (this->*operations.at(funcName))();
}

bool BaseUi::IsOnlyMain(bool useOnBack) {
    const bool isOnlyMain = UIServices::Instance().IsOnlyMain();
    if (isOnlyMain && useOnBack) Port<ReturnQueuePass>::Get().OnBackMain();
    return isOnlyMain;
}

void BaseUi::OnInit() {
    ACOnShown.Clear();
    AdaptivePanel = Find<Graph>("AdaptivePanel");
    if (AdaptivePanel) {
        const auto room = static_cast<float>(UIServices::Instance().UiMoveDis);
        const float top = AdaptivePanel->Position().y;
        // With 80 units of room, a panel 750 high at y 0 becomes 670 high at y 40; with no room
        // nothing changes.
        AdaptivePanel->SetHeight(AdaptivePanel->Height() - room);
        AdaptivePanel->SetY(top + room / 2);
    }
    GetAllComponent();
    AddGuide();
}

void BaseUi::DoShowAnimation() {
    IsInUiTransition = true;
    if (Transition* transition = FindTransition(kOwnTransition)) {
        transition->Play([this] { OnShown(); });
    } else {
        OpenAnimation();
    }
}

void BaseUi::OpenAnimation() {
    constexpr float kFaint = 0.2f, kFadeSeconds = 0.1f, kGrowSeconds = 0.2f, kDelaySeconds = 0.1f;
    const auto shown = [this] { OnShown(); };
    switch (AnimationType) {
        case WindowAnimationType::None: return shown();
        case WindowAnimationType::Scale:
            // Growing takes longer than fading, 0.2 against 0.1 seconds, so the end of the growth
            // is what reports the window as shown.
            SetScale(kSmallScale);
            Fade(Content(), kFaint, 1, kFadeSeconds).IgnoreTimeScale();
            return ScaleTo(1, kGrowSeconds, shown);
        case WindowAnimationType::Dealy:
            _showDelay = CoroutineHelper::DelayToDo(CoroutineMonoHelper::Instance(), kDelaySeconds, shown);
            return;
    }
}

void BaseUi::OnShown() {
    // Handlers come first, so that whoever listens to ACOnShown finds the window ready for input.
    AddEvent();
    IsInUiTransition = false;
    ACOnShown();
}

void BaseUi::DoHideAnimation() {
    // A window that is closed while it still comes in must never count as shown.
    StopAnimation();
    IsInUiTransition = true;
    SetModal(true);
    if (Transition* transition = FindTransition(kOwnTransition)) {
        transition->PlayReverse([this] { HideImmediately(); });
    } else {
        HideAnimation();
    }
}

void BaseUi::HideAnimation() {
    if (AnimationType != WindowAnimationType::Scale) return HideImmediately();
    constexpr float kFadeSeconds = 0.3f, kSwollenScale = 1.1f, kScaleSeconds = 0.1f;
    // Starts at the present alpha, as a window closed early may be only partly faded in. Swelling
    // to 1.1 and shrinking to 0.8 take 0.2 seconds together, so at normal speed the window hides
    // before this 0.3 second fade is through, and OnHide cancels the rest.
    Fade(Content(), Content().Alpha(), 0, kFadeSeconds);
    ScaleTo(kSwollenScale, kScaleSeconds,
            [this] { ScaleTo(kSmallScale, kScaleSeconds, [this] { HideImmediately(); }); });
}

void BaseUi::ScaleTo(float scale, float seconds, Action onComplete) {
    Tween::Start(seconds, [this, from = Scale().x, scale](float t) { SetScale(std::lerp(from, scale, t)); })
        .Target(*this)
        .WithEase(Ease::QuadOut)
        .IgnoreTimeScale()
        .OnComplete(std::move(onComplete));
}

void BaseUi::StopAnimation() {
    // Scaling targets the window and fading targets its content, so both must be cancelled.
    Tween::Cancel(*this);
    Tween::Cancel(Content());
    if (_showDelay) _showDelay->Stop();
}

void BaseUi::OnHide() {
    StopAnimation();
    if (Transition* transition = FindTransition(kOwnTransition)) transition->Stop();
    // UIServices keeps windows and opens them again, so whatever an animation left behind is reset
    // here.
    SetScale(1);
    Content().SetAlpha(1);
    IsInUiTransition = false;
    SetModal(false);
    // UIServices hears of the closing before OnBackMain runs; otherwise IsOnlyMain could still
    // count this window as open.
    if (IsPopupWindow) {
        UIServices::Instance().OnClosePopupWindow();
    } else {
        UIServices::Instance().OnWindowClose(UiEnum);
    }
    HideAction();
    if (auto* backMain = dynamic_cast<IBackMain*>(this)) backMain->OnBackMain();
}

void BaseUi::After(float seconds, Action action) {
    const auto clock = TimerService::Instance().Decrease(seconds, std::move(action));
    // Without this the clock could run the action on a window that has closed.
    OnClose([clock] { clock->SetTerminate(true); });
}

Handler<> BaseUi::UntilAccepted(std::function<bool()> hook) {
    return [hook = std::move(hook), isAccepted = false]() mutable { isAccepted = isAccepted || hook(); };
}

void BaseUi::Write(std::string_view child, std::string text) const {
    if (Label* label = Find<Label>(child)) return label->SetText(std::move(text));
    Get<Container>(child).SetTitle(std::move(text));
}

void BaseUi::Write(std::string_view child, int textId) const {
    Write(child, LanguageHelper::GetLanguage(textId));
}

void BaseUi::PlayClick() {
    UIServices::PlayNormalBtnSound();
}

Event<>& BaseUi::Heartbeat() {
    return TimerService::Instance().OneSecondIncrease;
}

}  // namespace BaseClass
