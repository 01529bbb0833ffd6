/*
 * Keeps three purchase records in the player's local data, namely the products of resumed orders,
 * a count per product and the ids of granted orders, and saves a record after changing it. Beside
 * them it holds one pair of callbacks for a purchase, which RestorePurchases cancels as soon as it
 * has stored them; BuyProduct goes the same way. KelvaneCNServices adds to the first and last
 * records and asks IsOrderGranted before it accepts an order.
 */
#include "services/account/PurchasingServices.h"

#include "data/PlayerDataKey.h"
#include "data/store/LocalData.h"
#include "engine/core/Application.h"
#include "services/analytics/TrackCustom.h"
#include "services/analytics/TrackEvent.h"

using namespace engine;

namespace {

// The callbacks live in memory only. The records are bound to their keys, and a change made
// through Value() has to be followed by Save().
struct Purchases {
    PurchasingServices::SuccessAction SuccessAct;
    Action CancelAct;
    LocalDataList<std::string> OnCustomRestoreIds{PlayerDataKey::OnCustomRestoreIds};
    LocalDataDic<std::string, int> PurchasingHis{PlayerDataKey::PurchasingHis};
    LocalDataList<std::string> GrantedOrderIds{PlayerDataKey::GrantedOrderIds};
};

}  // namespace

bool PurchasingServices::BuyProduct(const std::string& id, SuccessAction onSuccess, Action onCancel) {
    TrackCustom::StartPay(id);
    RestorePurchases(std::move(onSuccess), std::move(onCancel));
    // False in every case, and onCancel has already run by now, so a caller must not wait for a
    // later answer.
    return false;
}

void PurchasingServices::RestorePurchases(SuccessAction onSuccess, Action onCancel) {
    Shared<Purchases>().SuccessAct = std::move(onSuccess);
    Shared<Purchases>().CancelAct = std::move(onCancel);
    OnPurchaseCancel();
}

void PurchasingServices::OnPurchaseCancel() {
    InvokeOnce(Shared<Purchases>().CancelAct);
    // Either outcome drops both callbacks, so a purchase that was cancelled cannot hear of a
    // success afterwards.
    ClearPay();
}

void PurchasingServices::OnPurchaseSuccess(const std::string& excelId) {
    InvokeOnce(Shared<Purchases>().SuccessAct, excelId);
    ClearPay();
}

void PurchasingServices::ClearPay() {
    Shared<Purchases>().SuccessAct = nullptr;
    Shared<Purchases>().CancelAct = nullptr;
}

void PurchasingServices::OnCustomRestore(const std::string& excelId) {
    auto& restored = Shared<Purchases>().OnCustomRestoreIds;
    restored.Value().push_back(excelId);
    restored.Save();
}

// Asking also removes: with "3" and "7" recorded, the first call returns "3" and saves a list of
// "7" alone. The caller has to use the id it gets, as the record no longer holds it. An empty
// record gives nullopt and is not saved.
std::optional<std::string> PurchasingServices::IsHaveNoOrder() {
    auto& restored = Shared<Purchases>().OnCustomRestoreIds;
    std::vector<std::string>& ids = restored.Value();
    if (ids.empty()) return std::nullopt;
    std::string oldest = std::move(ids.front());
    ids.erase(ids.begin());
    restored.Save();
    return oldest;
}

void PurchasingServices::OnPurchaseAnalytics(PayEndType result, const std::string& excelId, const std::string& storeId,
                                             const std::string& orderId, const std::string& /*moneyType*/,
                                             const std::string& /*topUpScene*/, const std::string& /*topUpType*/,
                                             float /*localizedPrice*/, float usdPrice) {
    if (result == PayEndType::WrongOrderId) TrackEvent::Event("WrongOrderId", orderId);
    // Only a success raises the product's count, while EndPay below is sent for every result.
    if (result == PayEndType::Success) AddPurchasingHis(excelId);
    TrackCustom::EndPay(storeId, orderId, "GooglePlay", "USD", usdPrice, result == PayEndType::Success);
}

void PurchasingServices::AddPurchasingHis(const std::string& id) {
    auto& counts = Shared<Purchases>().PurchasingHis;
    // A product not yet in the record starts from 0, so its first purchase makes the count 1.
    ++counts.Value()[id];
    counts.Save();
}

void PurchasingServices::OnOrderGranted(const std::string& orderId) {
    auto& granted = Shared<Purchases>().GrantedOrderIds;
    // No check for duplicates is made here; MConsumeResult calls this once per order because it
    // takes the order off its list first.
    granted.Value().push_back(orderId);
    granted.Save();
}

bool PurchasingServices::IsOrderGranted(const std::string& orderId) {
    const std::vector<std::string>& granted = Shared<Purchases>().GrantedOrderIds.Value();
    // The whole id has to match exactly, and the search runs through every order granted so far.
    return std::ranges::find(granted, orderId) != granted.end();
}
