/*
 * Shows a text field with two buttons: cancelling just closes the form, confirming shows a
 * thank-you toast first.
 */
#include "meta/settings/UICrashController.h"

#include "engine/widgets/List.h"
#include "engine/widgets/TextInput.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using Pellory::Localised;

namespace {

constexpr int kCancelText = 100112;
constexpr int kPromptText = 100221;
constexpr int kConfirmText = 100222;
constexpr int kThanksText = 100224;

}  // namespace

void UICrashController::SetText() {
    TextInput& input = Get<List>("List_Input").Item(0).Get<TextInput>("input");
    // Emptied along with the writing of the labels, so that the prompt is not hidden by text from
    // an earlier use.
    input.SetText("");
    input.SetPrompt(Localised(kPromptText));
    Write("Btn_Cancel", kCancelText);
    Write("Btn_Confirm", kConfirmText);
}

void UICrashController::AddEvent() {
    OnTap("Btn_Cancel", &UICrashController::ClosePanel);
    OnTap("Btn_Confirm", &UICrashController::Confirm);
}

void UICrashController::Confirm() {
    UIServices::Instance().ShowToast(Localised(kThanksText));
    ClosePanel();
}
