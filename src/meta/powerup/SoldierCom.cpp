/*
 * Fills one troop's card and carries out its purchase. Price decides most of what the card shows:
 * without one, the gains are blank and the button is not affordable. PowerUp spends the gold
 * first, then adds the level, redraws, reports to the tutorial and analytics, and may open the
 * offer of extra levels. A purchase that gold does not cover leads to OfferGold instead.
 */
#include "meta/powerup/SoldierCom.h"

#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/levels/LevelServices.h"
#include "battle/props/PropServices.h"
#include "battle/soldiers/RoleServices.h"
#include "battle/state/BattleServices.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Loader.h"
#include "framework/timers/TimerService.h"
#include "framework/util/RandomHelper.h"
#include "meta/rewards/GoldServices.h"
#include "meta/skins/SkinServices.h"
#include "meta/tutorial/GuideService.h"
#include "services/analytics/TrackEvent.h"
#include "ui/UIServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

constexpr int kPowerUpText = 100001;
constexpr int kLevelText = 100017;
constexpr int kFightPowerText = 100018;
constexpr int kTooLittleGoldText = 100027;
/// By `RoleType`.
constexpr int kDescriptionTexts[] = {100037, 100039, 100038};

PlayerDataServices& Player() {
    return PlayerDataServices::Instance();
}

// Computes the strength from the table row of that combined level, so it also serves for a level
// not yet reached.
int FightValueAt(RoleType troop, int combinedLevel) {
    const auto& row = Tables().At<PlayerRolePropertyConfig>(combinedLevel);
    return PropertyData(BattleServices::GetProperty(row.KeysOf(troop), row.ValuesOf(troop))).FightValue;
}

}  // namespace

SoldierCom::SoldierCom(Container& view, ::RoleType roleType) : View(view), RoleType(roleType) {
    View->Get<Loader>("Loader_Icon").SetUrl(GlyphHelper::GetSoldierTyoeIcon(roleType));
}

void SoldierCom::Write(const char* label, std::string text) const {
    View->Get<Label>(label).SetText(std::move(text));
}

std::optional<int> SoldierCom::Price() const {
    // The price goes by the troop's own role level, while the card shows and compares the combined
    // level.
    return PlayerRolePropertyConfigCategory::UpgradePrice(Player().GetRoleLevel(RoleType));
}

void SoldierCom::RefreshData() const {
    Write("Text_Name", RoleServices::GetSoldierTypeName(RoleType));
    Write("Text_Level", Localised(kLevelText));
    Write("Text_FightPower", Localised(kFightPowerText));
    Write("Text_Des", Localised(kDescriptionTexts[static_cast<int>(RoleType)]));
    Write("Btn_PowerUp/Text_Title", Localised(kPowerUpText));
    RefreshSoldierData();
    RefreshConsume();
}

void SoldierCom::RefreshSoldierData() const {
    const int level = Player().GetRoleCombineLevel(RoleType);
    const int fightValue = BattleServices::Instance().GetPlayerProperty(RoleType)->FightValue;
    const int bonus = SkinServices::Instance().GetSkinAddition(RoleType);
    Write("Text_LevelValue", std::to_string(level));
    Write("Text_FIghtValue", StringHelper::SetNumToKMB(fightValue));
    Write("Text_SkinAddition", fmt::format("(+{0})", bonus));
    View->Get("Text_SkinAddition").SetVisible(bonus > 0);
    Write("Text_LevelUp", Price() ? "+ 1" : "");
    // The gain is the next level's strength less the present one: 130 against 120 shows "+ 10".
    Write("Text_FightUp", Price() ? fmt::format("+ {}", FightValueAt(RoleType, level + 1) - fightValue) : "");
}

void SoldierCom::RefreshConsume() const {
    // At the highest level there is no price, and the button shows 0 on its unaffordable page.
    Btn_PowerUp().SetTitle(StringHelper::SetNumToKMB(Price().value_or(0)));
    Btn_PowerUp().GetController("Affordable").SetPage(AffordableLevel().has_value());
}

std::optional<int> SoldierCom::AffordableLevel() const {
    if (!Price() || Player().Gold.Value() < *Price()) return std::nullopt;
    // UIPowerUpController compares these values to choose the card that it recommends.
    return Player().GetRoleCombineLevel(RoleType) + 1;
}

void SoldierCom::SetCanUpGtrade(bool isRecommended) const {
    Btn_PowerUp().GetController("HintType").SetPage(isRecommended);
}

void SoldierCom::PowerUp() const {
    constexpr unsigned kUpgradeBought = 3;
    if (!Price()) return LogInfo("已经达到了最高等级");
    // Nothing below runs unless the gold was spent, so a refused payment cannot raise the level.
    if (!Player().UseGold(*Price())) return OfferGold();

    AudioServices::Instance().Play2DSound(SoundId::kPowerUp);
    Player().AddRoleLevel(RoleType, 1);
    // Must follow AddRoleLevel, since the card reads its level, strength and price afresh from the
    // services.
    RefreshData();
    View->GetTransition("Risen").Play();
    GuideService::Instance().DoStepGuide(GuideType::Intensify, {kUpgradeBought});
    TrackUpgrade();
    TryOpenUpgrades();
}

void SoldierCom::TrackUpgrade() const {
    const int level = Player().GetRoleLevel(RoleType);
    // Below 150 every fifth level is reported, from there on every fiftieth: 145, 150 and 200 are,
    // 155 is not. The level is the one just reached, as PowerUp adds it before this call.
    const int milestoneEvery = level < 150 ? 5 : 50;
    TrackEvent::Event("upGrade:", EnumName(RoleType));
    if (level % milestoneEvery == 0) TrackEvent::Event(fmt::format("UpGrade_{0}_{1}", RoleType, level));
}

bool SoldierCom::CanShowUpgrades(::RoleType offered) const {
    return offered == RoleType && Player().CanUpgreadesRole(offered);
}

void SoldierCom::TryOpenUpgrades() const {
    // The offer's window stays closed during this guide, whose masks point at the power-up screen.
    if (GuideService::Instance().IsInGuide(GuideType::Intensify)) return;
    // The offer is for one troop at a time, so buying a level for another troop never opens it.
    if (!CanShowUpgrades(static_cast<::RoleType>(Player().CurUpGradesType.Value()))) return;
    // The first entry of the level's Upgrades is the chance; UIUpgradesController reads the second
    // as the number of levels.
    const int chanceInPercent = LevelServices::Instance().CurInfoConfig->Upgrades.at(0);
    if (chanceInPercent >= RandomHelper::RandomNumber(0, 101)) UIServices::Instance().Open(UiEnum::Panel_Upgrades);
}

void SoldierCom::OfferGold() {
    constexpr float kReadingSeconds = 0.5f;
    UIServices::Instance().ShowToast(Localised(kTooLittleGoldText));
    UIServices::BlockTouchesFor(kReadingSeconds);
    // Waits as long as the touches are blocked, so the toast can be read and no second tap lands
    // before the popup opens.
    TimerService::Instance().Decrease(kReadingSeconds, GoldServices::OfferAdvertGold);
}
