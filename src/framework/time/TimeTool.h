#pragma once

#include <cstdint>

namespace Pellory {

/// Unix milliseconds by the device clock alone. Its days begin eight hours before the UTC date does.
class TimeTool {
public:
    static std::int64_t GetTime();
    static std::int64_t GetTodayTime();
    static std::int64_t GetTomorrowTime() { return GetTodayTime() + kDay; }
    static std::int64_t GetThreeDay() { return GetTodayTime() + 3 * kDay; }
    static std::int64_t GetSevenDay() { return GetTodayTime() + 7 * kDay; }

private:
    static constexpr std::int64_t kDay = 86'400'000;
};

}  // namespace Pellory
