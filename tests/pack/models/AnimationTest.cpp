/*
 * Packs a small puppet from its text source and plays it, both through the Animator and as its
 * baked twin. Poses are told apart by the middle of the mesh, since most clips shift the root by
 * an amount of their own. The last test draws both versions and compares their outlines pixel by
 * pixel. Clips are given in frames, 30 to a second, so 15 frames last half a second.
 */
#include <numeric>

#include "config/gpu/GPUAnimaConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "pack/models/ModelSources.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Each clip holds the puppet at a place of its own, but for the walk, which waves both arms.
constexpr const char* kPuppet = R"(
rig Strings in toys
  bone root
    bone armL at -.5 1 0
    bone armR at .5 1 0
  state Idle 30 frames loop
  state Move 30 frames loop while Move
  state Attack 15 frames on Attack raises OnAttackOver
  state Die 15 frames on Die raises OnDieOver
  motion wave
    armR turn swing 0 30 70
    armL move swing 0 .5 0
  layer Foot
    clip Idle
      root move 0 0 0
    clip Move
      use wave
    clip Attack
      root move 0 0 2
    clip Die
      root move 0: 0 0 0, 100: 0 -3 0
  layer Horse
    root move 0 1 0
    clip Idle
    clip Move
      use wave
    clip Attack
    clip Die
  bake Horse Foot

model Puppet in toys rig Strings
  box .8 2 .5 #FFFFFF
  box 1 .3 .3 side on armR at 1 .85 0 mirror
)";

/// Stands for the game's component on a baked model.
struct BakedClips : Component {
    void Read(const Json& values, Archive&) override { ReadMember(values, "Config", Config); }
    GPUAnimaConfig Config;
};

class Animation : public ModelSources {
protected:
    Animator& SpawnPuppet() {
        Pack(kPuppet);
        auto& animator = Spawn("Puppet").GetComponent<Animator>();
        // Records the events in the order they arrive, for the tests to compare.
        animator.AnimationEvent.Add([this](const std::string& name) { Events.push_back(name); });
        return animator;
    }

    /// For each pixel, whether anything stands in front of the sky.
    std::vector<bool> Silhouette() {
        // The step draws the frame that is captured. The pixel at 0, 0 serves as the sky, so
        // nothing may cover that corner.
        Host.Step();
        const Image picture = Shared<Graphics>().Capture();
        std::vector<bool> covered;
        for (const Image::Pixel pixel : picture.Pixels) covered.push_back(pixel != picture.At(0, 0));
        return covered;
    }

    std::vector<std::string> Events;
};

TEST_F(Animation, WalksWhileToldToThenStrikesAndFallsReportingEachEndOnce) {
    Animator& puppet = SpawnPuppet();
    puppet.SetBool("Move", true);
    Host.Run(2.5);
    EXPECT_EQ(puppet.State(), "Move");
    puppet.SetBool("Move", false);
    Host.Step();
    EXPECT_EQ(puppet.State(), "Idle");

    puppet.AnimationEvent.Add([&](const std::string& name) {
        // Sets the next trigger from inside the event, the way one clip's end can lead to the
        // next. The Animator has to accept this while it is still reporting.
        if (name == "OnAttackOver") puppet.SetTrigger("Die");
    });
    puppet.SetTrigger("Attack");
    Host.Run(0.45);
    // The body is 2 high and centred at height 1, and the Attack clip moves the root 2 along z. At
    // 0.45 of 0.5 seconds the end is not reported yet.
    EXPECT_THAT(CentreOf(puppet.Owner()), IsAbout(0, 1, 2));
    EXPECT_THAT(Events, IsEmpty());
    Host.Run(0.1);
    EXPECT_THAT(Events, ElementsAre("OnAttackOver"));
    Host.Run(2);
    EXPECT_THAT(Events, ElementsAre("OnAttackOver", "OnDieOver"));
    // Die ends 3 lower, at 1 - 3 = -2. The pose holds there, and the end is not reported again.
    EXPECT_THAT(CentreOf(puppet.Owner()), IsAbout(0, -2, 0));
}

TEST_F(Animation, APausedPuppetGoesOnWhereItWasAndAPooledOneStartsAfresh) {
    Animator& puppet = SpawnPuppet();
    const GameObject& bystander = Spawn("Puppet");
    // Gives all the weight to the Horse layer, which raises the root by 1 and has no fall in its
    // Die clip, so the centre stays at height 2.
    puppet.SetLayerWeight(0, 0);
    puppet.SetLayerWeight(1, 1);
    puppet.SetTrigger("Die");
    Host.Run(0.3);
    puppet.SetEnabled(false);
    Host.Run(1);
    EXPECT_THAT(Events, IsEmpty());
    EXPECT_THAT(CentreOf(puppet.Owner()), IsAbout(0, 2, 0));
    // Both puppets come from the same model, so this fails if posing one alters the mesh of the
    // other.
    EXPECT_THAT(CentreOf(bystander), IsAbout(0, 1, 0));
    puppet.SetEnabled(true);
    // 0.3 seconds before the pause and 0.3 after it pass the clip's end at 0.5. The second spent
    // disabled does not count.
    Host.Run(0.3);
    EXPECT_THAT(Events, ElementsAre("OnDieOver"));

    puppet.Owner().SetActive(false);
    puppet.Owner().SetActive(true);
    EXPECT_EQ(puppet.State(), "Idle");
    // Height 1 and not 2 shows that the layer weights start afresh as well, along with the state.
    EXPECT_THAT(CentreOf(puppet.Owner()), IsAbout(0, 1, 0));
}

TEST_F(Animation, TheBakedTwinIsDrawnInTheAnimatorsPoseAndClosesItsLoopWhereTheGameStops) {
    // The options are set before the restart so that the new run draws. The component type is
    // registered before the twin is spawned, as its stored GPUAnimation has to be read into
    // BakedClips.
    Host.Options.Render = true;
    Host.Options.Size = {120, 120};
    Restart();
    Shared<Assets>().AddComponentType<BakedClips>("GPUAnimation");
    GameObject& camera = GameObject::Create("Camera");
    camera.SetPosition({0, 2, -4});
    camera.AddComponent<Camera>();

    Animator& puppet = SpawnPuppet();
    GameObject& twin = Spawn("Puppet_gpu");
    const GPUAnimaClipInfoConfig walk = twin.GetComponent<BakedClips>().Config.ArmsClipInfos.at(0).ClipInfos.at(1);
    // Frames are stored one clip after another with both ends included: Idle takes 0 to 30, so
    // Move takes 31 to 61.
    ASSERT_EQ(walk.FrameRange, Vec2i(31, 61));
    // Turns frames into seconds and stops 0.085 short of the end, which gives about 1.033 to
    // 1.948. Phase 1 must show the finished walk at that earlier time already.
    const Vec2 times = Vec2(walk.FrameRange) / 30.0f - Vec2(0, 0.085f);

    for (const float phase : {0.25f, 0.75f, 1.0f}) {
        twin.SetActive(false);
        puppet.Owner().SetActive(true);
        // Horse is layer 1 of the Animator but comes first in the bake list, hence index 0 above.
        // The weight is set in each pass because reactivating the puppet resets it.
        puppet.SetLayerWeight(1, 1);
        puppet.SetBool("Move", true);
        puppet.Play("Move");
        // One frame less than the phase, because Silhouette steps once more before it captures.
        Host.Run(phase - 1.0 / Host.Options.FramesPerSecond);
        const std::vector<bool> expected = Silhouette();

        puppet.Owner().SetActive(false);
        twin.SetActive(true);
        twin.GetComponent<MeshRenderer>().Properties.SetFloat("_vatTime", glm::mix(times.x, times.y, phase));
        const std::vector<bool> drawn = Silhouette();

        const auto area = std::ranges::count(expected, true);
        // Counts the pixels where the two outlines disagree.
        const int differing =
            std::inner_product(drawn.begin(), drawn.end(), expected.begin(), 0, std::plus(), std::not_equal_to());
        // Two empty pictures would agree perfectly, so the puppet has to cover a fair part of the
        // 14400 pixels.
        EXPECT_GT(area, 1000);
        // The twin shows the nearest frame, which is up to half a frame off.
        EXPECT_LT(differing, area / 7) << "at " << phase;
    }
}

}  // namespace
