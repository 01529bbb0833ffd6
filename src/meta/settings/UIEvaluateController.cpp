/*
 * Shows a row of stars and sends the player on by the number chosen. The caller opens the panel
 * and then fills it through SetEvaluateData; taps on stars only move index, and Confirm reads it
 * to pick the next page. Closing drops both callbacks and reports the answer to the tutorial.
 */
#include "meta/settings/UIEvaluateController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/List.h"
#include "meta/tutorial/GuideService.h"
#include "services/device/SdkTool.h"
#include "ui/UIServices.h"

using namespace engine;

UIEvaluateController& UIEvaluateController::Open() {
    return UIServices::Instance().Open(UiEnum::Panel_Evaluate)->As<UIEvaluateController>();
}

void UIEvaluateController::OpenStorePage() {
    UIServices::BlockTouchesFor(1);
    SdkTool::OpenRate();
}

void UIEvaluateController::ReportAnswer() {
    constexpr unsigned kAnswered = 1;
    GuideService::Instance().DoStepGuide(GuideType::Evaluate, {kAnswered});
}

void UIEvaluateController::SetEvaluateData(Action confirm, const std::string& title, const std::string& text,
                                           const std::string& buttonTitle) {
    // The two-button form does the shared work and sets page 1, so the page for a single button
    // has to be chosen after it.
    SetEvaluateData(std::move(confirm), Action(), title, text);
    SetPage("BtnType", 0);
    Write("Btn_Goto", buttonTitle);
}

void UIEvaluateController::SetEvaluateData(Action confirm, Action cancel, const std::string& title,
                                           const std::string& text) {
    constexpr int kConfirmText = 100111, kCancelText = 100112;
    _confirm = std::move(confirm);
    _cancel = std::move(cancel);
    SetPage("BtnType", 1);
    Write("TextTitle", title);
    Write("TextContent", text);
    Write("Btn_Confirm", kConfirmText);
    Write("Btn_Cancel", kCancelText);
}

void UIEvaluateController::AddEvent() {
    for (const char* confirm : {"Btn_Goto", "Btn_Confirm"}) OnClick(confirm, &UIEvaluateController::Confirm);
    OnClick("Btn_Cancel", &UIEvaluateController::Cancel);
    Listen(Get<List>("List_Stars").ItemTapped, [this](int star, Container&) { Choose(star); });
}

void UIEvaluateController::OpenPanel() {
    BaseUi::OpenPanel();
    // Each opening starts with no star lit, whatever was chosen last time.
    Choose(kNoStar);
}

void UIEvaluateController::ClosePanel() {
    PlayClick();
    // Dropped so that neither callback can run after the panel has closed.
    _confirm = _cancel = nullptr;
    BaseUi::ClosePanel();
    ReportAnswer();
}

void UIEvaluateController::Choose(int star) {
    index = star;
    const List& stars = Get<List>("List_Stars");
    // Lights the chosen star and those before it: index 2 lights three stars, and kNoStar, being
    // -1, lights none.
    for (int each = 0; each < stars.ItemCount(); ++each) stars.Item<Button>(each).SetSelected(each <= index);
}

void UIEvaluateController::Confirm() {
    // Stars count from 0, so 3 is the fourth.
    constexpr int kFourthStar = 3;
    // Has to run before ClosePanel, which clears the callback.
    InvokeOnce(_confirm);
    if (index >= kFourthStar) {
        OpenStorePage();
    } else {
        UIServices::Instance().Open(UiEnum::Panel_Crash);
    }
    ReportAnswer();
    ClosePanel();
}

void UIEvaluateController::Cancel() {
    InvokeOnce(_cancel);
    ClosePanel();
}
