/*
 * Drives the loading window: SetLoadingResult sets a target, OnUpdate moves the bar toward it one
 * step a frame, and WaitComplete closes the window once IsWait has been cleared.
 */
#include "game/UILoadingController.h"

#include "battle/camera/CameraController.h"
#include "engine/widgets/Graph.h"
#include "engine/widgets/ImageView.h"

using namespace engine;

void UILoadingController::GetAllComponent() {
    Pro_Loading = Get<ProgressBar>("Pro_Loading");
    alpha = (Pro_Loading->Width() - Pro_Loading->Get("bar").Width()) / 2;
    RefreshImagePos();
}

void UILoadingController::SetValues(const BaseClass::WindowValues& values) {
    _openAction = std::any_cast<Action>(values.at(0));
}

void UILoadingController::OpenPanel() {
    constexpr float kLogoScale = 120;
    BaseUi::OpenPanel();
    Pro_Loading->SetMax(kFull);
    IsWait = true;
    Get<Graph>("Graph_Logo").Wrapper().SetTarget(CameraController::Instance().InitLogo(), kLogoScale);
    // Comes last, so that the action finds the bar's maximum, IsWait and the logo already set.
    InvokeOnce(_openAction);
}

void UILoadingController::ClosePanel() {
    Get<Graph>("Graph_Logo").Wrapper().Clear();
    CameraController::Instance().ResetLogoPos();
    BaseUi::ClosePanel();
}

void UILoadingController::OnUpdate() {
    constexpr double kStepPerFrame = 1.5;
    BaseUi::OnUpdate();
    if (Pro_Loading->Value() >= kFull) {
        IsWait = false;
    } else if (Pro_Loading->Value() < _curNumber) {
        // A step can pass the target by less than 1.5: with a target of 50 the bar goes from 49.5
        // to 51 and rests there.
        Pro_Loading->SetValue(Pro_Loading->Value() + kStepPerFrame);
        RefreshImagePos();
    }
}

void UILoadingController::RefreshImagePos() {
    const auto filled = static_cast<float>(Pro_Loading->Value() / kFull);
    Pro_Loading->Get("Image_Dialog").SetX(filled * Pro_Loading->Get("bar").Width() + alpha);
}

bool UILoadingController::WaitComplete() {
    if (IsWait) return false;
    ClosePanel();
    return true;
}
