#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "services/bridge/SdkAnswers.h"

/// The conversation with the publisher's SDK about the account and about money: it logs the player in, pays, consumes
/// and reports an order, and finishes the orders that an earlier run left paid.
/// Every paid order is granted once for good, when the answer to its own consumption comes: by its buyer if one still
/// waits, and otherwise through `OrderDelivery`. An order granted in an earlier run is neither consumed nor granted
/// again.
class KelvaneCNServices : public Singleton<KelvaneCNServices> {
public:
    using Buyer = std::function<void(bool)>;

    void Init();

    /// `payId` is the store's product id. Replaces the buyer of a payment that has not been answered yet.
    void PayProduct(const std::string& payId, Buyer OnComplete, const engine::Action& cancel, const std::string& acId,
                    double price);
    void ConsumeProduct(const std::string& productId, const std::string& orderId);
    /// Whether an order of the store's product `payId` is paid and not yet granted: the store sells no second one
    /// until it is consumed.
    bool IsOrderWaiting(const std::string& payId) const;
    /// Answers the buyer of the payment under way.
    void TriggerEvent(bool result) { engine::InvokeOnce(_productAction, result); }
    void PayrecordSubmit();

    /// Asks the SDK for the paid orders; `Complete` runs when they have all been granted.
    void FixOrder(engine::Action Complete);
    void TriggerComplete() { engine::InvokeOnce(_onComplete); }
    void Test();

private:
    /// An order that is paid and not yet granted.
    struct OrderData {
        std::string Goodsid;
        int ExcelId = 0;  ///< Of its `PayConfig` row.
        std::string OrderId;
        Buyer Waiting;
        bool IsResumed = false;
    };
    using Text = const std::string&;

    void RegisterEvent();
    void Login();
    void GetMarkIdByOsEvent(Text text);
    void LoginEvent(Text json);
    void LoginComplete();

    void MPayResultEvent(Text json);
    void MConsumeResultEvent(Text json);
    void MConsumeResult(const SdkAnswers::Order& answer);
    void PayrecordSubmitEvent(Text json);
    void MResumePurchaseEvent(Text json);
    void MResumePurchase(const std::vector<SdkAnswers::Order>& orders);
    void ReConsumeProduct();

    /// Under way, or granted in this run or an earlier one.
    bool IsKnown(const std::string& orderId) const;
    void FailConsumption();
    void Report(const OrderData& order);
    static void Grant(const OrderData& order);

    std::vector<OrderData> _purchasingHis;  ///< Oldest first. Resumed orders are consumed one at a time.
    std::set<std::string> _seenOrders;      ///< The ids of those, and of all that were granted in this run.
    std::string _productId;                 ///< Of the payment under way.
    Buyer _productAction;
    engine::Action _onComplete;
};
