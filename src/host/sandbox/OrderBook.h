#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace host {

/// An order, with the members that the SDK's answers give it.
struct SandboxOrder {
    static constexpr int kCancelled = 0;
    static constexpr int kPaid = 1;
    static constexpr int kConsumed = 2;

    std::string Orderid;
    std::string Goodsid;
    std::string Goodsinfo;
    int Orderstatus = kCancelled;
};
BOOST_DESCRIBE_STRUCT(SandboxOrder, (), (Orderid, Goodsid, Goodsinfo, Orderstatus))

/// The sandbox's orders. Every change goes to the file at once, as it would to a store's server.
/// A product id is the product's name and the game's number for it, as in "bag_of_gold.10005".
class OrderBook {
public:
    explicit OrderBook(std::filesystem::path file);

    /// "Bag of gold".
    static std::string TitleOf(const std::string& productId);

    SandboxOrder Pay(const std::string& productId);
    /// The order as it is afterwards. A store consumes an order once: a cancelled one answers when there is no such
    /// order, or when it was consumed before.
    SandboxOrder Consume(const std::string& orderId);
    std::vector<SandboxOrder> Unconsumed() const;
    /// Whether an order of the product is paid and not yet consumed. A store sells no second one until it is.
    bool HasUnconsumed(const std::string& productId) const;

private:
    void Save() const;

    std::filesystem::path _file;
    std::vector<SandboxOrder> _orders;
};

}  // namespace host
