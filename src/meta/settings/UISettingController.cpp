/*
 * Connects the settings window to the services behind its buttons. GetAllComponent binds the
 * switches and picks the platform's page, SetText writes labels that depend on the area, and
 * OpenPanel refreshes what may have changed since the last opening. The main screen's transition
 * is played one way on opening and back in OnHide.
 */
#include "meta/settings/UISettingController.h"

#include "battle/levels/LevelServices.h"
#include "data/PlayerDataServices.h"
#include "framework/Port.h"
#include "meta/ports/SocialLogin.h"
#include "meta/settings/PrivacyPage.h"
#include "meta/settings/UIEvaluateController.h"
#include "services/device/SDKConfig.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr int kHandBookText = 100010;
constexpr int kVersionText = 100011;
constexpr int kSyncText = 100104;
constexpr int kUploadText = 100107;
constexpr int kTermsText = 100117;
constexpr int kPrivacyText = 100118;
constexpr int kLogInText = 100120;
constexpr int kLoggedInText = 100123;
constexpr int kRateText = 110029;
constexpr int kRateQuestionText = 110030;

void OpenRating() {
    // No confirm action is needed, as the dialog itself picks the next page by the stars. Giving a
    // button title selects its single-button form.
    UIEvaluateController::Open().SetEvaluateData(nullptr, Localised(kRateText), Localised(kRateQuestionText), "OK!");
}

}  // namespace

void UISettingController::GetAllComponent() {
    constexpr int kAndroidPage = 3;
    _switches.Bind(*this, {"Com_Bgm", "Com_Sound", "Com_Shake", "Com_Shadows"});
    // Android has a page of its own, 3; other platforms share page 0.
    SetPage("pt", SDKConfig::Instance().SdkConfigData.SdkPlatform == SDKPlatform::Android ? kAndroidPage : 0);
}

void UISettingController::AddEvent() {
    OnClick("Btn_Close", &UISettingController::ClosePanel);
    OnClick("Btn_Guide", &UISettingController::OpenHandBook);
    OnTap("Btn_RateUs", &OpenRating);
    // The button is redrawn from the login's callback, as the result is not known when the call
    // returns.
    OnTap("Btn_Connect", [this] { Port<SocialLogin>::Get().LoginToFB([this] { SetConnectState(); }); });
    for (const char* link : {"Btn_ReadMe", "Btn_Policy"}) OnTap(link, [] { PrivacyPage::Open(); });
}

void UISettingController::SetText() {
    Write("Text_Version", Localised(kVersionText, App().Version()));
    Write("Btn_Guide", kHandBookText);
    Write("Btn_RateUs", kRateText);
    Write("Btn_Upload", kUploadText);
    Write("Btn_SyncData", kSyncText);
    // On the mainland the two links to the privacy page get their titles; elsewhere the connect
    // button shows the gold for logging in, shortened by SetNumToKMB.
    if (SDKConfig::Instance().SdkConfigData.AreaInfo == AreaInfo::Mainland) {
        Write("Btn_ReadMe", kTermsText);
        Write("Btn_Policy", kPrivacyText);
    } else {
        Write("Btn_Connect", StringHelper::SetNumToKMB(LevelServices::Instance().GetLoginFBGoldReward()));
    }
}

void UISettingController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    _switches.Refresh();
    // The login is read anew at each opening, since it may have changed elsewhere.
    SetConnectState();
    for (const char* unused : {"Btn_SyncData", "Btn_Upload"}) ShowChild(unused, false);
}

void UISettingController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

void UISettingController::SetConnectState() {
    const bool isLoggedIn = PlayerDataServices::Instance().IsLogined();
    // The flag serves as the page number: 0 for logged out, 1 for logged in.
    SetPage("Btn_Connect/State", isLoggedIn);
    Write("Btn_Connect/Text_ConnectTitle", isLoggedIn ? kLoggedInText : kLogInText);
}

void UISettingController::OpenHandBook() {
    UIServices::Instance().OpenHandBook(0, false);
    ClosePanel();
}
