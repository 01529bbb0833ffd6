/*
 * Builds picture addresses and fills in the widgets that several screens have in common: reward
 * lists and advert buttons. The widgets are changed directly and nothing is remembered about them,
 * so callers call again when the data changes.
 */
#include "ui/helpers/GlyphHelper.h"

#include "config/tables/ConfigService.h"
#include "config/tables/PropConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/List.h"
#include "engine/widgets/Stage.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

Vec2 GlyphHelper::CenterPos() {
    struct Centre {
        // Half the width and 0.6 of the height: a stage of 750 by 1000 gives (375, 600).
        Vec2 _centerPos = Stage::Main().Size() * Vec2(0.5f, 0.6f);
    };
    return Shared<Centre>()._centerPos;
}

std::string GlyphHelper::GetSoldierTyoeIcon(RoleType type) {
    switch (type) {
        case RoleType::Infantry: return "ui://Main/bubingtu";
        case RoleType::Cavalry: return "ui://Main/qibingtu";
        case RoleType::Pikeman: return "ui://Main/maobingtu";
        default: return "";
    }
}

std::string GlyphHelper::GetPropIcon(int propID) {
    return GetPropIcon(Tables().At<PropConfig>(propID));
}

std::string GlyphHelper::GetPropIcon(const PropConfig& config) {
    return Public + config.Icon;
}

void GlyphHelper::RefreshItem(List& list, const std::vector<PropItemMeg>& items) {
    // The count is set first so that the list has an item for each index below. An empty vector
    // leaves the list empty.
    list.SetItemCount(static_cast<int>(items.size()));
    for (int index = 0; index < list.ItemCount(); ++index) {
        // `PropData` is dereferenced unchecked, so each item must come with its config.
        list.Item(index).SetIcon(GetPropIcon(*items[index].PropData));
        list.Item(index).SetTitle("x" + StringHelper::SetNumToKMB(items[index].Number));
    }
}

void GlyphHelper::RefreshADBtnState(Container& btn) {
    constexpr int kFreeText = 100006;
    const PlayerDataServices& player = PlayerDataServices::Instance();
    // Free adverts matter only to a player who is not shown adverts and still has some left to
    // use.
    const bool isFree = !player.CanShowAD() && player.CanConsumeFreeAd();
    btn.GetController("Vip").SetPage(isFree);
    // The texts are left as they were here, because page 0 has just been chosen; they are written
    // again the next time the button is free.
    if (!isFree) return;
    // The caption is optional, whereas `Text_Count` below is used without a check.
    if (Label* title = btn.Find<Label>("Text_Title")) title->SetText(Localised(kFreeText));
    btn.Get<Label>("Text_Count").SetText(player.FreeShowAdCount.ToString());
}

void GlyphHelper::ShowAdReady(Container& btn, bool isReady) {
    // The flag serves as the page number: 1 when ready, 0 when not.
    btn.GetController("Btn_AaMask/HaveAD").SetPage(isReady);
    btn.SetTouchable(isReady);
}
