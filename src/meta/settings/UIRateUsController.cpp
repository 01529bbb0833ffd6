/*
 * Wires three buttons to the rating page, the feedback form and a postponement, borrowing the
 * first and last from UIEvaluateController.
 */
#include "meta/settings/UIRateUsController.h"

#include "meta/settings/UIEvaluateController.h"
#include "ui/UIServices.h"

void UIRateUsController::SetText() {
    constexpr int kRateText = 100218, kProblemText = 100219, kLaterText = 100220;
    Write("Btn_RateUS", kRateText);
    Write("Btn_Exception", kProblemText);
    Write("Btn_XCYD", kLaterText);
}

void UIRateUsController::AddEvent() {
    OnTap("Btn_RateUS", &UIEvaluateController::OpenStorePage);
    OnTap("Btn_Exception", [] { UIServices::Instance().Open(UiEnum::Panel_Crash); });
    // Buttons get a further handler here, which relies on OnTap adding to the earlier ones.
    for (const char* answer : {"Btn_RateUS", "Btn_Exception", "Btn_XCYD"})
        OnTap(answer, &UIRateUsController::ClosePanel);
    OnTap("Btn_XCYD", &UIEvaluateController::ReportAnswer);
}
