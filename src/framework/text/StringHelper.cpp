/*
 * Formats, splits and enciphers text for the rest of the program. Both number formats take their
 * unit from GetNumUnit and then cut the digits as text, so length is no limit. The numeric lists
 * build on the single-character ToStrList and on Parse, while Fill hands each placeholder to
 * ValueOf. Encode and Uncode read the key from the settings at each call.
 */
#include "framework/text/StringHelper.h"

#include <cmath>
#include <regex>

#include "engine/core/Application.h"
#include "engine/crypto/Crypto.h"
#include "framework/text/Parse.h"

namespace Pellory {

using namespace engine;

namespace {

template <class Number>
std::vector<Number> ToNumbers(std::string_view text, char separator) {
    std::vector<Number> numbers;
    for (const std::string& piece : StringHelper::ToStrList(text, separator)) {
        // Empty pieces keep their place as 0: "1,,2" gives 1, 0, 2.
        numbers.push_back(piece.empty() ? 0 : Parse<Number>(piece));
    }
    return numbers;
}

/// What the inside of a placeholder, such as "0" or "1:f2", stands for.
std::optional<std::string> ValueOf(std::string_view placeholder, const std::vector<std::string>& args) {
    const std::size_t colon = placeholder.find(':');
    const auto index = TryParse<std::size_t>(placeholder.substr(0, colon));
    // None tells Fill to leave the placeholder as written.
    if (!index || *index >= args.size()) return std::nullopt;
    const std::string& value = args[*index];
    if (colon == std::string_view::npos) return value;

    const std::string style = ToLower(std::string(placeholder.substr(colon + 1)));
    const auto decimals = style.starts_with('f') ? TryParse<std::uint8_t>(style.substr(1)) : std::nullopt;
    const auto number = TryParse<double>(value);
    // An unknown style or a value that is no number goes in unformatted.
    if (!decimals || !number) return value;
    const double scale = std::pow(10, *decimals);
    // Rounded before formatting, so that halves go away from zero: 0.125 with "f2" becomes 12.5,
    // then 13, then "0.13".
    return fmt::format("{:.{}f}", std::round(*number * scale) / scale, int{*decimals});
}

std::string SaveKey() {
    constexpr std::size_t kDigits = 32;
    const std::string hex = App().Settings.Text("save.key");
    // Checked before decoding, so that FromHex gets exactly the digits of a 16-byte key.
    if (hex.size() != kDigits || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw FatalError("The setting save.key must be 32 hexadecimal digits");
    }
    return FromHex(hex);
}

}  // namespace

StringHelper::NumUnit StringHelper::GetNumUnit(std::string_view str, int len) {
    constexpr std::string_view kShortUnits = "KMBT";
    constexpr int kLastUnit = 29;
    const int excess = static_cast<int>(str.size()) - len;
    if (excess <= 0) return {};
    // One unit covers three lengths: with `len` 3, four to six digits are rank 0 ("K") and seven
    // are rank 1 ("M"). The cap holds the rank at 29, beyond which the head grows longer than
    // `len`.
    const std::size_t rank = std::min((excess - 1) / 3, kLastUnit);
    const int digits = 3 * static_cast<int>(rank) + 3;
    if (rank < kShortUnits.size()) return {{kShortUnits[rank]}, digits};
    // Rank 4 is "aa" and rank 29 is "az"; a higher cap would run past the letter z.
    return {{'a', static_cast<char>('a' + rank - kShortUnits.size())}, digits};
}

std::string StringHelper::SetNumToKMB(std::string_view numStr) {
    // The sign comes off first, or it would count as a digit.
    if (numStr.starts_with('-')) return "-" + SetNumToKMB(numStr.substr(1));
    const auto [unit, digits] = GetNumUnit(numStr, 3);
    const std::string_view head = numStr.substr(0, numStr.size() - digits);
    // The two digits after the head: "1050" splits into "1" and "05", giving "1.05K". Without a
    // unit the head is the whole number and this is empty.
    const std::string_view decimals = numStr.substr(head.size(), 2);
    if (decimals.empty() || decimals == "00") return fmt::format("{}{}", head, unit);
    return fmt::format("{}.{}{}", head, decimals, unit);
}

std::string StringHelper::SetNum(std::string_view numStr) {
    const auto [unit, digits] = GetNumUnit(numStr, 6);
    std::string head(numStr.substr(0, numStr.size() - digits));
    // Works from the right, so that an insertion does not shift the places still to come. The size
    // is signed, so a head under three digits starts below zero and skips the loop.
    for (auto comma = std::ssize(head) - 3; comma > 0; comma -= 3) head.insert(comma, ",");
    return head + unit;
}

std::string StringHelper::Fill(std::string_view text, const std::vector<std::string>& args) {
    std::string filled;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('{') ? text.find('}') : std::string_view::npos;
        // A filled value is not scanned again, so braces inside an argument stay text.
        if (const auto value =
                close == std::string_view::npos ? std::nullopt : ValueOf(text.substr(1, close - 1), args)) {
            filled += *value;
            text.remove_prefix(close + 1);
        } else {
            filled += text.front();
            // "{{0}}" gets here because "{0" is no index: each pair shrinks to one brace and the
            // result is "{0}". An unfilled "{5}" passes through one character at a time.
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return filled;
}

std::string StringHelper::CColor(std::string_view source, std::string_view color) {
    return fmt::format("[color={}]{}[/color]", color, source);
}

std::vector<int> StringHelper::ToIntList(std::string_view str, char single) {
    return ToNumbers<int>(str, single);
}

std::vector<float> StringHelper::ToFloatList(std::string_view str, char single) {
    return ToNumbers<float>(str, single);
}

std::vector<std::string> StringHelper::ToStrList(std::string_view str, char single) {
    if (str.empty()) return {};
    // Starts with one piece, so a separator at the end leaves an empty last one: "1," gives "1"
    // and "".
    std::vector<std::string> pieces(1);
    for (const char letter : str) {
        if (letter == single) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> StringHelper::ToStrList(const std::string& str, const std::string& single) {
    // An invalid pattern throws here.
    const std::regex separator(single);
    std::vector<std::string> pieces;
    auto start = str.begin();
    for (std::sregex_iterator match(str.begin(), str.end(), separator), end; match != end; ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    // The rest after the last match; with no match, the whole text, even an empty one, is the
    // single piece.
    pieces.emplace_back(start, str.end());
    return pieces;
}

Vec3 StringHelper::strToVector3(std::string_view str) {
    Vec3 vector(0);
    Guarded([&] {
        const std::vector<std::string> axes = ToStrList(str, ',');
        // Assigned only once all three axes have parsed, so a failure leaves the zero vector.
        vector = Vec3(Parse<int>(axes.at(0)), Parse<int>(axes.at(1)), Parse<int>(axes.at(2)));
    });
    return vector;
}

StringHelper::Bytes StringHelper::HexToBytes(std::string_view hexString) {
    if (hexString.size() % 2 != 0) {
        throw std::invalid_argument(fmt::format("The binary key cannot have an odd number of digits: {0}", hexString));
    }
    return ToUtf8(FromHex(hexString));
}

std::string StringHelper::Encode(std::string_view input) {
    return ToBase64(AesEncrypt(input, SaveKey()));
}

std::string StringHelper::Uncode(std::string_view valueDense) {
    // Read first, so a bad key throws before the text is decoded.
    const std::string key = SaveKey();
    return AesDecrypt(FromBase64(valueDense), key, Padding::Iso10126);
}

}  // namespace Pellory
