#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFwd.h"

/// Reads the JSON that the SDK and the servers answer with. Nothing here throws, whatever the text.
namespace SdkAnswers {

/// A member's value. Null when it is missing or `object` is no object.
const engine::Json& Member(const engine::Json& object, std::string_view name);
/// A member as text: a string as it is, null as "", anything else as its JSON.
std::string Text(const engine::Json& object, std::string_view name);
/// A member that is a string, or a number as its text. Null when it is anything else, so that an id of the wrong kind
/// counts as missing.
std::optional<std::string> Scalar(const engine::Json& object, std::string_view name);
/// A member that is a whole number, or a string that spells one.
std::optional<int> Number(const engine::Json& object, std::string_view name);
/// The member "data", parsed when it comes as a string. Null when there is none.
engine::Json Data(const engine::Json& answer);

/// One line of JSON, with replacement characters for bytes that are not UTF-8.
std::string Write(const engine::Json& json);

/// An order, as the SDK describes it.
struct Order {
    static constexpr int kPaid = 1;
    static constexpr int kConsumed = 2;

    std::optional<int> Orderstatus;
    std::string Goodsid;  ///< The store's product id.
    std::string Orderid;
    std::string ExcelId;  ///< The `PayConfig` id that "Goodsinfo" ends in.
};

/// The account id of a login answer. None when the answer names none.
std::optional<std::string> ReadLogin(std::string_view json);
/// The order of a pay or consume answer.
std::optional<Order> ReadOrder(std::string_view json);
std::optional<std::vector<Order>> ReadResumedOrders(std::string_view json);

inline constexpr char kMask[] = "***";
/// `text` as the log may hold it: with every mark id, token and signature replaced by `kMask`.
std::string Masked(std::string_view text);

}  // namespace SdkAnswers
