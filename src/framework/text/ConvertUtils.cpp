/*
 * Cuts a text at a separator, drops the empty pieces and, for the numeric lists, parses what is
 * left.
 */
#include "framework/text/ConvertUtils.h"

#include "framework/text/Parse.h"
#include "framework/text/StringHelper.h"

namespace {

template <class Number>
std::vector<Number> ParseAll(const std::vector<std::string>& pieces) {
    std::vector<Number> numbers;
    // A piece of blanks alone is not empty, so it gets this far and throws.
    for (const std::string& piece : pieces) numbers.push_back(Pellory::Parse<Number>(piece));
    return numbers;
}

}  // namespace

std::vector<std::string> ConvertUtils::GetStringListByString(std::string_view content, char splitChar) {
    std::vector<std::string> pieces = Pellory::StringHelper::ToStrList(content, splitChar);
    // "1,,2" becomes two pieces, so positions in the list may differ from those in the text.
    std::erase(pieces, "");
    return pieces;
}

std::vector<int> ConvertUtils::GetIntListByString(std::string_view content, char splitChar) {
    return ParseAll<int>(GetStringListByString(content, splitChar));
}

std::vector<float> ConvertUtils::GetFloatListByString(std::string_view content, char splitChar) {
    return ParseAll<float>(GetStringListByString(content, splitChar));
}
