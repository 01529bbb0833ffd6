/*
 * Shows the consent text and records the player's acceptance. GetAllComponent fits the paragraphs
 * to the channel, and AddEvent sends taps on links to PrivacyPage.
 */
#include "meta/settings/UIPrivacyController.h"

#include "data/PlayerDataServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/List.h"
#include "meta/settings/PrivacyPage.h"
#include "services/device/SDKConfig.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr int kTitleText = 100118;
constexpr int kAcceptText = 100235;
constexpr int kMustAcceptText = 100236;

}  // namespace

void UIPrivacyController::GetAllComponent() {
    // Used as a page number: 0 without a channel, 1 with any other value.
    const bool hasChannel = static_cast<int>(SDKConfig::Instance().SdkConfigData.CurChannel) != 0;
    for (const int paragraph : {0, 1}) {
        Get<List>("List_Context").Item(paragraph).GetController("channel").SetPage(hasChannel);
    }
}

void UIPrivacyController::SetText() {
    Write("Text_Title", kTitleText);
    Write("Btn_Comfirm", kAcceptText);
}

void UIPrivacyController::AddEvent() {
    OnTap("Btn_Comfirm", &UIPrivacyController::Accept);
    // Closing is refused with a toast, so the panel stays until Accept.
    OnTap("Btn_Close", [] { UIServices::Instance().ShowToast(Localised(kMustAcceptText)); });
    Listen(Get<List>("List_Context").Item(0).Child(0).As<Label>().LinkTapped, &PrivacyPage::OpenLink);
}

void UIPrivacyController::Accept() {
    // The consent is stored before the panel goes.
    PlayerDataServices::Instance().IsClearPrivacy.SetValue(1);
    ClosePanel();
}
