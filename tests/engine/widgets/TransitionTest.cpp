/*
 * Plays a transition that moves two widgets and checks where they are at given times and which
 * completion callbacks run. Slide takes 1.5 seconds in all: each move lasts one second, and B
 * starts half a second after A.
 */
#include "engine/widgets/WidgetTest.h"

using namespace engine;
using namespace testing;

namespace {

class Transitions : public WidgetTest {
protected:
    Container& Panel = Show(R"(<component>
        <graph name="A" pos="0,10" size="10"/><graph name="B" size="10"/>
        <transition name="Slide"><move target="A B" stagger="0.5" keys="0: 0,0; 1 QuadIn #End: 100,0"/></transition>
    </component>)");
    Transition& Slide = Panel.GetTransition("Slide");

    float X(const char* name) const { return Panel.Get(name).LocalToRoot().x; }
};

}  // namespace

TEST_F(Transitions, PlayForwardAndBackWhateverTheTimeScale) {
    App().Time.Scale = 0;
    Slide.Play(Note("out"));
    Host.Run(0.5);
    // Halfway the QuadIn ease has gone 0.5 * 0.5 of the way, which is 25 of 100, while B is just
    // starting. The game's time scale of 0 has no effect on this.
    EXPECT_NEAR(X("A"), 25, 0.1);
    EXPECT_NEAR(X("B"), 0, 0.1);
    Host.Run(1.1);
    // The keys are added to the widget's own place, so A keeps its 10 downwards.
    EXPECT_EQ(Panel.Get("A").LocalToRoot(), Vec2(100, 10));

    Slide.PlayReverse(Note("in"));
    Host.Run(1.6);
    EXPECT_EQ(X("B"), 0);
    EXPECT_THAT(Heard, ElementsAre("out", "in"));
}

TEST_F(Transitions, CompleteOnlyTheLastPlayWhichMayPlayAgain) {
    Slide.Play(Note("first"));
    // A new play replaces the running one, whose callback is never called. The callback may start
    // the transition again, and the two full plays take 3 of the 3.2 seconds.
    Slide.Play([&] { Slide.Play(Note("third")); });
    Host.Run(3.2);
    Slide.Play(Note("stopped"));
    Slide.Stop();
    Host.Run(2);
    EXPECT_THAT(Heard, ElementsAre("third"));
}

TEST_F(Transitions, GoRoundUntilStoppedAndHeadForAKeyThatWasSet) {
    Slide.SetKey("End", {400, 0});
    Slide.PlayEndless();
    Host.Run(2);
    // Two seconds are half a second into the second round, a quarter of the way to the new key at
    // 400.
    EXPECT_NEAR(X("A"), 100, 0.5);
    Slide.Stop();
    // Stop puts every target at its end, even B, which had not yet set off in this round.
    EXPECT_EQ(X("B"), 400);
    EXPECT_ANY_THROW(Slide.SetKey("Middle", {}));
}

TEST_F(Transitions, RunOnlyOnTheOverlayWhilePaused) {
    App().SetPaused(PauseReason::SystemSheet, true);
    Slide.Play();
    Host.Run(2);
    EXPECT_EQ(X("A"), 0);
    // The same play goes on once the panel is on the overlay, with no second call of Play.
    Stage::Overlay().Add(Panel);
    Host.Run(2);
    EXPECT_EQ(X("A"), 100);
}
