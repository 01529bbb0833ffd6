#include <cstdlib>

#include "reliability/RandomPlay.h"

namespace {

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

/// A few short runs here; the long form sets these to 200 seeds of 20,000 frames.
const int kFirstSeed = FromEnvironment("MARCHLINE_SEED", 1);
const int kSeeds = FromEnvironment("MARCHLINE_SEEDS", 4);
const int kFrames = FromEnvironment("MARCHLINE_FRAMES", 3000);

class AnyPlay : public RandomPlay, public testing::WithParamInterface<int> {};

/// Every other seed starts from a save some weeks in, the rest as a new player.
TEST_P(AnyPlay, NeitherCrashesNorLogsAnErrorNorLosesGoldNorStrandsThePlayer) {
    const int seed = GetParam();
    PlayAtRandom(seed, kFrames, seed % 2 == 0);
    if (HasFailure()) return;
    GoHomeAndFight();
}

INSTANTIATE_TEST_SUITE_P(Seed, AnyPlay, testing::Range(kFirstSeed, kFirstSeed + kSeeds));

}  // namespace
