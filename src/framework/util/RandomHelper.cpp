/*
 * Draws numbers, weighted rows and letters from one shared Stream, so each draw moves the sequence
 * on for all later callers.
 */
#include "framework/util/RandomHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "framework/text/StringHelper.h"

namespace Pellory {

namespace {

struct Stream : engine::Random {
    // Inverting the bits of the host's seed gives this stream a different seed from that value
    // itself.
    Stream() : Random(~engine::App().Host.Seed()) {}
};

}  // namespace

int RandomHelper::RandomNumber(int min, int max) {
    return engine::Shared<Stream>().Range(min, max);
}

int RandomHelper::RandomByWeight(const std::vector<WeightRow>& rows) {
    int total = 0;
    for (const WeightRow& row : rows) total += row.Weight;
    int draw = RandomNumber(0, total);
    for (const WeightRow& row : rows) {
        // With weights 2, 3 and 5 a draw of 4 goes to 2, then to -1, and picks the second row. A
        // row of weight 0 never turns the draw negative, so it is never picked here.
        draw -= row.Weight;
        if (draw < 0) return row.Value;
    }
    // Reached when the weights add up to 0; at() throws if there are no rows.
    return rows.at(0).Value;
}

int RandomHelper::RandomByWeight(const std::vector<std::string>& rows) {
    std::vector<WeightRow> table;
    for (const std::string& row : rows) {
        const std::vector<int> cells = StringHelper::ToIntArr(row, ':');
        // A row with fewer than two numbers throws here.
        table.push_back({cells.at(0), cells.at(1)});
    }
    return RandomByWeight(table);
}

std::string RandomHelper::RandomLetter() {
    std::string letters(3, 'A');
    for (char& letter : letters) letter = static_cast<char>(RandomNumber('A', 'Z'));
    return letters;
}

std::uint64_t RandomHelper::RandUInt64() {
    return engine::Shared<Stream>().Next();
}

}  // namespace Pellory
