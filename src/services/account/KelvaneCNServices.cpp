/*
 * Runs the login and the orders as chains of SDK requests whose answers return as events, so
 * RegisterEvent has to come before the first request. The login goes from the mark id to the user
 * id and then starts adverts and tracking. A paid order enters _purchasingHis and _seenOrders and
 * is consumed; the answer to that takes it off the list, records it as granted, hands it over and
 * saves. Resumed orders share the list, but each one's answer starts the consumption of the next.
 */
#include "services/account/KelvaneCNServices.h"

#include "config/tables/PayConfig.h"
#include "data/PlayerDataServices.h"
#include "framework/Port.h"
#include "framework/text/Parse.h"
#include "framework/util/LogHelper.h"
#include "services/SDKHelper.h"
#include "services/account/PurchasingServices.h"
#include "services/adverts/KelvaneCNAdController.h"
#include "services/analytics/TrackCustom.h"
#include "services/bridge/BraskenMobile.h"
#include "services/bridge/BraskenMobileManger.h"
#include "services/ports/NewPlayerMark.h"
#include "services/ports/OrderDelivery.h"
#include "services/server/BraskenMobileServices.h"

using namespace engine;
using namespace Pellory;
using SdkAnswers::Order;

namespace {

void TraceAnswer(const char* label, const std::string& json) {
    LogHelper::SDKLog(label + SdkAnswers::Masked(json));
}

// An id of spaces alone counts as missing. The trimmed text serves only this test; the ids
// themselves are passed on as received.
bool CanBeConsumed(const std::string& productId, const std::string& orderId) {
    return !Trim(productId).empty() && !Trim(orderId).empty();
}

/// 0 for a product that the shop does not sell.
int ConfigIdOf(const std::string& productId) {
    const std::vector<PayConfig>& products = Tables().GetAll<PayConfig>();
    const auto found = std::ranges::find(products, productId, &PayConfig::PayID);
    return found == products.end() ? 0 : found->Id;
}

}  // namespace

void KelvaneCNServices::Init() {
    BraskenMobile::InitializeSdk("0");
    RegisterEvent();
    Login();
}

void KelvaneCNServices::RegisterEvent() {
    BraskenMobileManger& sdk = BraskenMobileManger::Instance();
    BraskenMobileServicesManger& server = BraskenMobileServicesManger::Instance();
    server.GetMarkIdByOsEvent.Add({this, &KelvaneCNServices::GetMarkIdByOsEvent});
    server.LoginEvent.Add({this, &KelvaneCNServices::LoginEvent});
    sdk.MPayResultEvent.Add({this, &KelvaneCNServices::MPayResultEvent});
    sdk.MConsumeResultEvent.Add({this, &KelvaneCNServices::MConsumeResultEvent});
    server.PayrecordSubmitEvent.Add({this, &KelvaneCNServices::PayrecordSubmitEvent});
    sdk.MResumePurchaseEvent.Add({this, &KelvaneCNServices::MResumePurchaseEvent});
}

void KelvaneCNServices::Login() {
    BraskenMobileServices::_GetMarkIdByOs();
}

void KelvaneCNServices::GetMarkIdByOsEvent(Text /*text*/) {
    // The arrival of this answer is what moves the login on; its text is not used, and the log
    // gets only the mask.
    LogInfo("MarkId{}", SdkAnswers::kMask);
    BraskenMobileServices::_Login();
}

void KelvaneCNServices::LoginEvent(Text json) {
    TraceAnswer("登录返回", json);
    const std::optional<std::string> userId = SdkAnswers::ReadLogin(json);
    // An answer without a user id ends the chain: UserId keeps its value and LoginComplete does
    // not run.
    if (!userId) return;
    PlayerDataServices::Instance().UserId = *userId;
    LogHelper::SDKLog(*userId);
    LoginComplete();
}

void KelvaneCNServices::LoginComplete() {
    PelloryAd::KelvaneCNAdController::Instance().Init();
    if (Port<NewPlayerMark>::Get().IsNewPlayer()) TrackCustom::RegisterEvent();
    TrackCustom::LoginEvent();
}

void KelvaneCNServices::PayProduct(Text payId, Buyer OnComplete, const Action& /*cancel*/, Text acId, double price) {
    // The product id is kept so that MPayResultEvent can tell this payment's answer from
    // another's. A buyer replaced here is dropped without being called, and `cancel` is unused: a
    // failed payment reaches OnComplete as false.
    _productId = payId;
    _productAction = std::move(OnComplete);
    BraskenMobile::_InternalPay(payId, acId, price);
}

void KelvaneCNServices::MPayResultEvent(Text json) {
    TraceAnswer("支付结果回调:", json);
    const std::optional<Order> paid = SdkAnswers::ReadOrder(json);
    if (!paid) return TriggerEvent(false);
    if (paid->Orderstatus != Order::kPaid) {
        // A failure that names another product, or an order that was paid, is not this payment's.
        const bool isOfAnother =
            (!Trim(paid->Goodsid).empty() && paid->Goodsid != _productId) || IsKnown(paid->Orderid);
        // While product A is being paid, a failure naming B is ignored, but one that names no
        // product and no known order still ends A's payment.
        if (!isOfAnother) TriggerEvent(false);
        return;
    }

    if (CanBeConsumed(paid->Goodsid, paid->Orderid)) {
        // A repeated answer stops here, so an order is listed and consumed once however often the
        // SDK reports it.
        if (IsKnown(paid->Orderid)) return;
        _seenOrders.insert(paid->Orderid);
        // The buyer moves from the payment to its order, so a later payment cannot replace it. An
        // order for another product is listed without a buyer and is granted through
        // OrderDelivery.
        Buyer buyer = paid->Goodsid == _productId ? std::exchange(_productAction, nullptr) : nullptr;
        _purchasingHis.push_back({paid->Goodsid, ConfigIdOf(paid->Goodsid), paid->Orderid, std::move(buyer)});
    }
    // The order is listed before this call because MConsumeResult ignores an answer whose order it
    // cannot find.
    ConsumeProduct(paid->Goodsid, paid->Orderid);
}

void KelvaneCNServices::ConsumeProduct(Text productId, Text orderId) {
    LogInfo("开始消耗订单  productId：{}   orderId：{}", productId, orderId);
    if (CanBeConsumed(productId, orderId)) BraskenMobile::_Consume(productId, orderId);
}

bool KelvaneCNServices::IsOrderWaiting(Text payId) const {
    return std::ranges::find(_purchasingHis, payId, &OrderData::Goodsid) != _purchasingHis.end();
}

void KelvaneCNServices::MConsumeResultEvent(Text json) {
    TraceAnswer("消耗订单回调:", json);
    const std::optional<Order> answer = SdkAnswers::ReadOrder(json);
    answer ? MConsumeResult(*answer) : FailConsumption();
}

bool KelvaneCNServices::IsKnown(const std::string& orderId) const {
    // The set lasts for this run only, while the granted ids are saved. An order that was seen but
    // not granted is therefore unknown in the next run and can be resumed.
    return _seenOrders.contains(orderId) || PurchasingServices::IsOrderGranted(orderId);
}

/// The answer names no order, so it fails the oldest buyer whose order is being consumed. The order itself stays, for
/// a later answer or the next run to grant.
void KelvaneCNServices::FailConsumption() {
    if (_purchasingHis.empty()) return TriggerEvent(false);
    const auto order =
        std::ranges::find_if(_purchasingHis, [](const OrderData& data) { return data.Waiting != nullptr; });
    // Orders without a buyer, such as resumed ones, are passed over; if none has one, nobody is
    // told.
    if (order != _purchasingHis.end()) InvokeOnce(order->Waiting, false);
}

void KelvaneCNServices::MConsumeResult(const Order& answer) {
    const auto found = std::ranges::find(_purchasingHis, answer.Orderid, &OrderData::OrderId);
    // A repeated answer finds no order, since the first one removed it, and so cannot grant twice.
    if (answer.Orderstatus != Order::kConsumed || found == _purchasingHis.end()) return;
    // The order is moved out before any callback runs: a buyer may start something that changes
    // the list, which would invalidate a reference into it.
    OrderData order = std::move(*found);
    _purchasingHis.erase(found);
    // The answer's row id wins if it is a number, so "10004" gives 10004; otherwise the id looked
    // up at payment stays. A resumed order keeps the id it was resumed with.
    if (!order.IsResumed) order.ExcelId = TryParse<int>(answer.ExcelId).value_or(order.ExcelId);
    // Recorded ahead of the grant, so from here on IsKnown turns this order away whatever happens
    // below.
    PurchasingServices::OnOrderGranted(order.OrderId);

    // The SDK will not speak of this order again, so no failure may keep it from the player or from the save.
    Guarded([&] { Report(order); });
    // Guarded apart from the report, so that a failure in tracking does not cost the player the
    // product.
    Guarded([&] { Grant(order); });
    DataSaveHelper::SaveData();
    // Only a resumed order moves the queue on. If a bought one did, the head of the queue could be
    // consumed again while its first answer is still due.
    if (order.IsResumed) ReConsumeProduct();
}

void KelvaneCNServices::Report(const OrderData& order) {
    PayrecordSubmit();
    const PayConfig* product = Tables().Get<PayConfig>(order.ExcelId);
    // The record has already been submitted at this point; a product without a row or a price
    // loses only the payment tracking.
    if (!product || product->ExpendNumber.empty()) return LogError("The product {} has no price", order.ExcelId);
    BraskenMobile::_reyunTrackingIO_setPayment(order.OrderId, "weixinpay", "CNY", product->ExpendNumber.front());
}

void KelvaneCNServices::Grant(const OrderData& order) {
    // The buyer and OrderDelivery exclude each other, since using both would hand over the same
    // order twice.
    if (order.Waiting) return order.Waiting(true);
    LogHelper::SDKLog(fmt::format("重新消耗订单 订单ID：{}", order.ExcelId));
    Port<OrderDelivery>::Get().ReBuy(order.ExcelId);
}

void KelvaneCNServices::PayrecordSubmit() {
    BraskenMobileServices::_PayrecordSubmit();
}

void KelvaneCNServices::PayrecordSubmitEvent(Text json) {
    TraceAnswer("", json);
}

void KelvaneCNServices::FixOrder(Action Complete) {
    // Stored before the request, so that the answer finds it. A second call replaces a completion
    // that has not run yet.
    _onComplete = std::move(Complete);
    BraskenMobile::_FixOrder();
}

void KelvaneCNServices::MResumePurchaseEvent(Text json) {
    TraceAnswer("恢复订单回调:", json);
    if (const auto orders = SdkAnswers::ReadResumedOrders(json)) MResumePurchase(*orders);
}

void KelvaneCNServices::MResumePurchase(const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        const std::optional<int> excelId = TryParse<int>(order.ExcelId);
        if (order.Orderstatus != Order::kPaid || !excelId || !CanBeConsumed(order.Goodsid, order.Orderid)) continue;
        if (IsKnown(order.Orderid)) continue;
        // Marked inside the loop, so an order that appears twice in one answer is queued once.
        _seenOrders.insert(order.Orderid);
        PurchasingServices::OnCustomRestore(order.ExcelId);
        _purchasingHis.push_back({order.Goodsid, *excelId, order.Orderid, nullptr, true});
    }
    const auto resumed = std::ranges::count(_purchasingHis, true, &OrderData::IsResumed);
    LogHelper::SDKLog(fmt::format("一共有{0} 个 未被消耗的订单", resumed));
    // Called even when nothing was added: with no resumed order in the list it runs the completion
    // at once.
    ReConsumeProduct();
}

void KelvaneCNServices::ReConsumeProduct() {
    // MConsumeResult erases an order before it calls this, so the search finds the next one. With
    // A, B and C resumed, A's answer consumes B, B's consumes C, and C's runs the completion.
    const auto head = std::ranges::find(_purchasingHis, true, &OrderData::IsResumed);
    head == _purchasingHis.end() ? TriggerComplete() : ConsumeProduct(head->Goodsid, head->OrderId);
}

void KelvaneCNServices::Test() {
    // This takes the same way as a purchase from the game, so it starts a payment and replaces the
    // buyer of one under way.
    SDKHelper::Instance().Pay("10004", [](bool isPaid) { LogHelper::Log(isPaid ? "购买成功" : "购买失败"); });
}
