/*
 * Checks the life of a particle effect from ShowParticle until its object is back in the pool. The
 * fixture mounts one effect and installs a stepper that updates the timers, so the tests move time
 * with Host.Run and read the result from the number of idle objects. Handles, pauses and device
 * tiers are varied on top of that.
 */
#include "engine/render/ParticleSystem.h"
#include "framework/particles/ParticleService.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"
#include "framework/timers/TimerService.h"
#include "support/EngineTest.h"
#include "support/FixedStepper.h"

using namespace engine;
using namespace Pellory;

namespace {

class Effects : public EngineTest {
protected:
    Effects() {
        // The effect lasts 1.5 seconds. Low starts inactive and High active, so a test can see the
        // service switch either of them.
        Shared<Assets>().Mount("uieffect", {{"Spark.object", R"({"ParticleSystem": {"Duration": 1.5}, "Children": [
                                                 {"Name": "Low", "Active": false}, {"Name": "High"}]})"}});
        GameObject::Create("Resources").AddComponent<ResourcesService>();
        FixedStepper::Install([] { TimerService::Instance().Update(); });
    }

    std::shared_ptr<CustomEffect> Spark(bool isLoop = false) {
        return Service.ShowParticle("Spark", AssetsBundles::UiEffect, isLoop);
    }
    // Counts the objects waiting in the pool, not those in use.
    static int Idle() { return Helper::ObjectPoolHelper::Instance().GetPoolChildCount("Spark@UiEffect"); }

    ParticleService& Service = ParticleService::Instance();
};

TEST_F(Effects, ReturnToTheirPoolWhenOverUnlessTheyLoop) {
    const auto once = Spark();
    const auto looping = Spark(true);
    EXPECT_EQ(once->GameObject->Parent(), &Define::Effect());
    // 1.2 seconds lie within the duration of 1.5, and 2.2 lie beyond it. Only the effect that does
    // not loop has returned by then.
    Host.Run(1.2);
    EXPECT_EQ(Idle(), 0);
    Host.Run(1);
    EXPECT_EQ(Idle(), 1);

    // The old handle must not end the effect that now uses its object.
    EXPECT_TRUE(Spark()->ParticleSystem->IsPlaying());
    Service.RecycleLoop(once);
    EXPECT_EQ(Idle(), 0);
    Service.RecycleLoop(looping);
    // The second call with the same handle changes nothing, so the count is 1.
    Service.RecycleLoop(looping);
    EXPECT_EQ(Idle(), 1);
}

TEST_F(Effects, ADelayedRecycleCountsTheTimeThatPassed) {
    Service.DelayRecycleEffect(Spark(true), 2.5f);
    // At 2.4 seconds the delay of 2.5 is still running; at 3.2 it is over.
    Host.Run(2.4);
    EXPECT_EQ(Idle(), 0);
    Host.Run(0.8);
    EXPECT_EQ(Idle(), 1);
}

TEST_F(Effects, WaitOutAPauseUnlessToldNotTo) {
    Service.Pause();
    Spark();
    // The last argument exempts this effect from the pause, so it alone returns within the 4
    // seconds. The other one needs Resume first.
    Service.ShowParticle("Spark", AssetsBundles::UiEffect, false, false);
    Host.Run(4);
    EXPECT_EQ(Idle(), 1);
    Service.Resume();
    Host.Run(3);
    EXPECT_EQ(Idle(), 2);
}

TEST_F(Effects, ShowThePartsThatTheDeviceCanAfford) {
    // The rows sit on the limits. Tier 3 needs more than 2500 MHz and more than 4000 MB; tier 2
    // needs more than 2200 MHz and at least 4000 MB. Plenty of one does not make up for the other:
    // 2200 MHz with 8000 MB is tier 1.
    const std::tuple<int, int, int> devices[] = {{2501, 4001, 3}, {2500, 8000, 2}, {3000, 4000, 2},
                                                 {2201, 4000, 2}, {2200, 8000, 1}, {3000, 3999, 1}};
    for (const auto& [megahertz, megabytes, tier] : devices) {
        Host.Options.Device.ProcessorMegahertz = megahertz;
        Host.Options.Device.MemoryMegabytes = megabytes;
        EXPECT_EQ(Define::performance(), tier) << megahertz << " MHz, " << megabytes << " MB";
        const GameObject& spark = *Spark()->GameObject;
        EXPECT_TRUE(spark.FindChild("Low")->IsActiveSelf());
        // Low is shown in every tier, High only in the top one.
        EXPECT_EQ(spark.FindChild("High")->IsActiveSelf(), tier == 3);
    }
}

TEST_F(Effects, AMissingOneIsLogged) {
    EXPECT_EQ(Service.ShowParticle("Smoke", AssetsBundles::UiEffect), nullptr);
    // Two errors are expected in this order: the failed lookup, then the effect that could not be
    // shown.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Smoke not in UiEffect", "ShowParticle 未找到特效 Smoke UiEffect"));
}

}  // namespace
