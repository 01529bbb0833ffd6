/*
 * Advances a 64-bit state and maps its output onto integer and float ranges, so the order of calls
 * decides which caller gets which number.
 */
#include "engine/core/Random.h"

#include "engine/core/Application.h"

namespace engine {

Random& Random::Shared() {
    struct SeededByHost : Random {
        SeededByHost() : Random(App().Host.Seed()) {}
    };
    return engine::Shared<SeededByHost>();
}

/// SplitMix64: a counter, stirred.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // An empty range leaves the stream where it was.
    if (max <= min) return min;
    // Widened first: the full `int` range is 4294967295 wide, which overflows `int`.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so the converted number stays at most 16777215.
    constexpr int kFloatBits = 24;
    return min + (max - min) * static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace engine
