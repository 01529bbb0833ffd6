/*
 * Checks where the game gets its time and what it derives from it. Both time addresses point at
 * one loopback server, so the recorded paths show which service was asked and in what order. Start
 * begins a new run and sends the first request; StartAt also supplies the answer and waits for it.
 * The later tests need no server and cover the device clock and the printing of durations.
 */
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "support/EngineTest.h"
#include "support/FixedStepper.h"
#include "support/LoopbackServer.h"

using namespace Pellory;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

constexpr const char* kPublic = "/ts.php";
constexpr const char* kStudio = "/ZV_Server_Time/getServerTime.json";
constexpr int kDayStart = 1'699'948'800;  // Tuesday 2023-11-14, 08:00 UTC
constexpr int kEvening = 1'700'000'000;   // 22:13:20 of that day

class NetworkTime : public EngineTest {
protected:
    NetworkTime() {
        Settings.Set("time.url", Server.Url());
        Settings.Set("time.backupUrl", Server.Url());
    }

    void Start() {
        // Drops the time fetched by an earlier run, so a test can call StartAt twice.
        Restart();
        FixedStepper::Install([] { TimerService::Instance().Update(); });
        TimeHelper::GetWebTime();
    }
    void StartAt(int unixSeconds) {
        // The space in front and the fraction must not disturb the reading of the whole seconds.
        Server.Answer(kPublic, fmt::format(" {}.987", unixSeconds));
        Start();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil(Host, TimeHelper::IsGetWebTime));
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> paths;
        for (const auto& request : Server.Requests()) paths.push_back(request.Path);
        return paths;
    }

    LoopbackServer Server;
};

TEST_F(NetworkTime, OverrulesTheDeviceAndIgnoresANewDateOnIt) {
    StartAt(kEvening);
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), kEvening);
    EXPECT_EQ(TimeHelper::ClientNowMillisecond() / 1000, kEvening);
    EXPECT_EQ(TimeHelper::TodayTime(), kDayStart);
    // The next game day starts at kDayStart + 86,400, which is 35,200 seconds after kEvening.
    EXPECT_EQ(TimeHelper::TomorrowSeconds(), 35'200);

    Host.SkipTime(24h);
    TimeHelper::GetWebTime();
    // The seconds follow the skipped day at once, while the date, read before another step, is
    // still the old one. The second GetWebTime sends no request, as the single path below shows.
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), kEvening + 86'400);
    EXPECT_EQ(TimeHelper::ClintNow(), 20231114);
    Host.Run(3);
    EXPECT_THAT(Asked(), ElementsAre(kPublic));
}

TEST_F(NetworkTime, TurnsTheDayAtEightUtcInARunningGame) {
    StartAt(kDayStart - 30);
    // Stops one second before the day turns; the next run ends one second after it.
    Host.Run(29);
    EXPECT_EQ(TimeHelper::ClintNow(), 20231113);
    Host.Run(2);
    EXPECT_EQ(TimeHelper::ClintNow(), 20231114);
    EXPECT_EQ(TimeHelper::TodayTime(), kDayStart);
}

TEST_F(NetworkTime, AGameDayBeginsAtEightUtc) {
    // One second before eight still belongs to the 13th, eight o'clock itself to the 14th.
    StartAt(kDayStart - 1);
    EXPECT_EQ(TimeHelper::ClintNow(), 20231113);
    StartAt(kDayStart);
    EXPECT_EQ(TimeHelper::ClintNow(), 20231114);
}

TEST_F(NetworkTime, ChangesTheServiceAfterEveryFailure) {
    // The digits inside this page must not be taken for a time. The public path has no answer yet,
    // so both services fail once.
    Server.Answer(kStudio, "<html>99999999999.0");
    Start();
    // Asking again while a request is under way must not send another.
    TimeHelper::GetWebTime();
    ASSERT_TRUE(StepUntil(Host, [&] { return Asked().size() == 2; }));
    // The retry waits; it does not follow the failure at once.
    EXPECT_GE(engine::App().Time.Game, 2);
    Server.Answer(kPublic, std::to_string(kEvening));
    ASSERT_TRUE(StepUntil(Host, TimeHelper::IsGetWebTime));
    EXPECT_THAT(Asked(), ElementsAre(kPublic, kStudio, kPublic));
    EXPECT_THAT(TakeErrors(), ElementsAre("时间格式错误"));
}

TEST_F(NetworkTime, AsksTheStudioFirstInSimplifiedChinese) {
    Host.Options.Device.Language = engine::SystemLanguage::ChineseSimplified;
    StartAt(kEvening);
    // The studio's path has no answer here, so the public one is asked after it.
    EXPECT_THAT(Asked(), ElementsAre(kStudio, kPublic));
}

TEST_F(NetworkTime, KeepsAskingItsOnlyServiceUntilTheDeviceIsOnline) {
    Settings.Set("time.url", Server.Url("/now"));
    Settings.Set("time.backupUrl", "");
    Server.Answer("/now", std::to_string(kEvening));
    Host.IsOnline = false;
    Start();
    // Asking goes on by itself while offline, and no further call to GetWebTime is needed once the
    // device is online.
    Host.Run(5);
    EXPECT_FALSE(TimeHelper::IsGetWebTime());
    Host.IsOnline = true;
    ASSERT_TRUE(StepUntil(Host, TimeHelper::IsGetWebTime));
    EXPECT_EQ(TimeHelper::ClintNow(), 20231114);
}

TEST_F(NetworkTime, KnowsTheWeekAndTheMonth) {
    StartAt(kEvening);
    // Tuesday counts as day 2, and November has 30 days.
    EXPECT_EQ(TimeHelper::GetWeek(), 2);
    EXPECT_EQ(TimeHelper::GetMaxDay(), 30);
    EXPECT_EQ(TimeHelper::GetSundayStr(), "2023-11-12");
    EXPECT_EQ(TimeHelper::WednesdayFiveClock(), kDayStart + 2 * 86'400);
    // Two days earlier is a Sunday, which counts as the Sunday of its own week; the last one is
    // then seven days before.
    StartAt(kEvening - 2 * 86'400);
    EXPECT_EQ(TimeHelper::GetSundayStr(), "2023-11-12");
    EXPECT_EQ(TimeHelper::GetLastSundayStr(), "2023-11-05");
    // The result is the first date minus the second: 2024 has a 29 February, so it is -2 and not
    // -1.
    EXPECT_EQ(TimeHelper::DaysOfInterval(20240228, 20240301), -2);
}

using ShippedTime = EngineTest;

TEST_F(ShippedTime, ComesFromTheDeviceClockEvenOffline) {
    Host.IsOnline = false;
    TimeHelper::GetWebTime();
    // The time is there as soon as the call returns, without a step and without a network.
    EXPECT_TRUE(TimeHelper::IsGetWebTime());
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), Host.Options.UnixTime);
}

TEST(Durations, ReadLikeAClock) {
    EXPECT_EQ(TimeHelper::SencondToHoursSplit(3725), "01:02:05");
    // Hours go on past 24 and may take three digits.
    EXPECT_EQ(TimeHelper::SencondToHoursSplit(360'000), "100:00:00");
    EXPECT_EQ(TimeHelper::SencondToHours(3725), "1h 2m");
    // Below 25 hours the text is hours, minutes and seconds. From 90,000 seconds on it is days,
    // hours and minutes: 1 day, 1 hour, 0 minutes.
    EXPECT_EQ(TimeHelper::SecondsToDays(89'999), "24:59:59");
    EXPECT_EQ(TimeHelper::SecondsToDays(90'000), "1:01:00");
}

}  // namespace
