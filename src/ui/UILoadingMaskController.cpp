/*
 * Plays the main screen's transition back in once the mask is hidden.
 */
#include "ui/UILoadingMaskController.h"

#include "ui/UIServices.h"

void UILoadingMaskController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}
