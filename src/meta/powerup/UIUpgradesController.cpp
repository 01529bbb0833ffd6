/*
 * Presents the advert offer for the troop in CurUpGradesType and pays it out. Opening fills in the
 * texts and then checks every second whether an advert is ready. A click shows the advert, and
 * only one watched to the end of its callback with true reaches Grant, which adds the levels,
 * closes the window and redraws the power-up cards if they are open.
 */
#include "meta/powerup/UIUpgradesController.h"

#include "battle/levels/LevelServices.h"
#include "config/tables/LevelInfoConfig.h"
#include "data/PlayerDataServices.h"
#include "meta/powerup/UIPowerUpController.h"
#include "services/SDKHelper.h"
#include "services/adverts/AdScenes.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr int kFreeText = 100006;
constexpr int kNoAdvertText = 100055;
constexpr int kOfferText = 100092;

/// The level that was paid for is one of them.
int OfferedLevels() {
    return LevelServices::Instance().CurInfoConfig->Upgrades.at(1);
}

}  // namespace

void UIUpgradesController::AddEvent() {
    OnClick("Btn_AdGetReward", &UIUpgradesController::OnClickBtn_AdGetReward);
    OnClick("Btn_Close", &UIUpgradesController::ClosePanel);
}

void UIUpgradesController::SetText() {
    Write("Btn_AdGetReward", kFreeText);
}

void UIUpgradesController::OpenPanel() {
    BaseUi::OpenPanel();
    RefreshUI();
    CheckHaveAD();
    // An advert can become ready, or stop being so, while the window stays open.
    EverySecond(&UIUpgradesController::CheckHaveAD);
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_AdGetReward"));
}

void UIUpgradesController::RefreshUI() {
    SetPage("type", PlayerDataServices::Instance().CurUpGradesType.Value());
    Write("Text_Des", Localised(kOfferText, OfferedLevels()));
    Write("Text_UpgradesLv", fmt::format("Lv+{0}", OfferedLevels()));
}

void UIUpgradesController::CheckHaveAD() {
    GlyphHelper::ShowAdReady(Get<Container>("Btn_AdGetReward"), SDKHelper::Instance().IsHaveAd(AdScenes::kUpgrades));
}

void UIUpgradesController::OnClickBtn_AdGetReward() {
    // Asked again at the click, as the last check may be almost a second old.
    if (SDKHelper::Instance().IsHaveAd(AdScenes::kUpgrades)) {
        TrackEvent::Event("ClickUpgradesAD");
        if (PlayerDataServices::Instance().CheckNewPlayer()) TrackEvent::Event("ClickUpgradesAD_NewPlayer");
        SDKHelper::Instance().ShowAd(AdScenes::kUpgrades, [this](bool isWatched) {
            if (isWatched) Grant();
        });
    } else {
        UIServices::Instance().ShowToast(Localised(kNoAdvertText));
    }
    GlyphHelper::RefreshADBtnState(Get<Container>("Btn_AdGetReward"));
}

void UIUpgradesController::Grant() {
    PlayerDataServices& player = PlayerDataServices::Instance();
    // Read before RefreshCurUpgradesType, which may move the offer on to another troop.
    const auto troop = static_cast<RoleType>(player.CurUpGradesType.Value());
    player.UpgreadesRole(troop);
    player.RefreshCurUpgradesType();
    // One of the offered levels was already bought with gold: an offer of 3 adds 2 here.
    player.AddRoleLevel(troop, OfferedLevels() - 1);
    ClosePanel();
    if (auto* cards = UIServices::Instance().TryGetOpeningWindow<UIPowerUpController>(UiEnum::Panel_PowerUp)) {
        // That screen polls only the gold, so it would not notice the new levels by itself.
        cards->RefreshData();
    }
}
