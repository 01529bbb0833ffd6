#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "pack/models/Statement.h"

namespace pack {

/// Reads the words of a statement from left to right, and refuses the statement when one is not what was asked for.
class WordReader {
public:
    /// Starts after the keyword.
    explicit WordReader(const Statement& statement) : Source(statement) {}

    bool AtEnd() const { return _next == Source.Words.size(); }
    void ExpectEnd() const;
    /// Passes the next word if it is this one.
    bool Accept(std::string_view word);
    void Expect(std::string_view word);

    const std::string& Word();
    float Number();
    float NumberOr(float fallback) { return TakeNumber().value_or(fallback); }
    /// A whole number of at least `least`.
    int Count(int least = 1);
    engine::Vec2 Pair() { return {Number(), Number()}; }
    engine::Vec3 Triple() { return {Number(), Number(), Number()}; }
    /// A number that is followed by a colon, as in "50:", if one is next.
    std::optional<float> TakeLabel() { return TakeNumber(":"); }

    /// All the numbers that follow, as at least `least` vectors.
    template <class Vector>
    std::vector<Vector> Vectors(std::size_t least) {
        std::vector<Vector> vectors;
        while (vectors.size() < least || PeekNumber()) {
            Vector& vector = vectors.emplace_back();
            for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = Number();
        }
        return vectors;
    }

    /// The next word's value if it is a number that ends in `suffix`.
    std::optional<float> PeekNumber(std::string_view suffix = "") const;
    /// Refuses the statement, saying what should have stood in place of the next word.
    [[noreturn]] void RefuseNext(std::string_view expected) const;

    const Statement& Source;

private:
    std::optional<float> TakeNumber(std::string_view suffix = "");

    std::size_t _next = 1;
};

}  // namespace pack
