/*
 * Grants products by writing to the player's data and the gold services, without needing an open
 * window. A late order arrives as a bare config id, which `ConfigIdToIndex` folds into one signed
 * number, and `ReBuy` unfolds that number into `Buy` or `BuyGold`.
 */
#include "data/PlayerDataServices.h"
#include "framework/text/Parse.h"
#include "meta/rewards/GoldServices.h"
#include "meta/shop/UIShopController.h"
#include "services/account/PurchasingServices.h"

using namespace engine;

// Either single pack sets only its own flag. A pack that is neither passes both tests below, so it
// also brings the advert-free and the auto-gold flags.
void UIShopController::Buy(int pack) {
    using enum PlayerDataServices::Pack;
    PlayerDataServices& player = PlayerDataServices::Instance();
    player.SetADState(pack, 1);
    if (pack != AutoGoldPack) {
        player.SetADState(NoAdvertsPack, 1);
        player.RefreshFreeShowAdCount();
    }
    if (pack != NoAdvertsPack) {
        player.SetADState(AutoGoldPack, 1);
        GoldServices::Instance().SetAutoGold();
    }
}

void UIShopController::BuyGold(int position) {
    PlayerDataServices::Instance().BuyStoreGold(_storeGold.at(position));
    GoldServices::Instance().TryFlyGold();
    LogInfo("购买成功");
}

int UIShopController::ConfigIdToIndex(int productId) {
    for (int pack = 0; pack < std::ssize(PayConfigCode); ++pack) {
        if (PayConfigCode[pack] == productId) return pack;
    }
    // Starts at 1 because position 0 is a filler, and its negative would read as pack 0. Id 10005
    // sits at position 2, gives -2, and `ReBuy` then calls `BuyGold(2)`.
    for (int position = 1; position < std::ssize(_storeGold); ++position) {
        if (_storeGold[position] == productId) return -position;
    }
    LogError("恢复购买ID错误{}", productId);
    return kNoProduct;
}

void UIShopController::ReBuy(int productId) {
    const int index = ConfigIdToIndex(productId);
    if (index == kNoProduct) return;
    index < 0 ? BuyGold(-index) : Buy(index);
}

void UIShopController::ReBuyServices() {
    // Ends only when the call returns nothing. Text that is no number is logged and skipped.
    while (const std::optional<std::string> restored = PurchasingServices::IsHaveNoOrder()) {
        LogInfo("恢复购买ID:{}", *restored);
        if (const std::optional<int> productId = Pellory::TryParse<int>(*restored)) ReBuy(*productId);
    }
}

void UIShopController::ReBuyTest() {
    Buy(PlayerDataServices::NoAdvertsPack);
    Buy(PlayerDataServices::AutoGoldPack);
}
