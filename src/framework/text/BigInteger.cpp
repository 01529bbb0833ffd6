/*
 * Reads decimal text of any length into an integer by multiplying and adding digit by digit, and
 * subtracts from the result.
 */
#include "framework/text/BigInteger.h"

#include "framework/text/Parse.h"

namespace Pellory {

StringHelper::BigInteger StringHelper::ToBigInteger(std::string_view str) {
    str = Trim(str);
    const bool isNegative = str.starts_with('-');
    if (isNegative || str.starts_with('+')) str.remove_prefix(1);
    BigInteger number;
    for (const char digit : str) {
        if (digit < '0' || digit > '9') return {};
        // One stray character drops everything read so far, so "12a" gives 0.
        number.Value *= 10;
        // A negative number is built downwards: "-12" runs 0, -1, -12.
        number.Value += isNegative ? '0' - digit : digit - '0';
    }
    return number;
}

std::string StringHelper::subtraction(std::string_view str, std::int64_t factor) {
    BigInteger number = ToBigInteger(str);
    number.Value -= factor;
    return number.Value.str();
}

}  // namespace Pellory
