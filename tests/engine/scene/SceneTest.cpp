/*
 * Checks the life of objects in a scene: the order of a frame, pausing, routines, tweens,
 * transforms, loading and restarting. A Narrator on the object Actor writes a word into Told from
 * each of its hooks, and the tests compare that story with the order they expect. Work is set up
 * first and happens when the host or RunFrame() moves time on. References held as Ref turn false
 * when their object is gone, which is how the tests see destruction.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneInstance.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

// Holds the story by reference, so the story must outlive the component. The fixture owns it,
// which lets the words survive the object's destruction and a restart.
struct Narrator : Component {
    explicit Narrator(Story& story) : Told(story) {}
    void Awake() override { Told.push_back("awake"); }
    void Start() override { Told.push_back("start"); }
    void FixedUpdate() override { Told.push_back("fixed"); }
    void Update() override { Told.push_back("update"); }
    void LateUpdate() override { Told.push_back("late"); }
    void OnApplicationPause(bool paused) override { Told.push_back(paused ? "pause" : "resume"); }
    void OnDestroy() override { Told.push_back("destroy"); }

    // The word is taken by value because the routine goes on after the call has returned, when a
    // reference to an argument could be dangling.
    Routine TellAfter(Wait wait, std::string word) {
        co_await wait;
        Told.push_back(word);
    }

    Story& Told;
};

struct Clumsy : Component {
    void Update() override { Fail("dropped it"); }
};

struct Only : SceneInstance<Only> {};

class SceneTest : public EngineTest {
protected:
    // The order of these members matters: the story must exist before the Narrator is added, since
    // adding it already tells "awake". That is why the expected stories begin with this word.
    Story Told;
    Ref<GameObject> Actor = GameObject::Create("Actor");
    Ref<Narrator> Teller = Actor->AddComponent<Narrator>(Told);
};

TEST_F(SceneTest, AFrameRunsInItsOrderAndALongOneIsCapped) {
    // The three routines are started in the reverse of the order in which they must speak, so that
    // their waits and not their start decide.
    Teller->StartRoutine(Teller->TellAfter(WaitForEndOfFrame(), "end of frame"));
    Teller->StartRoutine(Teller->TellAfter(NextFrame(), "routine"));
    Teller->StartRoutine(Teller->TellAfter(WaitForFixedUpdate(), "stepped"));
    Tween::Start(0.01f, [&](float) { Told.push_back("tween"); });
    App().Input.Add([&](const InputEvent&) { Told.push_back("touch"); });
    App().Post({});
    // Asked for before the frame, yet the object lives through all of it and "destroy" comes last.
    Actor->Destroy();
    // Ten seconds pass at once, but the cap leaves room for just two fixed steps. The routine
    // waiting for a fixed update speaks between them.
    App().RunFrame(10);
    EXPECT_THAT(Told, ElementsAre("awake", "touch", "start", "fixed", "stepped", "fixed", "update", "routine", "tween",
                                  "late", "end of frame", "destroy"));
    EXPECT_FALSE(Teller);
    // Using a reference whose object is gone throws instead of touching the object.
    EXPECT_THROW(Actor->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("Clumsy").AddComponent<Clumsy>();
    Host.Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("dropped it"));
    // The Narrator still reaches its last hook although another component threw in the same frame.
    EXPECT_EQ(Told.back(), "late");
}

TEST_F(SceneTest, NothingRunsUntilEveryReasonToPauseIsGone) {
    App().SetPaused(PauseReason::SystemSheet, true);
    // A second reason while already paused is not announced again, and lifting the first one does
    // not resume. The step in between therefore adds no word, not even "start".
    App().SetPaused(PauseReason::Background, true);
    App().SetPaused(PauseReason::SystemSheet, false);
    Host.Step();
    App().SetPaused(PauseReason::Background, false);
    EXPECT_THAT(Told, ElementsAre("awake", "pause", "resume"));
}

TEST_F(SceneTest, ARoutineWaitsItsSecondsAndEndsWithItsHost) {
    // A disabled component gets no Start or Update, which keeps the story free of other words, but
    // its routines go on.
    Teller->SetEnabled(false);
    Teller->StartRoutine(Teller->TellAfter(WaitForSeconds(1), "one"));
    const auto late = Teller->StartRoutine(Teller->TellAfter(WaitForSeconds(2), "two"));
    Host.Run(0.95);
    EXPECT_THAT(Told, ElementsAre("awake"));
    Host.Run(0.1);
    // At 1.05 s the first routine has spoken and the second still waits. Deactivating ends it for
    // good: activating again does not revive it, though the time runs on past its 2 s.
    Actor->SetActive(false);
    Actor->SetActive(true);
    Host.Run(2);
    EXPECT_THAT(Told, ElementsAre("awake", "one"));
    EXPECT_FALSE(late);
}

TEST_F(SceneTest, ATweenEndsOnItsLastValueUnlessCancelledOrOrphaned) {
    float finished = 0, cancelled = 0, orphaned = 0;
    // On completion at 0.5 s this tween destroys Actor, the target of the third tween, which must
    // then stop about halfway.
    Tween::Start(0.5f, [&](float progress) { finished = progress; }).OnComplete([&] { Actor->DestroyImmediate(); });
    Tween::Start(1, [&](float progress) { cancelled = progress; }).Target(*Teller);
    Tween::Start(1, [&](float progress) { orphaned = progress; }).Target(*Actor);
    Host.Run(0.25);
    // Cancels by the exact target. The tween aimed at the Actor, which owns this component, goes
    // on until 0.5.
    Tween::Cancel(*Teller);
    EXPECT_FALSE(Tween::IsTweening(*Teller));
    Host.Run(2);
    // The last value is exactly 1, whatever the frames added up to.
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(cancelled, 0.25, 0.02);
    EXPECT_NEAR(orphaned, 0.5, 0.02);
}

TEST_F(SceneTest, AChildFollowsItsParentAndKeepsItsPlaceWhenMovedOut) {
    GameObject& child = GameObject::Create("Child", Actor.Get());
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    Actor->SetLocalEulerAngles({0, 90, 0});
    Actor->SetLocalScale(Vec3(2));
    // The child is turned by 90 degrees, so its offset of 1 along z points along x, and the scale
    // doubles it to (2, 0, 0). Leaving the parent keeps this place and size in the world.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    // Straight down, at 90, turns about the other two axes coincide, so it is a case of its own.
    // The last one checks that angles come back within a full turn and not as negatives.
    for (const Vec3 angles : {Vec3(61, 0, 0), Vec3(90, 0, 0), Vec3(20, 200, 310)}) {
        child.SetEulerAngles(angles);
        EXPECT_LT(glm::distance(child.EulerAngles(), angles), 0.05);
        EXPECT_LT(child.Forward().y, 0) << "a positive x pitches down";
    }
}

/// A transform learns only when asked that one above it has moved, so each question must see every move since the last.
TEST_F(SceneTest, AGrandchildFollowsEveryMoveAboveItWhenAsked) {
    GameObject& child = GameObject::Create("Child", Actor.Get());
    GameObject& grandchild = GameObject::Create("Grandchild", &child);
    grandchild.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(grandchild.Position(), Vec3(0, 0, 1));

    // The child is asked in between, so its matrix is fresh while the grandchild's is not.
    Actor->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(grandchild.Position(), Vec3(5, 0, 1));
    // Nobody is asked in between.
    Actor->SetLocalEulerAngles({0, 90, 0});
    child.SetLocalPosition({0, 1, 0});
    // The child stands at (5, 1, 0) and the quarter turn points the grandchild's z offset along x,
    // adding 1 to it.
    EXPECT_LT(glm::distance(grandchild.Position(), Vec3(6, 1, 0)), 1e-5);

    // Another parent whose matrix has been worked out as often as the old one's.
    GameObject& other = GameObject::Create("Other");
    other.SetLocalPosition({0, 0, 9});
    // Called for its effect and not its result: it has the matrix worked out.
    other.Position();
    // With false the local position is kept and not the place in the world, so the offset of 1 is
    // added to the new parent's 9.
    grandchild.SetParent(&other, false);
    EXPECT_EQ(grandchild.Position(), Vec3(0, 0, 10));

    // A part at its parent's origin shares the parent's matrix until something hangs below it.
    GameObject& part = GameObject::Create("Part", &other);
    EXPECT_EQ(part.Position(), Vec3(0, 0, 9));
    other.SetLocalPosition({0, 0, 3});
    EXPECT_EQ(part.Position(), Vec3(0, 0, 3));
    // The part now has a child of its own, which must follow moves of the part as well as those of
    // the object above it.
    grandchild.SetParent(&part, false);
    other.SetLocalPosition({0, 0, 4});
    EXPECT_EQ(grandchild.Position(), Vec3(0, 0, 5));
    part.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(grandchild.Position(), Vec3(1, 0, 5));
}

TEST_F(SceneTest, ALoadKeepsOnlyWhatAskedToStay) {
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->DontDestroyOnLoad();
    Shared<Scene>().Define("Next", [] { GameObject::Create("Newcomer"); });
    const auto load = Shared<Scene>().LoadAsync("Next");
    Host.Step();
    // One step finishes the load. The handle turns false then, and the Actor, which never asked to
    // stay, is gone.
    EXPECT_FALSE(load || Actor);
    EXPECT_TRUE(kept && GameObject::FindInScene("Newcomer"));
}

TEST_F(SceneTest, ASecondApplicationCarriesNothingOver) {
    Actor->AddComponent<Only>();
    Teller->StartRoutine(Teller->TellAfter(WaitForSeconds(1), "never"));
    // Shared objects belong to one application, so this text must not be found after the restart.
    Shared<std::string>() = "first run";
    Host.Step();
    Restart();
    EXPECT_FALSE(Actor || Only::HasInstance() || GameObject::FindInScene("Actor"));
    EXPECT_EQ(Shared<std::string>(), "");
    EXPECT_EQ(App().Time.Frame, 0);
    Host.Run(2);
    // A surviving routine would have added "never" after these 2 s. The last word is still from
    // the first run, so the restart did not tell "destroy" either.
    EXPECT_EQ(Told.back(), "late");
}

}  // namespace
