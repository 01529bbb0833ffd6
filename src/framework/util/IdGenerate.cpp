/*
 * Makes numeric ids from counters shared across the run, and text ids from random digits and the
 * time.
 */
#include "framework/util/IdGenerate.h"

#include "engine/core/Application.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/RandomHelper.h"

namespace Pellory {

namespace {

struct Counters {
    int Increase = 0;
    int GameIdCount = 0;
};

/// Random but for the digits that mark it as such.
std::string NewGuid() {
    // The 4 marks a version 4 GUID, and y becomes one of 8, 9, a or b for the variant, which
    // leaves 122 random bits.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[RandomHelper::RandomNumber(0, 16)];
        if (digit == 'y') digit = "89ab"[RandomHelper::RandomNumber(0, 4)];
    }
    return guid;
}

}  // namespace

int IdGenerate::GenerateId() {
    constexpr int kTicksPerSecond = 10'000'000;
    // The remainder keeps the time part below ten million, so it fits an int. The third call, half
    // a second into a second, gives 3 + 5000000 = 5000003.
    return ++engine::Shared<Counters>().Increase +
           static_cast<int>(TimeHelper::ClientNowmMicroseconds() % kTicksPerSecond);
}

int IdGenerate::GenerateGameId() {
    return ++engine::Shared<Counters>().GameIdCount;
}

std::string IdGenerate::GetOnlyIdWithGuidAndTime() {
    return fmt::format("{}-{}", NewGuid(), TimeHelper::ClientNowmMicroseconds());
}

}  // namespace Pellory
