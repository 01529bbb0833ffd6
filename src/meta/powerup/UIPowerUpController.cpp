/*
 * Runs the power-up screen: it builds a card for each troop, forwards taps on their buttons, and
 * keeps them in step with the player's gold. RefreshData refills the cards and then picks the
 * recommended one; it runs on opening and whenever OnUpdate sees a different amount of gold. A
 * role passed in through SetValues brings up the finger window over that card's button. The
 * tutorial hears of each showing and hiding until its lesson is over.
 */
#include "meta/powerup/UIPowerUpController.h"

#include "data/PlayerDataServices.h"
#include "engine/widgets/List.h"
#include "meta/tutorial/GuideService.h"
#include "ui/UIServices.h"

using namespace engine;

void UIPowerUpController::GetAllComponent() {
    for (const RoleType troop : EnumValues<RoleType>()) {
        // List item, enum value and position in soldierComs must agree, because OpenPanel looks a
        // card up by its role.
        if (troop != RoleType::N)
            soldierComs.emplace_back(Get<List>("List_Soldiers").Item(static_cast<int>(troop)), troop);
    }
}

void UIPowerUpController::SetValues(const BaseClass::WindowValues& values) {
    if (!values.empty()) _upGradeRole = std::any_cast<RoleType>(values.front());
}

void UIPowerUpController::AddEvent() {
    OnClick("Btn_Close", &UIPowerUpController::ClosePanel);
    OnTap("Bg", &UIPowerUpController::ClosePanel);
    // The handlers keep the address of each card, so soldierComs must not grow or be reordered
    // after this point.
    for (const SoldierCom& card : soldierComs) Listen(card.Btn_PowerUp().Tapped, [this, &card] { PowerUp(card); });
    ListenToGuide();
}

void UIPowerUpController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    RefreshData();
    if (_upGradeRole == RoleType::N) return;
    Widget* target = &soldierComs.at(static_cast<int>(_upGradeRole)).Btn_PowerUp().Get("Graph_Conter");
    UIServices::Instance().Open(UiEnum::Panel_Finger, {target});
}

void UIPowerUpController::ClosePanel() {
    // The finger goes first: the main screen's controls come back only when no other window is left.
    UIServices::Instance().CloseWindow(UiEnum::Panel_Finger);
    // SetValues leaves the role alone when it gets no values, so without this reset the next plain
    // opening would point the finger again.
    _upGradeRole = RoleType::N;
    BaseUi::ClosePanel();
}

void UIPowerUpController::OnHide() {
    GuideService::Instance().SetGuideState(true);
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

/// Only spending raises an event, and the cards must also follow the gold that an advert brings.
void UIPowerUpController::OnUpdate() {
    if (_goldShown != PlayerDataServices::Instance().Gold.Value()) RefreshData();
}

void UIPowerUpController::RefreshData() {
    // Recorded before the cards are filled, which stops OnUpdate from refreshing again until the
    // gold changes.
    _goldShown = PlayerDataServices::Instance().Gold.Value();
    for (const SoldierCom& card : soldierComs) card.RefreshData();
    RefreshHint();
}

/// Of the troops that the player can afford, the one that is furthest behind.
void UIPowerUpController::RefreshHint() {
    constexpr int kNeverRecommended = 1000;
    const auto levelOf = [=](const SoldierCom& card) { return card.AffordableLevel().value_or(kNeverRecommended); };
    // With next levels of 12, 9 and none, the cards compare as 12, 9 and 1000, and the second is
    // marked. On a tie the first card wins; when none is affordable all compare as 1000 and no
    // card is marked.
    const SoldierCom& lowest = *std::ranges::min_element(soldierComs, {}, levelOf);
    for (const SoldierCom& card : soldierComs)
        card.SetCanUpGtrade(&card == &lowest && levelOf(card) < kNeverRecommended);
}

void UIPowerUpController::PowerUp(const SoldierCom& card) {
    card.PowerUp();
    // The purchase redraws only its own card, but it can move the recommendation to another one.
    RefreshHint();
    UIServices::Instance().CloseWindow(UiEnum::Panel_Finger);
}

void UIPowerUpController::AddGuide() {
    constexpr unsigned kShown = 2, kHidden = 5;
    if (!GuideService::Instance().IsHaveGuide(GuideType::Intensify)) return;
    // Every opening reports until the lesson is over: one that ran short of gold starts again.
    const auto reporting = [](unsigned code) {
        return UntilAccepted([code] {
            GuideService::Instance().DoStepGuide(GuideType::Intensify, {code});
            return !GuideService::Instance().IsHaveGuide(GuideType::Intensify);
        });
    };
    ACOnShown.Add(reporting(kShown));
    ACOnHide.Add(reporting(kHidden));
}

void UIPowerUpController::DoGuide(GuideType, int step) {
    constexpr int kUpgradeStep = 1, kLeaveStep = 3;
    if (step == kUpgradeStep) GuideService::Instance().ShowMask(soldierComs.front().Btn_PowerUp(), MaskType::Box);
    if (step != kLeaveStep) return;
    GuideService::Instance().ShowMask(Get("Btn_Close"), MaskType::Box);
    for (const RoleType gifted : {RoleType::Pikeman, RoleType::Cavalry})
        PlayerDataServices::Instance().AddRoleLevel(gifted, 1);
    // Gifted levels leave the gold as it was, so OnUpdate would not notice them.
    RefreshData();
}
