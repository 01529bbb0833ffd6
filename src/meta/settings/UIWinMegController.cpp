/*
 * Keeps the text it is opened with for SetText, and closes on OK.
 */
#include "meta/settings/UIWinMegController.h"

void UIWinMegController::SetValues(const BaseClass::WindowValues& values) {
    showStr = std::any_cast<std::string>(values.at(0));
}

void UIWinMegController::AddEvent() {
    OnClick("Btn_OK", &UIWinMegController::ClosePanel);
}
