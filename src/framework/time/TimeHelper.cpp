/*
 * Fetches the time from a service and derives the game's calendar from it. GetWebTime sends the
 * request and GetWebTimeComplete either passes the reply to Accept or sets a timer to ask again.
 * Accept fills the shared State, which feeds two clocks: NetTime adds the run's elapsed time to
 * the reply, and the ClientNow methods add Offset to the device clock. Until then the offset is
 * zero and the calendar uses the device's time.
 */
#include "framework/time/TimeHelper.h"

#include <ctime>

#include "framework/net/HttpSender.h"
#include "framework/text/Parse.h"
#include "framework/timers/TimerService.h"

namespace Pellory {

using namespace engine;
using namespace std::chrono;

namespace {

// Moves 08:00 UTC to midnight, so that flooring to days gives the game date: 07:59 UTC on the 5th
// is still 23:59 on the 4th.
constexpr seconds kGameZone = -8h;

/// A setting that holds only a host gets the service's usual scheme and port, and one without a path its usual path.
std::string ServiceUrl(std::string_view setting, std::string_view port, std::string_view path) {
    std::string url = App().Settings.Text(setting);
    // Stays empty, which ChooseSite and GetWebTime take as a service that is not set.
    if (url.empty()) return url;
    // The port goes first, because the scheme added next brings the very characters tested here.
    if (url.find_first_of(":/") == std::string::npos) url += port;
    if (url.find("://") == std::string::npos) url.insert(0, "https://");
    // The search starts behind "://", whose slashes are no path.
    if (url.find('/', url.find("://") + 3) == std::string::npos) url += path;
    return url;
}

struct State {
    std::string Site = ServiceUrl("time.url", "", "/ts.php");
    std::string BackupSite = ServiceUrl("time.backupUrl", ":11443", "/ZV_Server_Time/getServerTime.json");
    bool HasAsked = false;
    bool IsAsking = false;
    std::optional<sys_seconds> NetTime;  ///< Of the reply, in the game's zone.
    double RealAtReply = 0;              ///< The run's own clock then, which no change of the device's date moves.
    seconds Offset{};                    ///< The service's time less the device's.
    int TomorrowSeconds = 0;
    Event<> FirstGetWebTime;
};

sys_seconds DeviceNow() {
    return floor<seconds>(App().Host.Now());
}

int UnixSeconds(sys_seconds time) {
    return static_cast<int>(time.time_since_epoch().count());
}

sys_days GameDay() {
    return floor<days>(TimeHelper::NetTime());
}

std::string DateText(year_month_day date) {
    return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

sys_days DateOf(int yyyymmdd) {
    // 20231105 splits into 2023, 11 and 5.
    return year(yyyymmdd / 10000) / (yyyymmdd / 100 % 100) / (yyyymmdd % 100);
}

/// Every failure changes the service, as long as there are two.
const std::string& ChooseSite(State& state) {
    // The exchange returns the old flag, so the first request keeps the order and each later one
    // swaps it.
    if (std::exchange(state.HasAsked, true)) std::swap(state.Site, state.BackupSite);
    const bool prefersBackup = App().Host.Device().Language == SystemLanguage::ChineseSimplified;
    // With only one service set, it is chosen on either side of the swap. A device in Simplified
    // Chinese starts with the backup.
    return state.Site.empty() || (prefersBackup && !state.BackupSite.empty()) ? state.BackupSite : state.Site;
}

void AskAgainLater() {
    constexpr float kRetrySeconds = 2;
    TimerService::Instance().Decrease(kRetrySeconds, TimeHelper::GetWebTime);
}

void Accept(sys_seconds reply) {
    State& state = Shared<State>();
    state.NetTime = reply + kGameZone;
    state.RealAtReply = App().Time.Real;
    // Taken from the unshifted reply, so the ClientNow methods give plain Unix time.
    state.Offset = reply - DeviceNow();
    state.FirstGetWebTime();
    // A reply at 22:00 game time gives 7200.
    state.TomorrowSeconds = static_cast<int>((GameDay() + days(1) - *state.NetTime).count());
    const hh_mm_ss time(*state.NetTime - GameDay());
    LogInfo("获取网络时间完成 {} {} {:02}:{:02}:{:02} {}", state.Offset.count(), DateText(GameDay()),
            time.hours().count(), time.minutes().count(), time.seconds().count(), UnixSeconds(reply));
}

}  // namespace

void TimeHelper::GetWebTime() {
    constexpr int kTimeoutSeconds = 10;
    State& state = Shared<State>();
    if (state.NetTime || state.IsAsking) return;
    const std::string& site = ChooseSite(state);
    if (site.empty()) return Accept(DeviceNow());
    // Set before the call, so that a completion running inside it could not have its reset
    // overwritten.
    state.IsAsking = true;
    HttpSender::DefaultInstance().HttpGet(nullptr, site, {}, GetWebTimeComplete, kTimeoutSeconds);
}

void TimeHelper::GetWebTimeComplete(const HttpResponse& response) {
    // Cleared on every outcome, or the retry would return at once.
    Shared<State>().IsAsking = false;
    const std::optional<std::string> text = response.Text();
    if (!text) return AskAgainLater();
    const std::string_view whole(*text);
    // A fraction is cut off: "1700000000.25" reads as 1700000000. Without a point the whole text
    // is parsed.
    if (const auto reply = TryParse<int>(whole.substr(0, whole.find('.')))) return Accept(sys_seconds(seconds(*reply)));
    AskAgainLater();
    LogError("时间格式错误");
}

bool TimeHelper::IsGetWebTime() {
    return Shared<State>().NetTime.has_value();
}

Event<>& TimeHelper::FirstGetWebTime() {
    return Shared<State>().FirstGetWebTime;
}

TimeHelper::DateTime TimeHelper::NetTime() {
    const State& state = Shared<State>();
    if (!state.NetTime) return DeviceNow();
    // Whole seconds only: 3.7 seconds after the reply adds 3.
    return *state.NetTime + floor<seconds>(duration<double>(App().Time.Real - state.RealAtReply));
}

int TimeHelper::ClientNowSeconds() {
    return UnixSeconds(DeviceNow() + Shared<State>().Offset);
}

std::int64_t TimeHelper::ClientNowMillisecond() {
    return (floor<milliseconds>(App().Host.Now()) + Shared<State>().Offset).time_since_epoch().count();
}

std::int64_t TimeHelper::ClientNowmMicroseconds() {
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return floor<Ticks>(App().Host.Now()).time_since_epoch().count();
}

int TimeHelper::ClintNow() {
    return Year() * 10000 + Month() * 100 + Day();
}

int TimeHelper::TodayTime() {
    // Takes the zone shift back out, turning the game's midnight into the real moment, 08:00 UTC.
    return UnixSeconds(GameDay() - kGameZone);
}

int TimeHelper::GetFiveClock() {
    // At the exact second a day begins, that second itself is the answer; one later it is the next
    // day's.
    return TodayTime() < ClientNowSeconds() ? TomorrowTime() : TodayTime();
}

int TimeHelper::WednesdayFiveClock() {
    int daysAhead = static_cast<int>((Wednesday - weekday(GameDay())).count());
    if (daysAhead == 0 && ClientNowSeconds() > TodayTime()) daysAhead = 6;
    return GetFiveClock() + daysAhead * OneDayMax;
}

int TimeHelper::TomorrowSeconds() {
    return Shared<State>().TomorrowSeconds;
}

void TimeHelper::UpdateTomorrowSeconds() {
    --Shared<State>().TomorrowSeconds;
}

int TimeHelper::ToTomorrowNeedSecond() {
    const std::time_t midnight = system_clock::to_time_t(GameDay());
    std::tm local{};
    localtime_r(&midnight, &local);
    // The game date's midnight is counted as UTC, so taking off the zone's offset gives the moment
    // that date begins on the device, two hours earlier at UTC+2. One day more is its end.
    return static_cast<int>(midnight - local.tm_gmtoff - ClientNowSeconds() + OneDayMax);
}

int TimeHelper::Year() {
    return int{year_month_day(GameDay()).year()};
}

int TimeHelper::Month() {
    return static_cast<int>(unsigned{year_month_day(GameDay()).month()});
}

int TimeHelper::Day() {
    return static_cast<int>(unsigned{year_month_day(GameDay()).day()});
}

int TimeHelper::GetMaxDay() {
    // Asks the calendar for the month's last day, so February has 29 in a leap year.
    return static_cast<int>(unsigned{(year(Year()) / Month() / last).day()});
}

int TimeHelper::GetWeek() {
    return static_cast<int>(weekday(GameDay()).c_encoding());
}

TimeHelper::DateTime TimeHelper::GetLastSunday() {
    // Keeps the time of day: a Wednesday goes back 3 days, a Sunday a full 7.
    return NetTime() - days(GetWeek() == 0 ? 7 : GetWeek());
}

std::string TimeHelper::GetLastSundayStr() {
    return DateText(floor<days>(GetLastSunday()));
}

std::string TimeHelper::GetSundayStr() {
    return DateText(GameDay() - days(GetWeek()));
}

int TimeHelper::DaysOfInterval(int now, int start) {
    // Real dates are subtracted, since 20231101 less 20231031 is 70 as numbers but 1 day. The 0 is
    // caught first because it is no date.
    return start == 0 ? 0 : static_cast<int>((DateOf(now) - DateOf(start)).count());
}

std::string TimeHelper::SencondToHoursSplit(int timeSecond) {
    // 3725 gives 1 hour and passes 125 on, for "01:02:05".
    return fmt::format("{:02}:{}", timeSecond / 3600, SencondToMins(timeSecond % 3600));
}

std::string TimeHelper::SencondToMins(int second) {
    // Minutes do not wrap at 60, so an hour or more shows as 60 and up.
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

std::string TimeHelper::SencondToHours(int second) {
    return fmt::format("{}h {}m", second / 3600, second % 3600 / 60);
}

std::string TimeHelper::SecondsToDays(int seconds) {
    constexpr int kShownAsDaysFrom = 25 * 3600;
    // The first hour past a day still reads as hours: 86400 is "24:00:00", while 90000 is
    // "1:01:00".
    if (seconds < kShownAsDaysFrom) return SencondToHoursSplit(seconds);
    return fmt::format("{}:{:02}:{:02}", seconds / OneDayMax, seconds % OneDayMax / 3600, seconds % 3600 / 60);
}

std::string TimeHelper::SencondToEightHours(int time) {
    // `time` is what has already passed: 3600 leaves "07:00:00".
    return SencondToHoursSplit(8 * 3600 - time);
}

}  // namespace Pellory
