/*
 * Presents the prop handed over in SetValues and, on use, closes before applying it. SetValues has
 * to run first, since the texts, the icon and the tap handlers depend on the config and state it
 * stores. Along the way the window reports its steps to the prop lesson.
 */
#include "battle/windows/UIPropMegController.h"

#include "battle/camera/CameraController.h"
#include "battle/ports/Tutorial.h"
#include "battle/props/PropServices.h"
#include "config/tables/PropConfig.h"
#include "engine/widgets/Widgets.h"
#include "framework/Port.h"
#include "ui/helpers/GlyphHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr int kUseText = 100226;
constexpr int kCloseText = 100227;

constexpr unsigned kPropShown = 2;
constexpr unsigned kPropUsed = 3;

}  // namespace

void UIPropMegController::SetValues(const BaseClass::WindowValues& values) {
    // The order and exact types matter: the config pointer, then the state. Any other type makes
    // any_cast throw.
    nowConfig = std::any_cast<const PropConfig*>(values.at(0));
    state = std::any_cast<PropMegState>(values.at(1));
}

void UIPropMegController::OpenPanel() {
    PausingWindow::OpenPanel();
    SetPage("PanelState", static_cast<int>(state));
    Get<Loader>("Icon").SetUrl(GlyphHelper::GetPropIcon(*nowConfig));
    GetTransition("Show").Play();
}

void UIPropMegController::SetText() {
    Write("TextTitle", nowConfig->NameID);
    Write("TextContent", nowConfig->DescribeID);
    Write("Btn_Use", kUseText);
    Write("Btn_Close", kCloseText);
}

void UIPropMegController::AddEvent() {
    // In other states a tap on the background does nothing, so the player has to pick a button.
    if (state == PropMegState::Use) OnTap("PropBG", &UIPropMegController::ClosePanel);
    OnTap("Btn_Use", &UIPropMegController::Use);
    OnTap("Btn_Close", &UIPropMegController::ClosePanel);
    ListenToGuide();
}

void UIPropMegController::AddGuide() {
    if (!Port<Tutorial>::Get().IsHaveGuide(GuideType::UseProp)) return;
    // Reported once the window is shown, and wrapped so that a refused step can be tried again.
    ACOnShown.Add(UntilAccepted([] { return Port<Tutorial>::Get().DoStepGuide(GuideType::UseProp, {kPropShown}); }));
}

void UIPropMegController::DoGuide(GuideType guideType, int step) {
    constexpr int kAsksForUse = 2;
    if (guideType != GuideType::UseProp || step != kAsksForUse) return;
    Port<Tutorial>::Get().ShowMask(Get("Btn_Use"), MaskType::Box);
}

void UIPropMegController::Use() {
    // While the camera is changing the press is ignored and the window stays open for another try.
    if (CameraController::Instance().OnChange) return;
    // Closing first releases this window's pause before the prop takes effect.
    ClosePanel();
    PropServices::Instance().UseProp(nowConfig->Id);
    Port<Tutorial>::Get().DoStepGuide(GuideType::UseProp, {kPropUsed});
}
