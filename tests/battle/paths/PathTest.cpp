/*
 * Exercises the links between towers: which are allowed, how two towers share one path, how the
 * tutorial and obstacles limit them, and how a finger's stroke cuts them. Links are mostly made
 * with Link and read back with Direction, whose answer is relative to the order of its arguments:
 * after Link(2, 1), Direction(1, 2) is BtoA and Direction(2, 1) is AtoB. The cutting tests feed
 * world positions straight to the input controller, setting a start before the first move, so
 * camera and screen play no part. The last test alone goes through a posted event.
 */
#include "battle/input/InputController.h"
#include "battle/support/BattleTest.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using namespace testing;
using enum GroupType;
using enum PathDirType;

namespace {

using Path = BattleTest;

class Swipe : public BattleTest {
protected:
    /// Across the way from tower 1 to tower 2, so far from tower 1, in steps of that length.
    static void Across(float along, float step = 0.3f, float start = -1.5f) {
        InputController& input = InputController::Instance();
        const Vec3 middle = Tower(1).Pos() + Vec3(0, 0.1f, along);
        // Only sets the start, so that the first move already has a stretch behind it; by default
        // the strokes run from -1.5 to about 1.8, with the line at 0.
        input.SetLastTouchPos(middle + kRight * start);
        for (float x = start + step; x < 2; x += step) input.TouchScreenMove(middle + kRight * x);
    }
};

TEST_F(Path, NeedsAnotherTowerAFreeExitAndANewDirection) {
    Play({{One, 10}, {Two}, {Zero}, {Zero}});
    EXPECT_FALSE(Link(1, 1));
    EXPECT_FALSE(Link(1, 99));
    EXPECT_TRUE(Link(1, 2));
    EXPECT_FALSE(Link(1, 2));
    EXPECT_TRUE(Link(1, 3));
    // Tower 4 is free and not yet linked, but the links to 2 and 3 have used up both exits that
    // tower 1 has at a count of 10.
    EXPECT_FALSE(Link(1, 4));
    EXPECT_THAT(Lines(), SizeIs(2));
}

TEST_F(Path, BetweenFoesRunsBothWaysAndTheLinesMeetHalfway) {
    Play({{One, 10}, {Two, 10}});
    Link(2, 1);
    EXPECT_EQ(Direction(1, 2), BtoA);
    // A foe's link in the other direction joins the first on the same path, where a friend's would
    // turn it round.
    Link(1, 2);
    EXPECT_EQ(Direction(1, 2), Subtend);
    EXPECT_FALSE(Link(2, 1));
    ASSERT_THAT(Lines(), SizeIs(2));
    EXPECT_EQ(Lines().front().LineRenderer->Positions[1], Lines().back().LineRenderer->Positions[1]);
}

TEST_F(Path, BetweenFriendsIsTurnedRound) {
    Play({{One}, {One}, {Two}});
    Link(1, 2);
    EXPECT_TRUE(Link(2, 1));
    EXPECT_EQ(Direction(2, 1), AtoB);
    EXPECT_FALSE(Tower(1).HavePath());
    EXPECT_THAT(Tower(1).SelfAddPath(), IsEmpty());
    EXPECT_THAT(Ids(Tower(1).BeSelfAddPath()), ElementsAre(2));
}

TEST_F(Path, StoppingAnEndThatDoesNotSendLeavesTheOtherAlone) {
    Play({{One}, {Two}});
    Link(2, 1);
    // The first tower is the one that stops sending. Tower 1 sends nothing here, so the path of
    // tower 2 must survive.
    Paths().RemovePath(Tower(1), Tower(2));
    EXPECT_EQ(Direction(2, 1), AtoB);
    EXPECT_THAT(Lines(), SizeIs(1));
}

TEST_F(Path, TheSecondTutorialAllowsOnlyItsOwnLinkAndCut) {
    // The inner assignment sets the running guide, and the outer makes it the only pending one.
    // Load clears only Guide.Over, so this holds through Play.
    Guide.Pending = {Guide.Running = GuideType::TwoGame};
    Guide.RefusedTarget = 3;
    Play({{One, 10}, {Two}, {Zero}});
    Paths().BuildConnect(Tower(1), Tower(3));
    Paths().BuildConnect(Tower(1), Tower(2));
    EXPECT_EQ(Direction(1, 3), N);
    EXPECT_EQ(Guide.LinkedTo, 2);

    // The cut refused at first leaves the path in place, so the same number serves for the second
    // try at step 9.
    const int path = Tower(1).OnUsePath().at(0);
    Paths().RemovePath(path);
    EXPECT_EQ(Direction(1, 2), AtoB);
    Guide.Step = 9;
    Paths().RemovePath(path);
    EXPECT_EQ(Direction(1, 2), N);
    EXPECT_THAT(Guide.Accepted, ElementsAre(ElementsAre(2, 4, 7, 8, 12), ElementsAre(11)));

    Guide.Finish(GuideType::TwoGame);
    Paths().BuildConnect(Tower(1), Tower(3));
    EXPECT_EQ(Direction(1, 3), AtoB);
}

TEST_F(Path, TowersObstaclesAndHolesStandInTheWay) {
    // Towers 1 and 3 stand at (2, 12) and (12, 2), so a box at (7, 7) lies exactly halfway between
    // them.
    Play({{One}, {Two}, {Zero}}, R"({"Obstacles": [{"Shape": "Box", "At": [7, 7]}]})");
    Battle().SetConnectSource(&Tower(1));
    const Vec3 ahead = Tower(1).Pos() + kRight * 5.0f;
    EXPECT_EQ(Battle().CheckBuildPathCover(ahead), BattleServices::DefaultCover);
    EXPECT_EQ(Battle().CheckBuildPathCover(Tower(2).Pos()), Tower(2).Pos());
    EXPECT_EQ(Battle().CheckBuildPathCover(Tower(3).Pos()), Level().CurLevelConfig->BarrierDatas[0].Position);

    // The hole comes last because it blocks the way ahead that the first check found free.
    const GameObject& hole = BuildServices::Instance().CreateMapPlaneGrid({}, GridPlaneType::Alone, {5, 2});
    EXPECT_EQ(Battle().CheckBuildPathCover(ahead), hole.Position());
}

TEST_F(Swipe, CutsOnlyThePlayersSendingAndNotCloseToATower) {
    Play({{One}, {Two}});
    Link(2, 1);
    Across(5);
    EXPECT_EQ(Direction(1, 2), BtoA);

    Link(1, 2);
    // The towers are 10 apart, so 1.1 and 8.9 are equally close to one of them. The stroke at 7 is
    // far enough from both and cuts the player's direction, leaving the foe's.
    Across(1.1f);
    Across(8.9f);
    EXPECT_EQ(Direction(1, 2), Subtend);
    Across(7);
    EXPECT_EQ(Direction(1, 2), BtoA);
    EXPECT_EQ(Host.Vibrations, 1);
    Across(5);
    EXPECT_EQ(Host.Vibrations, 1) << "the foe's line, drawn on the object that was the player's";
}

TEST_F(Swipe, NeverSlipsThroughALineAtAnyPace) {
    Play({{One}, {Two}});
    for (float step = 0.1f; step < 1.5f; step += 0.1f) {
        for (float start = -2; start < -1; start += 0.07f) {
            // Linked anew for each stroke, since the one before has cut it.
            Link(1, 2);
            // At a step of 1.4 from -2 the touches fall at -0.6 and 0.8, neither on the line, so
            // the stretch between two touches has to be tested and not the touches alone.
            Across(5, step, start);
            ASSERT_EQ(Direction(1, 2), N) << "from " << start << " in steps of " << step;
        }
    }
}

TEST_F(Swipe, OneStrokeCutsEveryLineThatItCrossesAwayFromTheirEnds) {
    Play({{One, 10}, {Zero}, {Zero}, {Zero}});
    Link(1, 2);
    Link(1, 4);
    const Vec3 home = Tower(1).Pos() + kUp * 0.1f;
    const Vec3 up = Normalized(Tower(2).Pos() - Tower(1).Pos()), right = Normalized(Tower(4).Pos() - Tower(1).Pos());
    InputController& input = InputController::Instance();
    Vec3 finger = home + right * -1.5f + up;
    input.SetLastTouchPos(finger);
    const auto strokeTo = [&](float x, float y) {
        constexpr float kStep = 0.3f;
        const Vec3 corner = home + right * x + up * y;
        for (const Vec3 heading = Normalized(corner - finger); finger != corner;) {
            // The last step lands exactly on the corner; without that, rounding could keep the
            // finger from ever equalling it and the loop would not end.
            finger = glm::distance(finger, corner) < kStep ? corner : finger + heading * kStep;
            input.TouchScreenMove(finger);
        }
    };

    strokeTo(5, 1);      // Past the foot of the line to tower 2, too close to cut it,
    strokeTo(5, -1.5f);  // and across the middle of the line to tower 4.
    EXPECT_EQ(Direction(1, 4), N);
    EXPECT_EQ(Direction(1, 2), AtoB);
    strokeTo(5, 5);
    strokeTo(-1.5f, 5);  // Back across the middle of the line that it passed at first.
    EXPECT_EQ(Direction(1, 2), N);
}

TEST_F(Swipe, TheFingerFindsTheTowerAndTheGroundInBothViews) {
    Load({{One}, {Two}});
    const auto touch = [this](Vec3 place) {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(place);
        // The event counts its height from the opposite edge of the screen to the camera's, hence
        // the subtraction. The step after it lets the application handle the event before the
        // touch is asked for.
        App().Post({InputEvent::Kind::Move, {point.x, static_cast<float>(Host.ScreenSize().y) - point.y}});
        Host.Step();
        return InputController::Instance().CheckTouch();
    };
    for (const CameraType view : {CameraType::Battle, CameraType::BattleModel_0}) {
        Look(view);
        EXPECT_EQ(touch(Tower(2).Pos()), &Tower(2).Owner());
        EXPECT_EQ(touch({3, 0, 1}), nullptr);
        EXPECT_LT(glm::distance(InputController::GetTouchPos().value(), Vec3(3, 0, 1)), 0.01f);
    }
}

}  // namespace
