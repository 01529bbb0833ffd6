/*
 * Shows seven day buttons and lets the player tap the one that is due. Rewards and button states
 * are filled separately: the rewards when the components are gathered and again when the data asks
 * for it, the states at each opening. Both read the player's data afresh, and `IsClaimable`
 * decides for the look of a button as well as for the tap on it.
 */
#include "meta/signin/UISignInController.h"

#include "battle/props/PropServices.h"
#include "config/tables/SignInConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

bool IsClaimable(int day) {
    const PlayerDataServices& player = PlayerDataServices::Instance();
    return player.SignInData.Value().CanSign == 1 && day == player.CurSignInRate;
}

}  // namespace

// Days 1 to 6 are items 0 to 5 of the list; day 7 is a button of its own outside it.
Container& UISignInController::DayButton(int day) const {
    return day == _lastDay ? Get<Container>("Btn_LastSignin") : Get<List>("List_Signins").Item(day - 1);
}

void UISignInController::GetAllComponent() {
    RefreshSignInUI();
}

void UISignInController::AddEvent() {
    OnClick("Btn_Close", &UISignInController::ClosePanel);
    // The day is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    for (int day = 1; day <= _lastDay; ++day) Listen(DayButton(day).Tapped, [this, day] { Claim(day); });
    ListenToGuide();
}

void UISignInController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    RefreshUIState();
    if (PlayerDataServices::Instance().RefreshSignIn) RefreshSignInUI();
}

void UISignInController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

void UISignInController::RefreshSignInUI() {
    const auto& week = PlayerDataServices::Instance().SignInConfigs;
    for (int day = 1; day < _lastDay; ++day) {
        DayButton(day).Get<Container>("Btn_Item").SetTitle(StringHelper::SetNumToKMB(week.at(day - 1)->Gold));
    }

    const SignInConfig& last = *week.back();
    Write("Btn_LastSignin/Btn_Item1", StringHelper::SetNumToKMB(last.Gold));
    Container& prop = Get<Container>("Btn_LastSignin/Btn_Item2");
    // `Item` holds a prop id and then its amount. With fewer than two entries the second reward is
    // hidden, and the return below keeps the indexing from running past the end.
    prop.SetVisible(last.Item.size() >= 2);
    if (!prop.IsVisible()) return;
    prop.SetIcon(GlyphHelper::GetPropIcon(last.Item[0]));
    prop.SetTitle(fmt::format("x{}", last.Item[1]));
}

void UISignInController::RefreshUIState() {
    constexpr int kFirstDayText = 100127;
    for (int day = 1; day <= _lastDay; ++day) {
        // With `CurSignInRate` at 3, days 1 and 2 are disabled and ticked, and day 3 shows page 1
        // if `CanSign` is 1. Days 4 to 7 stay enabled on page 0, so `Claim` has to turn their taps
        // away itself.
        const bool isClaimed = day < PlayerDataServices::Instance().CurSignInRate;
        Container& button = DayButton(day);
        // The seven titles have consecutive text ids, from 100127 for day 1 to 100133 for day 7.
        button.SetTitle(Localised(kFirstDayText + day - 1));
        button.SetEnabled(!isClaimed);
        button.GetController("State").SetPage(IsClaimable(day));
        // Beside the button, so that it does not turn grey with it.
        ShowChild(fmt::format("Image_Tick{}", day), isClaimed);
    }
}

void UISignInController::Claim(int day) {
    if (!IsClaimable(day)) return;
    const SignInConfig& today = PlayerDataServices::Instance().GetCurSignInConfig();
    const ItemAmounts reward = SignInConfigCategory::Instance().GetMainAward(today);
    UIServices::Instance().OpenGoldReward(RewardState::SignIn, false, PropServices::GetItems(reward));
    ClosePanel();
    PlayClick();
}

void UISignInController::AddGuide() {
    constexpr unsigned kShown = 2, kReadyToClaim = 3;
    if (!GuideService::Instance().IsHaveGuide(GuideType::SignIn)) return;
    // Answers false as long as the guide refuses step 2; step 3 is sent only after step 2 was
    // taken.
    ACOnShown.Add(UntilAccepted([] {
        if (!GuideService::Instance().DoStepGuide(GuideType::SignIn, {kShown})) return false;
        GuideService::Instance().DoStepGuide(GuideType::SignIn, {kReadyToClaim});
        return true;
    }));
}

void UISignInController::DoGuide(GuideType guideType, int step) {
    constexpr int kClaimStep = 2;
    if (guideType == GuideType::SignIn && step == kClaimStep)
        GuideService::Instance().ShowMask(DayButton(1), MaskType::Box);
}
