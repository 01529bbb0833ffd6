/*
 * Reads the device clock as Unix milliseconds, rounding the present moment but flooring to the UTC
 * date for day starts.
 */
#include "framework/time/TimeTool.h"

#include "engine/core/Application.h"

namespace Pellory {

using namespace std::chrono;

std::int64_t TimeTool::GetTime() {
    return round<milliseconds>(engine::App().Host.Now()).time_since_epoch().count();
}

std::int64_t TimeTool::GetTodayTime() {
    return milliseconds(floor<days>(engine::App().Host.Now()).time_since_epoch() - 8h).count();
}

}  // namespace Pellory
