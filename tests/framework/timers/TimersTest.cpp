/*
 * Moves the timer service by hand, one Update() for each step of Steps(), and checks on which step
 * its clocks tick, complete or end. Callbacks made by Note() append to Notes, so the order of its
 * texts is the order of events. The last test runs delayed actions through the engine's host
 * instead.
 */
#include <map>

#include "engine/scene/GameObject.h"
#include "framework/timers/CoroutineHelper.h"
#include "framework/timers/CoroutineMonoHelper.h"
#include "framework/timers/TimerService.h"
#include "support/EngineTest.h"

using namespace Pellory;
using testing::ElementsAre;

namespace {

class Timers : public EngineTest {
protected:
    static void Steps(int count) {
        while (count-- > 0) TimerService::Instance().Update();
    }
    engine::Action Note(std::string what) {
        return [this, what] { Notes.push_back(what); };
    }

    TimerService& Service = TimerService::Instance();
    std::vector<std::string> Notes;
};

TEST_F(Timers, ACountdownCompletesOnceAndStandsStillWhilePaused) {
    // 24 steps of 0.02 s make 0.48 s, short of 0.49; the step after the pause makes 0.50. Had the
    // paused steps counted, the clock would have completed among them.
    const auto clock = Service.Decrease(0.49f, Note("done"));
    Steps(24);
    clock->Pause();
    Steps(100);
    EXPECT_THAT(Notes, ElementsAre());
    clock->Resume();
    Steps(1);
    EXPECT_TRUE(clock->isTerminate());
    Steps(100);
    EXPECT_THAT(Notes, ElementsAre("done"));
}

TEST_F(Timers, ATickEndsACountdownEarlyUnlessItsTimeIsUpAnyway) {
    int ticks = 0;
    // The third tick returns true and ends this clock without its completion. The next clock has
    // no time left, so it completes although its tick asks for an end too.
    Service.Decrease(1, Note("early"), 0.001f, [&] { return ++ticks == 3; });
    Service.Decrease(0, Note("due"), 0.001f, [] { return true; });
    Steps(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_THAT(Notes, ElementsAre("due"));
}

TEST_F(Timers, TheHeartbeatKeepsTimeAndItsHandlersMayStartAndEndClocks) {
    const auto doomed = Service.Decrease(1.5f, Note("doomed"));
    Service.OneSecondIncrease.Add([&] {
        // Step 51 is at 1.02 s, so the doomed clock is ended short of its 1.5 s, and the clock of
        // no length completes within the same step.
        doomed->SetTerminate(true);
        Service.Decrease(0, Note("beat"));
    });
    Steps(51);
    EXPECT_THAT(Notes, ElementsAre("beat"));
    Steps(50 * 59);
    EXPECT_THAT(Notes, testing::AllOf(testing::SizeIs(60), testing::Each("beat")));
}

TEST_F(Timers, AOneSecondClockFiresOnTheStepThatPassesTheSecondAndCarriesTheRest) {
    // Fifty steps of 0.02 s make one second, which is not yet more than the interval; the fifty-first passes it.
    std::map<std::string, std::vector<int>> fired;
    int step = 0;
    const auto note = [&](const std::string& clock) {
        return [&fired, &step, clock] {
            fired[clock].push_back(step);
            return false;
        };
    };
    Service.OneSecondIncrease.Add([&] { fired["heartbeat"].push_back(step); });
    // The 0.02 s left over at step 51 are kept, so fifty more steps pass the next second at 101;
    // starting again from zero would give 102 and 153.
    Service.Increase(0, 1, note("increasing"));
    Service.Decrease(10, nullptr, 1, note("countdown"));
    for (step = 1; step <= 151; ++step) Steps(1);
    for (const char* clock : {"heartbeat", "increasing", "countdown"}) {
        EXPECT_THAT(fired[clock], ElementsAre(51, 101, 151)) << clock;
    }
}

TEST_F(Timers, ACompletionThatThrowsDoesNotBlockTheOthersForEver) {
    Service.Decrease(0, [] { engine::Fail("broken"); });
    Service.Decrease(0, Note("next"));
    EXPECT_ANY_THROW(Steps(1));
    Steps(1);
    EXPECT_THAT(Notes, ElementsAre("next"));
}

TEST_F(Timers, DelayedActionsFollowTheirOwnClockAndEndWithTheirHost) {
    auto& host = CoroutineMonoHelper::Instance();
    auto& mortal = engine::GameObject::Create("Mortal").AddComponent<engine::Component>();
    engine::App().Time.Scale = 0.25f;
    // At a scale of 0.25, 0.2 s of game time last 0.8 s, so the real 0.4 s end first.
    CoroutineHelper::DelayToDo(host, 0.2f, Note("game time"));
    CoroutineHelper::DelayToDo(host, 0.4f, Note("real time"), true);
    CoroutineHelper::DelayToDo(host, DELAY::WaitForNextFrame, Note("next frame"));
    CoroutineHelper::DelayToDo(mortal, 0.1f, Note("never"));
    CoroutineHelper::DelayToDo(host, 0, Note("at once"), true);
    EXPECT_THAT(Notes, ElementsAre("at once"));
    mortal.Owner().Destroy();
    Host.Run(1);
    EXPECT_THAT(Notes, ElementsAre("at once", "next frame", "real time", "game time"));
}

}  // namespace
