/*
 * Fills the framework's shared state in a first run, calls Restart and checks that nothing of it
 * is left. The first half also asserts that the timer, the pool and the fetched time took hold,
 * since the checks after the restart would prove little without that.
 */
#include "framework/events/EventServices.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/resources/ResourcesService.h"
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "framework/util/IdGenerate.h"
#include "support/EngineTest.h"
#include "support/FixedStepper.h"

using namespace engine;
using namespace Pellory;

namespace {

struct Menu {
    void Refresh() { ++Calls; }
    int Calls = 0;
};

using SecondRun = EngineTest;

/// A game that starts again in the same process, as a test does, finds nothing of its first run in the framework.
TEST_F(SecondRun, FindsNoListenerClockPoolArchiveOrTimeOfTheFirst) {
    // Both counters live in the test and outlast the restart, so a call from a leftover listener
    // would still show.
    Menu menu;
    int beats = 0;
    FixedStepper::Install([] { TimerService::Instance().Update(); });
    EventServices::AddListener(CustomEvent::CustomEventType::RefreshGold, &menu, &Menu::Refresh);
    TimerService::Instance().OneSecondIncrease.Add([&] { ++beats; });
    Shared<Assets>().Mount("build", {{"Tower.object", "{}"}});
    auto& resources = GameObject::Create("Resources").AddComponent<ResourcesService>();
    resources.GetObjFromBundlePool("Tower", AssetsBundles::Build);
    TimeHelper::GetWebTime();
    IdGenerate::GenerateGameId();
    Host.Run(1.5);
    ASSERT_EQ(beats, 1);
    ASSERT_TRUE(Helper::ObjectPoolHelper::Instance().HasPool("Tower@Build") && TimeHelper::IsGetWebTime());

    Restart();
    // The timers must tick again here: a callback left from the first run would then raise `beats`
    // to 2 within 1.5 seconds.
    FixedStepper::Install([] { TimerService::Instance().Update(); });
    EventServices::Broadcast(CustomEvent::CustomEventType::RefreshGold);
    Host.Run(1.5);
    EXPECT_EQ(menu.Calls, 0);
    EXPECT_EQ(beats, 1);
    EXPECT_FALSE(Helper::ObjectPoolHelper::Instance().HasPool("Tower@Build"));
    EXPECT_FALSE(ResourcesService::HasInstance() || TimeHelper::IsGetWebTime());
    // The first run already drew an id, so a counter that went on counting would not give 1.
    EXPECT_EQ(IdGenerate::GenerateGameId(), 1);
}

}  // namespace
