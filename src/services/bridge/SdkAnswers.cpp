/*
 * Reads the SDK's JSON answers and masks secrets in text. ReadLogin, ReadOrder and
 * ReadResumedOrders take the "data" member through Data, check its shape and pick fields with the
 * lenient accessors Text, Scalar and Number. Masked works apart from these: MaskText and MaskValue
 * call each other to follow JSON held inside strings.
 */
#include "services/bridge/SdkAnswers.h"

#include "engine/core/Json.h"
#include "framework/text/Parse.h"

using namespace engine;

namespace SdkAnswers {
namespace {

std::string GetExcelIdFromJsonData(const Json& data) {
    constexpr std::size_t kPrefixLength = 12;
    const std::string info = Scalar(data, "Goodsinfo").value_or("");
    std::size_t skipped = 0;
    const auto id = std::ranges::find_if(info, [&](char byte) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the prefix is 12
        // characters, not 12 bytes. Twelve characters of three bytes each skip 36 bytes.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        return startsCharacter && skipped++ == kPrefixLength;
    });
    // A text of 12 characters or fewer leaves the iterator at the end and gives an empty id.
    return {id, info.end()};
}

Order ToOrder(const Json& data) {
    return {Number(data, "Orderstatus"), Scalar(data, "Goodsid").value_or(""), Scalar(data, "Orderid").value_or(""),
            GetExcelIdFromJsonData(data)};
}

bool NamesASecret(std::string_view text) {
    const std::string lower = Pellory::ToLower(std::string(text));
    // Matches parts of names in any case, so "accessToken" is caught, and so is a harmless
    // "design".
    return std::ranges::any_of(std::array{"markid", "token", "sign"},
                               [&](const char* name) { return lower.find(name) != std::string::npos; });
}

std::string MaskText(std::string_view text, int layers);

void MaskValue(Json& json, int layers) {
    if (json.is_string()) json = MaskText(json.get_ref<const std::string&>(), layers);
    if (!json.is_structured()) return;
    for (const auto& member : json.items()) {
        if (NamesASecret(member.key())) {
            // The whole value is replaced, even an object or array, without looking inside.
            member.value() = kMask;
        } else {
            // Nesting of objects and arrays does not use up a layer; parsing a string does.
            MaskValue(member.value(), layers);
        }
    }
}

/// Looks into so many layers of JSON held in strings. Any other text that names a secret is masked as a whole.
std::string MaskText(std::string_view text, int layers) {
    // With no layers left the text is not parsed, and the next line masks it whole if it mentions
    // a secret. This bounds the work on strings nested in strings.
    Json json = layers > 0 ? TryParseJson(text) : Json();
    if (!json.is_structured()) return std::string(NamesASecret(text) ? kMask : text);
    MaskValue(json, layers - 1);
    return json.dump();
}

}  // namespace

// A missing member, or a value that is not an object, gives the static null, so callers can chain
// without checks. Otherwise the reference points into the object and must not outlive it.
const Json& Member(const Json& object, std::string_view name) {
    static const Json kNull;
    const auto member = object.find(name);
    return member == object.end() ? kNull : *member;
}

std::string Text(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    if (member.is_null()) return "";
    // A string comes without quotes, anything else as its JSON text, such as "true" or "12".
    return member.is_string() ? member.get<std::string>() : member.dump();
}

std::optional<std::string> Scalar(const Json& object, std::string_view name) {
    const Json& member = Member(object, name);
    if (member.is_string()) return member.get<std::string>();
    if (member.is_number()) return member.dump();
    // Booleans, null, objects and arrays do not count as scalars.
    return std::nullopt;
}

std::optional<int> Number(const Json& object, std::string_view name) {
    return Pellory::TryParse<int>(Text(object, name));
}

Json Data(const Json& answer) {
    const Json& data = Member(answer, "data");
    // The SDK's "data" may be JSON itself or a string that contains JSON. The result is a copy, so
    // it may outlive the parsed answer, which callers pass as a temporary.
    return data.is_string() ? TryParseJson(data.get_ref<const std::string&>()) : data;
}

std::string Write(const Json& json) {
    // Invalid UTF-8 becomes the replacement character here, whereas a plain dump would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> ReadLogin(std::string_view json) {
    const Json data = Data(TryParseJson(json));
    return data.is_object() ? Scalar(data, "userid") : std::nullopt;
}

std::optional<Order> ReadOrder(std::string_view json) {
    const Json data = Data(TryParseJson(json));
    if (!data.is_object()) return std::nullopt;
    return ToOrder(data);
}

std::optional<std::vector<Order>> ReadResumedOrders(std::string_view json) {
    const Json data = Data(TryParseJson(json));
    if (!data.is_array()) return std::nullopt;
    std::vector<Order> orders;
    // An empty array gives an empty list, which is distinct from the nullopt for data that is no
    // array.
    for (const Json& order : data) orders.push_back(ToOrder(order));
    return orders;
}

std::string Masked(std::string_view text) {
    // The outer text is the first layer, so JSON strings are opened two levels deep inside it.
    constexpr int kLayers = 3;
    return MaskText(text, kLayers);
}

}  // namespace SdkAnswers
