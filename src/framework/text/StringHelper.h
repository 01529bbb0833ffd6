#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace Pellory {

/// Numbers as the player reads them, lists in table cells, placeholders, and the cipher of the save.
class StringHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct NumUnit {
        std::string Unit;
        int Digits = 0;  ///< How many trailing digits the unit stands for.
    };

    static constexpr const char* PINK = "#FC8282";
    static constexpr const char* OffWhite = "#B7ADB5";

    /// "999", "1K", "1.05K", "12.34M": two decimals, cut and never rounded.
    static std::string SetNumToKMB(std::string_view numStr);
    static std::string SetNumToKMB(std::int64_t number) { return SetNumToKMB(std::to_string(number)); }
    /// "123,456", "1,234K".
    static std::string SetNum(std::string_view numStr);
    /// The unit that leaves at most `len` digits.
    static NumUnit GetNumUnit(std::string_view str, int len);
    static std::string IntToString(int value) { return std::to_string(value); }

    /// Fills "{0}", "{1}" and so on in a text known only at run time. "{{" and "}}" are single braces; "{0:f2}" rounds
    /// to two decimals; a placeholder without an argument stays as it is.
    template <class... Args>
    static std::string Fmt(std::string_view text, const Args&... args) {
        return Fill(text, {fmt::format("{}", args)...});
    }
    static std::string CColor(std::string_view source, std::string_view color);

    /// An empty text is an empty list and an empty piece is 0; a piece that is no number throws.
    static std::vector<int> ToIntList(std::string_view str, char single);
    static std::vector<int> ToIntArr(std::string_view str, char single) { return ToIntList(str, single); }
    static std::vector<float> ToFloatList(std::string_view str, char single);
    static std::vector<std::string> ToStrList(std::string_view str, char single);
    /// Splits at every match of a regular expression.
    static std::vector<std::string> ToStrList(const std::string& str, const std::string& single);
    /// Reads "1,2,3"; anything else is logged and gives zero.
    static engine::Vec3 strToVector3(std::string_view str);

    static Bytes ToUtf8(std::string_view str) { return {str.begin(), str.end()}; }
    static Bytes ToBytes(std::string_view str) { return ToUtf8(str); }
    static Bytes ToByteArray(std::string_view str) { return ToUtf8(str); }
    static Bytes HexToBytes(std::string_view hexString);

    /// Defined in "framework/text/BigInteger.h", which is slow to compile.
    struct BigInteger;
    /// 0 for a text that is no number.
    static BigInteger ToBigInteger(std::string_view str);
    static std::string subtraction(std::string_view str, std::int64_t factor);

    /// AES-128 under the setting "save.key" (32 hex digits), as Base64. Both throw on a bad key, and `Uncode` on a
    /// text that does not decipher.
    static std::string Encode(std::string_view input);
    static std::string Uncode(std::string_view valueDense);

private:
    static std::string Fill(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace Pellory
