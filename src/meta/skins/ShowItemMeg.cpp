/*
 * Binds one skin's config to one list item. The constructor writes what stays the same, namely
 * icon, name and bonus, while `Refresh` asks the services again for everything that changes. The
 * object holds just a type, an id and a reference to the item, so copies of it show the same
 * state.
 */
#include "meta/skins/ShowItemMeg.h"

#include "battle/soldiers/RoleServices.h"
#include "config/tables/SkinConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "framework/time/TimeHelper.h"
#include "meta/rewards/GoldServices.h"
#include "meta/skins/SkinServices.h"
#include "ui/helpers/GlyphHelper.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

// `Enhance` must hold two numbers, the troop and the levels it gains; `at` throws on a shorter
// one.
ShowItemMeg::ShowItemMeg(Container& item, const SkinConfig& skin)
    : MySkinType(static_cast<SkinType>(skin.SkinType)), ID(skin.Id), _item(item) {
    item.SetIcon(GlyphHelper::Public + skin.Icon);
    item.SetTitle(Localised(skin.NameID));
    const std::string troop = RoleServices::GetSoldierTypeName(static_cast<RoleType>(skin.Enhance.at(0)));
    const int bonus = skin.Enhance.at(1);
    // A Latin troop name would run into the "lv" behind it.
    const char* gap = !troop.empty() && std::isalpha(static_cast<unsigned char>(troop.back())) ? " " : "";
    // A bonus of 2 reads as the troop's name followed by "lv+2"; a bonus of 0 empties the label.
    item.Get<Label>("Text_Addition").SetText(bonus > 0 ? fmt::format("{0}lv+{1}", troop + gap, bonus) : "");
}

bool ShowItemMeg::IsHaveAD() const {
    return SkinServices::Instance().GetHaveAD(MySkinType, ID);
}

bool ShowItemMeg::IsEquipped() const {
    return PlayerDataServices::Instance().GetUseSkin(MySkinType) == ID;
}

int ShowItemMeg::SecondsToWait() const {
    return SkinServices::Instance().GetSkinHaveTime(MySkinType, ID);
}

void ShowItemMeg::Refresh() const {
    // The order of the tests matters: a waiting skin is also a locked one, so Waiting has to be
    // asked before Locked or it would never show.
    _item->GetController("ItemState")
        .SetPage(IsEquipped() ? Equipped
                 : InAD_CD()  ? Waiting
                 : IsHaveAD() ? Locked
                              : Owned);
    _item->GetController("HintState").SetPage(SkinServices::Instance().IsNewSkin(MySkinType, ID));
    if (IsHaveAD()) SetBtuMeg();
    if (InAD_CD()) UpdateCD();
}

// An owned skin counts as ready whatever the adverts say, so a missing advert only marks locked
// ones.
void ShowItemMeg::SetAdReady(bool isReady) const {
    GlyphHelper::ShowAdReady(Btn_AD(), isReady || !IsHaveAD());
}

void ShowItemMeg::SetBtuMeg() const {
    Container& button = Btn_AD();
    button.SetTitle(fmt::format("({0}/{1})", PlayerDataServices::Instance().GetADCount(MySkinType, ID),
                                GameConfigService::Instance().GetSkinADCount(MySkinType)));
    button.Get<Label>("Text_GoldReward").SetText("+" + StringHelper::SetNumToKMB(GoldServices::AdvertGold()));
    GlyphHelper::RefreshADBtnState(button);
}

void ShowItemMeg::UpdateCD() const {
    const int seconds = SecondsToWait();
    // At least 1, so that an interval of 0 cannot divide by zero. With an interval of 60 and 15
    // seconds left, the image is filled to 0.25.
    const auto whole = static_cast<float>(std::max(SkinServices::Instance().IntervalAD(), 1));
    _item->Get<Label>("Com_Time/Text_Time").SetText(TimeHelper::SencondToHoursSplit(seconds));
    _item->Get<ImageView>("Com_Time/Image_CountDown").SetFillAmount(static_cast<float>(seconds) / whole);
}
