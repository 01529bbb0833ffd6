/*
 * Sells packs, which are owned once, and gold, which can be bought again. BtnsDown and
 * BuyStoreGold both turn an index into a product id, stop while an order for it is waiting, and
 * otherwise call Pay, whose callback grants the goods. Restored packs come through ReCoverBuy and
 * join the same path at PayBack. Pack labels are written by SetText and again after a purchase,
 * the gold list at each opening.
 */
#include "meta/shop/UIShopController.h"

#include "config/tables/PayConfig.h"
#include "config/tuning/GameConfigService.h"
#include "data/PlayerDataServices.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/List.h"
#include "framework/text/Parse.h"
#include "services/SDKHelper.h"
#include "services/account/PurchasingServices.h"
#include "services/analytics/TrackEvent.h"
#include "services/device/SDKConfig.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;
using enum PlayerDataServices::Pack;

namespace {

constexpr int kTitleText = 100074;
constexpr int kNoAdvertsText = 100075;
constexpr int kAutoGoldText = 100076;
constexpr int kNoAdvertsHelpText = 100077;
constexpr int kAutoGoldHelpText = 100078;
constexpr int kOwnedText = 100081;
constexpr int kBoughtText = 100082;
constexpr int kNotBoughtText = 100083;
constexpr int kOnItsWayText = 100085;

const SDKConfigData& Channel() {
    return SDKConfig::Instance().SdkConfigData;
}

/// The bundle has nothing left to grant once both of its packs are owned.
bool IsOwned(int pack) {
    // State 1 alone counts as owned; any other value leaves the pack for sale.
    const auto has = [](int index) { return PlayerDataServices::Instance().GetADState(index) == 1; };
    return has(pack) || (pack == CombinedPack && has(NoAdvertsPack) && has(AutoGoldPack));
}

/// A product whose order is paid and not yet granted is not sold again until that order arrives, as the store would
/// refuse it; the player hears why.
bool IsOnItsWay(int productId) {
    if (!SDKHelper::Instance().IsOrderWaiting(std::to_string(productId))) return false;
    UIServices::Instance().ShowToast(Localised(kOnItsWayText));
    return true;
}

std::string AutoGoldAmount() {
    return StringHelper::SetNumToKMB(GameConfigService::Instance().GetAutoGoldValue());
}

}  // namespace

Container& UIShopController::PackButton(int pack) const {
    return Get<Container>(fmt::format("Btn_{0}", pack));
}

void UIShopController::GetAllComponent() {
    // The pack's number is also its page, so the pages of the layout must follow the numbering of
    // the packs.
    for (int pack = 0; pack < PackCount; ++pack) PackButton(pack).GetController("BtnType").SetPage(pack);
    ShowChild("Btn_BackBuy", Channel().SdkPlatform == SDKPlatform::iOS);
}

void UIShopController::AddEvent() {
    OnClick("Btn_Close", &UIShopController::ClosePanel);
    OnClick("Btn_BackBuy", &UIShopController::ReCoverBuy);
    for (int pack = 0; pack < PackCount; ++pack) {
        // The pack is captured by value, as the handlers outlive the loop.
        OnClick(PackButton(pack).Name, [this, pack] { BtnsDown(pack); });
        OnTap(fmt::format("Btn_Help_{0}", pack), [pack] { HelpDown(pack); });
    }
    Listen(Get<List>("List_StoreGolds").ItemTapped, &UIShopController::BuyStoreGold);
}

void UIShopController::OpenPanel() {
    UIServices::Instance().PlayMainTransition(false);
    BaseUi::OpenPanel();
    // Written at each opening, since the double gold may have been used since the last one.
    InitStoreGoldData();
}

void UIShopController::OnHide() {
    BaseUi::OnHide();
    UIServices::Instance().PlayMainTransition(true);
}

void UIShopController::SetText() {
    Write("TextTitle", kTitleText);
    UpdateBtnText();
}

float UIShopController::GetBtnPrice(int productId) {
    // The first price is for the mainland, the second for every other area, so their order in the
    // table matters.
    return Tables().At<PayConfig>(productId).ExpendNumber.at(Channel().AreaInfo == AreaInfo::Mainland ? 0 : 1);
}

std::string UIShopController::PriceText(int productId) {
    return fmt::format("{0}{1}", Channel().PackingChannel == SDKChannel::Mainland ? "￥" : "$", GetBtnPrice(productId));
}

void UIShopController::UpdateBtnText() {
    for (int pack = 0; pack < PackCount; ++pack) SetBtnText(pack);
}

void UIShopController::SetBtnText(int pack) {
    const Container& button = PackButton(pack);
    button.Get<Label>("Text_Content_0").SetText(Localised(kNoAdvertsText));
    button.Get<Label>("Text_Content_1_0").SetText(Localised(kAutoGoldText));
    button.Get<Label>("Text_Content_1_1").SetText(AutoGoldAmount());
    // An owned pack shows that it is owned in place of its price.
    button.Get<Label>("Text_Price").SetText(IsOwned(pack) ? Localised(kOwnedText) : PriceText(PayConfigCode[pack]));
    button.GetController("Owned").SetPage(IsOwned(pack));
}

void UIShopController::InitStoreGoldData() {
    for (int index = 0; index < Get<List>("List_StoreGolds").ItemCount(); ++index) SetStoreGoldData(index);
}

void UIShopController::SetStoreGoldData(int index) {
    constexpr int kFirstLargePack = 3;
    const PlayerDataServices& player = PlayerDataServices::Instance();
    // The list counts from 0 and _storeGold from 1, so the first item looks up key 1.
    const int productId = _storeGold.at(index + 1);
    Container& item = Get<List>("List_StoreGolds").Item(index);
    item.SetTitle(StringHelper::SetNumToKMB(player.GetStoreGold(productId)));
    item.Get<Label>("Text_Price").SetText(PriceText(productId));
    // Index 3, the fourth item, is the first to take page 1.
    item.GetController("State").SetPage(index >= kFirstLargePack);
    // Page 1 is for a product whose double gold can no longer be had.
    item.GetController("Double").SetPage(!player.CanGetDoubleGold(productId));
}

void UIShopController::BtnsDown(int pack) {
    if (IsOwned(pack) || IsOnItsWay(PayConfigCode[pack])) return;
    SDKHelper::Instance().Pay(std::to_string(PayConfigCode[pack]),
                              [this, pack](bool paid) { PayBack(pack, paid, false); });
}

void UIShopController::PayBack(int pack, bool success, bool isReBuy) {
    if (success) {
        // Granted before the labels are refreshed, because SetBtnText asks what is owned.
        Buy(pack);
        // A restored pack is no new sale, so it is not tracked as one.
        if (!isReBuy) TrackEvent::Event(fmt::format("Buy_{}", PayConfigCode[pack]));
        UpdateBtnText();
    } else {
        LogInfo("失败{0}", pack);
    }
    UIServices::Instance().ShowToast(Localised(success ? kBoughtText : kNotBoughtText));
}

void UIShopController::BuyStoreGold(int index, Container&) {
    PlayClick();
    if (IsOnItsWay(_storeGold.at(index + 1))) return;
    SDKHelper::Instance().Pay(std::to_string(_storeGold.at(index + 1)), [this, index](bool paid) {
        if (!paid) return;
        // BuyGold takes the key that counts from 1, the item on screen its index from 0. The item
        // is rewritten because the purchase may have used up its double gold.
        BuyGold(index + 1);
        SetStoreGoldData(index);
        LogInfo("发放内购奖励");
    });
}

void UIShopController::HelpDown(int pack) {
    const std::string noAdverts = Localised(kNoAdvertsHelpText);
    const std::string autoGold = Localised(kAutoGoldHelpText, AutoGoldAmount());
    // Ordered by pack number; the last entry joins both texts for the bundle.
    const std::string help[PackCount] = {noAdverts, autoGold, noAdverts + "\n+\n" + autoGold};
    UIServices::Instance().ShowToast(help[pack], true);
}

/// Gold is used up, so only a one-time pack can be restored.
void UIShopController::ReCoverBuy() {
    // Handles one restored product. An id that is not a number, or that gives a negative index, is
    // passed over, yet the mask still closes.
    const auto restore = [this](const std::string& productId) {
        LogInfo("恢复购买成功");
        const std::optional<int> id = TryParse<int>(productId);
        if (const int index = id ? ConfigIdToIndex(*id) : kNoProduct; index >= 0) PayBack(index, true, true);
        UIServices::Instance().CloseLoadMask();
    };
    UIServices::Instance().OpenLoadMask();
    // Both callbacks close the mask, which would otherwise stay up after the restore has ended.
    PurchasingServices::RestorePurchases(restore, [] {
        UIServices::Instance().CloseLoadMask();
        LogInfo("恢复购买取消");
    });
}
