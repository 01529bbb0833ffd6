#pragma once

#include <array>
#include <string>

#include "services/ports/OrderDelivery.h"
#include "ui/BaseUi.h"

/// Sells three one-time packs and five packs of gold. Its static operations grant a product without the window.
class UIShopController : public BaseClass::BaseUi {
public:
    /// The `PayConfig` ids of the one-time packs, by `PlayerDataServices::Pack`, and of the gold packs from 1.
    static constexpr std::array PayConfigCode{10001, 10002, 10003};
    static constexpr std::array _storeGold{0, 10004, 10005, 10006, 10007, 10008};
    static constexpr int kNoProduct = -100;

    /// Hands over the orders for which no screen is waiting.
    struct Delivery final : OrderDelivery {
        void ReBuy(int payConfigId) override { UIShopController::ReBuy(payConfigId); }
    };

    static void Buy(int pack);
    static void BuyGold(int position);
    /// A one-time pack's index, or minus a gold pack's position; `kNoProduct`, with an error, for any other id.
    static int ConfigIdToIndex(int productId);
    /// Grants a product that arrives late, without a word to the player.
    static void ReBuy(int productId);
    /// Grants every product in the record of restored ones.
    static void ReBuyServices();
    static void ReBuyTest();

    void OpenPanel() override;
    void SetText() override;

protected:
    void GetAllComponent() override;
    void AddEvent() override;
    void OnHide() override;

private:
    engine::Container& PackButton(int pack) const;
    static float GetBtnPrice(int productId);
    static std::string PriceText(int productId);
    void UpdateBtnText();
    void SetBtnText(int pack);
    void InitStoreGoldData();
    void SetStoreGoldData(int index);

    void BtnsDown(int pack);
    void PayBack(int pack, bool success, bool isReBuy);
    void BuyStoreGold(int index, engine::Container& item);
    static void HelpDown(int pack);
    void ReCoverBuy();
};
