#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Pellory {

/// The game's shared random source: a stream apart from the engine's, seeded by the host like that one.
class RandomHelper {
public:
    struct WeightRow {
        int Value = 0;
        int Weight = 0;
    };

    /// From `min` up to but not including `max`; `min` when they are equal.
    static int RandomNumber(int min, int max);
    /// The first row's value when no row has weight; throws when there are no rows.
    static int RandomByWeight(const std::vector<WeightRow>& rows);
    /// The same for rows written "value:weight".
    static int RandomByWeight(const std::vector<std::string>& rows);
    /// Three capitals from "A" to "Y".
    static std::string RandomLetter();
    static std::uint64_t RandUInt64();
    static std::int64_t RandInt64() { return static_cast<std::int64_t>(RandUInt64()); }
};

}  // namespace Pellory
