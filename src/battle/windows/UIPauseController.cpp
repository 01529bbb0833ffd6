/*
 * Connects the pause menu's buttons to the battle, the handbook and the main menu; the ways out
 * all go through ClosePanel, which releases the pause.
 */
#include "battle/windows/UIPauseController.h"

#include "battle/ports/GameFlow.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "framework/Port.h"
#include "ui/UIServices.h"

using namespace engine;

void UIPauseController::GetAllComponent() {
    _switches.Bind(*this, {"Btn_Music", "Btn_Sound", "Btn_Shake", "Btn_Shadows"});
    // Soldiers already on the field take up the new shadow setting at once.
    _switches.ShadowsChanged.Add([] { RoleServices::Instance().ChangeAllRoleShadow(); });
}

void UIPauseController::OpenPanel() {
    PausingWindow::OpenPanel();
    // The switches are read again on each opening, as the settings may have changed since the last
    // one.
    _switches.Refresh();
}

void UIPauseController::ClosePanel() {
    // Asked before the base class closes the window; closing one that is not open stays silent.
    if (IsOpen()) PlayClick();
    PausingWindow::ClosePanel();
}

void UIPauseController::SetText() {
    constexpr std::pair<const char*, int> kTexts[] = {
        {"TextTitle", 100051}, {"Btn_Help", 100010},      {"Btn_Reset", 100012},
        {"Btn_Back", 100013},  {"Btn_BestGrade", 100084},
    };
    for (const auto& [child, text] : kTexts) Write(child, text);
}

void UIPauseController::AddEvent() {
    OnTap("Btn_Close", &UIPauseController::ClosePanel);
    OnClick("Btn_Help", [] { UIServices::Instance().OpenHandBook(0, false); });
    OnClick("Btn_Reset", &UIPauseController::Restart);
    OnTap("Btn_Back", &UIPauseController::Leave);
    OnClick("Btn_BestGrade", &UIPauseController::OpenBestGrade);
}

void UIPauseController::Restart() {
    BattleServices::Instance().ResetGame();
    ClosePanel();
}

void UIPauseController::Leave() {
    // Closing first gives up the pause token before the main menu takes over.
    ClosePanel();
    Port<GameFlow>::Get().BackToMainMenu();
}

void UIPauseController::OpenBestGrade() {
    // The advice opens before the menu closes, so the labels stay faded throughout.
    UIServices::Instance().Open(UiEnum::Panel_BestGrade);
    ClosePanel();
}
