#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

enum class PayEndType { Success, NoProduct, SdkFail, WrongPlatform, WrongOrderId };

/// The save's purchase records, and the entry points of a store's own billing. Purchases go through the publisher
/// instead, so those entry points cancel before they return. Products are named by their `PayConfig` id.
class PurchasingServices {
public:
    using SuccessAction = std::function<void(const std::string& excelId)>;

    static void Init() {}
    static bool BuyProduct(const std::string& id, SuccessAction onSuccess, engine::Action onCancel);
    static void RestorePurchases(SuccessAction onSuccess, engine::Action onCancel);
    static void OnPurchaseCancel();
    static void OnPurchaseSuccess(const std::string& excelId);
    static void ClearPay();

    /// Records the product of a resumed order.
    static void OnCustomRestore(const std::string& excelId);
    /// Takes the oldest product out of that record.
    static std::optional<std::string> IsHaveNoOrder();

    static void OnPurchaseAnalytics(PayEndType result, const std::string& excelId, const std::string& storeId,
                                    const std::string& orderId, const std::string& moneyType,
                                    const std::string& topUpScene, const std::string& topUpType, float localizedPrice,
                                    float usdPrice);
    static void AddPurchasingHis(const std::string& id);

    /// Records, for good, that the SDK's order was granted.
    static void OnOrderGranted(const std::string& orderId);
    static bool IsOrderGranted(const std::string& orderId);
};
