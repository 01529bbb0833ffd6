/*
 * Keeps the sandbox's orders in memory and mirrors them to one JSON file. Paying appends an order
 * and consuming changes its status in place; both rewrite the whole file before they return, so a
 * restart finds the same orders. Orders are not erased, which the numbering of new ones relies on.
 */
#include "host/sandbox/OrderBook.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

using namespace engine;

namespace host {

OrderBook::OrderBook(std::filesystem::path file) : _file(std::move(file)) {
    try {
        // A file that does not parse leaves the book empty, and the next `Save` then overwrites
        // it.
        if (exists(_file)) _orders = FromJson<std::vector<SandboxOrder>>(TryParseJson(ReadFile(_file)));
    } catch (const std::exception& error) {
        LogWarning("The sandbox starts a new order book in place of {}: {}", _file.string(), error.what());
    }
}

std::string OrderBook::TitleOf(const std::string& productId) {
    std::string title = productId.substr(0, productId.rfind('.'));
    std::ranges::replace(title, '_', ' ');
    if (!title.empty()) title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

SandboxOrder OrderBook::Pay(const std::string& productId) {
    constexpr char kInfoPrefix[] = "sandbox-item";  // The game skips twelve characters.
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole id counts as the
    // number. "bag_of_gold.10005" gives "sandbox-item10005".
    const std::string number = productId.substr(productId.rfind('.') + 1);
    _orders.push_back(
        {fmt::format("sandbox-{:06}", _orders.size() + 1), productId, kInfoPrefix + number, SandboxOrder::kPaid});
    Save();
    return _orders.back();
}

SandboxOrder OrderBook::Consume(const std::string& orderId) {
    const auto order = std::ranges::find(_orders, orderId, &SandboxOrder::Orderid);
    // The order returned here carries only the id and keeps the default status, `kCancelled`.
    if (order == _orders.end() || order->Orderstatus != SandboxOrder::kPaid) return {orderId};
    order->Orderstatus = SandboxOrder::kConsumed;
    Save();
    return *order;
}

std::vector<SandboxOrder> OrderBook::Unconsumed() const {
    std::vector<SandboxOrder> paid = _orders;
    std::erase_if(paid, [](const SandboxOrder& order) { return order.Orderstatus != SandboxOrder::kPaid; });
    return paid;
}

bool OrderBook::HasUnconsumed(const std::string& productId) const {
    return std::ranges::any_of(_orders, [&](const SandboxOrder& order) {
        return order.Goodsid == productId && order.Orderstatus == SandboxOrder::kPaid;
    });
}

void OrderBook::Save() const {
    ReplaceFile(_file, ToJson(_orders).dump(2));
}

}  // namespace host
