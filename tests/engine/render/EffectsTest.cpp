/*
 * Plays small particle effects and a trail, and checks when they emit, end, loop and take a tint.
 * Effects are described as JSON objects mounted in a test archive, then instantiated, so loading
 * is covered as well. The host moves time forward, and the particle counts follow from rate,
 * burst, delay and life. A root effect governs its children: it counts as stopped only when the
 * particles of its active parts are gone.
 */
#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Effects : public EngineTest {
protected:
    /// A short spray, and below it a late burst that takes the tint.
    ParticleSystem& Spray() {
        // The root emits 10 particles a second for one second, each living 0.5 s. The child fires
        // 7 at 0.9 s that live 2 s, so the whole ends at 2.9 s. Only the child names a material.
        Archive& archive = Shared<Assets>().Mount("test", {{"Spray.object", R"({
            "ParticleSystem": {"Duration": 1, "Tint": "_Paint", "Emitters": [{"Rate": 10, "Life": [0.5, 0.5]}]},
            "Children": [{"Name": "High", "ParticleSystem": {"Material": {"Shader": "sprite"}, "Duration": 1,
                "Emitters": [{"Delay": 0.9, "Burst": 7, "Life": [2, 2], "Tinted": 1}]}}]})"}});
        return GameObject::Instantiate(*archive.Load<GameObject>("Spray.object")).GetComponent<ParticleSystem>();
    }
};

TEST_F(Effects, EndWithTheLastParticleOfTheirRunningPartsAndReplayFromAPool) {
    ParticleSystem& spray = Spray();
    Host.Run(2);
    EXPECT_FALSE(spray.IsStopped());
    Host.Run(1);
    EXPECT_TRUE(spray.IsStopped());

    spray.Owner().SetActive(false);
    spray.Owner().SetActive(true);
    // Without the child the replay is shorter: at 0.45 s the rate of 10 has given 4 whole
    // particles, and the last of them dies by 1 + 0.5 = 1.5 s, before the 1.65 s reached below.
    spray.Owner().Child(0).SetActive(false);
    Host.Run(0.45);
    EXPECT_EQ(spray.ParticleCount(), 4);
    Host.Run(1.2);
    EXPECT_TRUE(spray.IsStopped());
}

TEST_F(Effects, StandStillWhilePausedAndLoopUntilStopped) {
    ParticleSystem& spray = Spray();
    spray.Loop = true;
    // The rate grows with the length of the shape, here to 10 * 10 = 100 a second. That gives 25
    // particles after 0.25 s and levels off at 100 * 0.5 = 50.
    spray.ShapeScale.z = 10;
    Host.Run(0.25);
    const int before = spray.ParticleCount();
    EXPECT_NEAR(before, 25, 1);
    spray.Pause();
    Host.Run(5);
    EXPECT_EQ(spray.ParticleCount(), before);
    EXPECT_EQ(spray.Owner().Child(0).GetComponent<ParticleSystem>().ParticleCount(), 0);

    spray.Play();
    Host.Run(5);
    EXPECT_NEAR(spray.ParticleCount(), 50, 3);
    spray.Stop();
    // Stop() ends the emission but lets living particles finish, which takes at most their 0.5 s.
    Host.Run(0.6);
    EXPECT_TRUE(spray.IsStopped());
}

TEST_F(Effects, ShowTheirOpeningBurstInTheFrameThatStartsThemAndAgainOnEveryLoop) {
    Archive& archive = Shared<Assets>().Mount("test", {{"Pop.object", R"({
        "ParticleSystem": {"Material": {"Shader": "sprite"}, "Duration": 0.5, "Loop": true, "Emitters": [{"Burst": 3, "Life": [0.2, 0.2]}]}})"}});
    auto& pop = GameObject::Instantiate(*archive.Load<GameObject>("Pop.object")).GetComponent<ParticleSystem>();
    // No frame has run yet, so the burst must come from the start itself.
    EXPECT_EQ(pop.ParticleCount(), 3);
    EXPECT_EQ(Shared<Graphics>().BuildDrawList().Batches().at(0)->Count, 3);
    Host.Run(0.3);
    EXPECT_EQ(pop.ParticleCount(), 0);
    // At 0.6 s the second loop, begun at 0.5 s, has fired its burst 0.1 s ago.
    Host.Run(0.3);
    EXPECT_EQ(pop.ParticleCount(), 3);
    pop.Stop();
    pop.Play();
    // Stopping keeps the 3 living particles, and playing again adds 3 more.
    EXPECT_EQ(pop.ParticleCount(), 6);
}

TEST_F(Effects, TakeTheTintOfTheirRootAndLeaveTheGamesChanceAlone) {
    // A copy of the generator's state. If an effect drew from the shared one, the next numbers of
    // the two would differ at the end.
    Random untouched = Random::Shared();
    // The tint is set on the root under the name its "Tint" gives, and must reach the tinted
    // emitter of the child.
    Spray().Properties.SetColor("_Paint", {1, 0, 0});
    Host.Run(1);
    const Batch& batch = *Shared<Graphics>().BuildDrawList().Batches().at(0);
    EXPECT_EQ(batch.Count, 7);
    EXPECT_EQ(batch.Instances()[Shader::kMatrixRows], Vec4(1, 0, 0, 1));
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(Effects, ATrailFollowsItsObjectAndFadesWhenItRests) {
    auto& trail = GameObject::Create("Finger").AddComponent<TrailRenderer>();
    for (int frame = 0; frame < 5; ++frame) {
        trail.Owner().Translate(kRight);
        Host.Step();
    }
    EXPECT_EQ(trail.PointCount(), 5);
    // Points older than the lifetime go, and one remains at the object itself.
    Host.Run(trail.Lifetime * 2);
    EXPECT_EQ(trail.PointCount(), 1);
}

}  // namespace
