#pragma once

#include <cstdint>

namespace engine {

/// A stream of random numbers that is the same on every machine for one seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The application's own stream, seeded by the host. What is only for show uses a stream of its own, so that a
    /// battle runs the same with and without drawing.
    static Random& Shared();

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

}  // namespace engine
