/*
 * Walks through the words of one statement with a single position, `_next`. Reads check the word
 * before they pass it, so RefuseNext can still quote the one that did not fit.
 */
#include "pack/models/WordReader.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace pack {

void WordReader::ExpectEnd() const {
    if (!AtEnd()) RefuseNext("the end of the line");
}

bool WordReader::Accept(std::string_view word) {
    if (AtEnd() || Source.Words[_next] != word) return false;
    ++_next;
    return true;
}

void WordReader::Expect(std::string_view word) {
    if (!Accept(word)) RefuseNext(fmt::format("\"{}\"", word));
}

const std::string& WordReader::Word() {
    if (AtEnd()) RefuseNext("a name");
    return Source.Words[_next++];
}

float WordReader::Number() {
    if (const auto number = TakeNumber()) return *number;
    RefuseNext("a number");
}

int WordReader::Count(int least) {
    constexpr int kMost = 4096;
    const auto number = PeekNumber();
    // Tests the peeked value, so that the word is still next when it is refused, and so that only
    // a whole number within range reaches the cast to int.
    if (!number || *number != std::floor(*number) || *number < least || *number > kMost) {
        RefuseNext(fmt::format("a whole number from {} to {}", least, kMost));
    }
    return static_cast<int>(Number());
}

std::optional<float> WordReader::PeekNumber(std::string_view suffix) const {
    if (AtEnd() || !Source.Words[_next].ends_with(suffix)) return std::nullopt;
    const std::string& word = Source.Words[_next];
    const char* end = word.data() + word.size() - suffix.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The number must fill the word up to the suffix, so "12abc" is none. from_chars also accepts
    // "inf" and "nan", which the last test turns away.
    if (stop != end || error != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<float> WordReader::TakeNumber(std::string_view suffix) {
    const auto number = PeekNumber(suffix);
    if (number) ++_next;
    return number;
}

void WordReader::RefuseNext(std::string_view expected) const {
    // Refuse throws, so the line below runs only when there is a word to quote.
    if (AtEnd()) Source.Refuse(fmt::format("expected {} at the end of the line", expected));
    Source.Refuse(fmt::format("expected {}, found \"{}\"", expected, Source.Words[_next]));
}

}  // namespace pack
