#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace Pellory {

class HttpResponse;

/// A clock that the player cannot move by changing the device's date: a time service is asked once a run.
/// The game day begins at 08:00 UTC. From the reply on, the calendar runs with the run's own clock, so that the day
/// turns in a running game while a new date on the device moves nothing; `ClientNow...` follow the device's clock.
class TimeHelper {
public:
    using DateTime = std::chrono::sys_seconds;

    static constexpr int OneDayMax = 86400;

    /// Asks the services of the settings "time.url" and "time.backupUrl" in turn until one answers. With neither set
    /// the device clock answers. Does nothing once the time is known, or while a request is under way.
    static void GetWebTime();
    static void GetWebTimeComplete(const HttpResponse& response);
    static bool IsGetWebTime();
    static engine::Event<>& FirstGetWebTime();
    /// Now in the game's zone: the reply's moment and the time that the run has been going since; until the reply the
    /// device's UTC time.
    static DateTime NetTime();

    /// Unix time, corrected by the time service.
    static int ClientNowSeconds();
    static std::int64_t ClientNowMillisecond();
    /// The device's own Unix time, in ticks of 100 ns.
    static std::int64_t ClientNowmMicroseconds();
    /// The game date as the number yyyymmdd.
    static int ClintNow();

    /// The Unix seconds at which a game day begins: this one, the next, the first not yet past, and a Wednesday's.
    static int TodayTime();
    static int TomorrowTime() { return TodayTime() + OneDayMax; }
    static int GetFiveClock();
    static int WednesdayFiveClock();
    /// From the reply to the next game day, less one for every `UpdateTomorrowSeconds`.
    static int TomorrowSeconds();
    static void UpdateTomorrowSeconds();
    /// Until the game date ends in the device's own zone.
    static int ToTomorrowNeedSecond();

    static int Year();
    static int Month();
    static int Day();
    static int GetMaxDay();
    /// 0 is Sunday.
    static int GetWeek();
    /// The Sunday before today; `GetSundayStr` takes today when that is one. Texts are "2023-11-05".
    static DateTime GetLastSunday();
    static std::string GetLastSundayStr();
    static std::string GetSundayStr();
    /// The days from `start` to `now`, both yyyymmdd; a `start` of 0 stands for `now`.
    static int DaysOfInterval(int now, int start);

    static std::string SencondToHoursSplit(int timeSecond);  ///< "01:02:05"
    static std::string SencondToMins(int second);            ///< "62:05"
    static std::string SencondToHours(int second);           ///< "1h 2m"
    static std::string SecondsToDays(int seconds);           ///< Days, hours and minutes from 25 hours on.
    static std::string SencondToEightHours(int time);        ///< What is left of eight hours.
};

}  // namespace Pellory
