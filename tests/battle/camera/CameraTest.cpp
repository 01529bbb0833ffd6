/*
 * Moves the camera between the main screen, the shop and the battle views, and checks what its
 * arrival sets off: the building of the battle, the windows opened, the pauses and the pause
 * button. `Views` covers the camera by itself, while `ViewLesson` adds the tutorial step that is
 * waiting for the top-down view. Pauses are held by name in `PauseCode`, so a test can tell which
 * part of the game is holding the battle.
 */
#include "battle/support/BattleTest.h"
#include "config/tuning/GameConfigService.h"
#include "engine/render/PropertyBlock.h"

using namespace engine;
using namespace testing;
using enum CameraType;

namespace {

class Views : public BattleTest {
protected:
    void LoadDuel() { Load({{GroupType::One}, {GroupType::Two}}); }
    // Reads the offset that the shaders share: 1 in the top-down view, 0 in the other views
    // tested.
    static float Lean() { return ShaderGlobals().GetFloat("_VertexPosOffset"); }
    static float DistanceTo(Vec3 place) { return glm::distance(Rig().Owner().Position(), place); }
};

/// The lesson on views has begun, and the player has gone to the top-down view.
class ViewLesson : public Views {
protected:
    // Starts from a fresh `Guide` and a reloaded level, so that one test can call it repeatedly.
    void Begin() {
        Guide = {};
        Guide.Pending = {GuideType::UseCamera};
        LoadDuel();
        Look(CameraType::Battle);
        EXPECT_FALSE(Battle().ShowBtn_Pause());
        Look(BattleModel_0);
    }
};

TEST_F(Views, ABattleIsBuiltAsTheCameraSetsOffAndRunsOnceItIsThere) {
    LoadDuel();
    EXPECT_TRUE(Rig().SetCamera(CameraType::Battle));
    // A second request is refused while the camera is on its way.
    EXPECT_FALSE(Rig().SetCamera(SkinShop));
    Host.Step();
    EXPECT_THAT(BuildServices::Instance().AllBuild, SizeIs(2));
    EXPECT_THAT(Battle().PauseCode, ElementsAre("CameraController"));
    EXPECT_FALSE(Battle().ShowBtn_Pause() || Rig().ShowObj->IsActiveSelf());

    Host.Run(3);
    EXPECT_FALSE(Battle().IsPause());
    EXPECT_TRUE(Battle().ShowBtn_Pause());
    EXPECT_EQ(TimesOpened("UIBattleController"), 1);
    EXPECT_LT(DistanceTo(Level().CurLevelConfig->CameraSaveData.Postion), 0.01f);
}

TEST_F(Views, TheTopDownViewIsKeptForTheNextBattle) {
    LoadDuel();
    Look(CameraType::Battle);
    Look(BattleModel_0);
    const Vec3 above = Rig().Owner().Position();
    EXPECT_NEAR(above.z, 0.5f, 0.01f);
    EXPECT_EQ(Lean(), 1);

    Game.RecycleResources(true);
    Look(Main);
    EXPECT_EQ(Lean(), 0);
    Look(CameraType::Battle);
    // The request was for `Battle`, but the view left behind in the last battle wins.
    EXPECT_EQ(Rig().MyCameraType, BattleModel_0);
    EXPECT_LT(DistanceTo(above), 0.01f);
    EXPECT_FALSE(Battle().IsPause());

    Look(BattleModel_1);
    EXPECT_EQ(Lean(), 0);
    EXPECT_EQ(TimesOpened("UIBattleController"), 2) << "a change of view builds nothing";
}

TEST_F(Views, LeavingDuringAChangeOfViewStillEndsOnTheMainScreen) {
    LoadDuel();
    Look(CameraType::Battle);
    Rig().SetCamera(BattleModel_0);
    // Two steps leave the change of view unfinished, so the way to the main screen has to take
    // over from it.
    Host.Step(2);
    Game.BackToMainMenu();
    Host.Run(5);
    EXPECT_EQ(TimesOpened("UIMainController"), 1);
    EXPECT_LT(DistanceTo(GameConfigService::Instance().GetCameraMeg(Main).Pos), 0.01f);
}

TEST_F(Views, ABattleAskedForOnTheWayToTheMainScreenSkipsThatScreen) {
    LoadDuel();
    Look(SkinShop);
    Rig().SetCamera(Main);
    // Unlike `SetCamera`, this waits for the running move to end. The camera still reaches the
    // main screen's place, but that screen's window stays closed.
    Rig().SetCameraWhenFree(CameraType::Battle);
    Host.Run(5);
    EXPECT_EQ(TimesOpened("UIMainController"), 0);
    EXPECT_EQ(TimesOpened("UIBattleController"), 1);
}

TEST_F(Views, TheFirstTutorialHearsOfEveryAttemptAndKeepsThePauseButtonAway) {
    Guide.Pending = {Guide.Running = GuideType::FirstGame};
    LoadDuel();
    for (int battle = 0; battle < 2; ++battle) {
        Look(CameraType::Battle);
        EXPECT_FALSE(Battle().ShowBtn_Pause());
        Game.RecycleResources(true);
        Look(Main);
    }
    // One report for each of the two battles: a repeated attempt is reported again.
    EXPECT_THAT(Guide.Accepted, ElementsAre(ElementsAre(2), ElementsAre(2)));
}

TEST_F(ViewLesson, StopsTheBattleAfterTenSecondsUntilItIsOver) {
    Begin();
    Host.Run(9.5);
    EXPECT_FALSE(Battle().IsPause());
    Host.Run(1);
    EXPECT_THAT(Battle().PauseCode, ElementsAre("DoUseCamera"));
    // The lesson is reported only once the ten seconds are over. 9.5 seconds are too few, and one
    // more is enough.
    EXPECT_THAT(Guide.Accepted, ElementsAre(ElementsAre(1)));

    Guide.Finish(GuideType::UseCamera);
    Host.Step();
    EXPECT_FALSE(Battle().IsPause());
    EXPECT_TRUE(Battle().ShowBtn_Pause());
}

TEST_F(ViewLesson, HoweverItIsCutShortThePauseButtonComesBack) {
    // In order: another view, a win, a loss, the way to the main menu, and the end of the lesson
    // itself.
    const engine::Action endings[] = {
        [this] { Look(BattleModel_1); },
        [this] { Arrive(1, 2, 1000); },
        [this] { Arrive(2, 1, 1000); },
        [this] { Game.BackToMainMenu(); },
        [this] { Guide.Finish(GuideType::UseCamera); },
    };
    for (const engine::Action& ending : endings) {
        Begin();
        ending();
        // Runs past the ten seconds, so a countdown that outlived its ending would pause the
        // battle and report the lesson.
        Host.Run(10.5);
        EXPECT_TRUE(Battle().ShowBtn_Pause());
        EXPECT_FALSE(Battle().IsPause() || Guide.InGuide());
        EXPECT_THAT(Guide.Accepted, IsEmpty());
    }
}

TEST_F(ViewLesson, DoesNotStopAPlayerWhoFindsTheViewBeforeItBegins) {
    Guide.Pending = {GuideType::UseCamera};
    // Another lesson is running, so the view starts no countdown and the lesson on views stays
    // pending.
    Guide.Running = GuideType::UnitMeg;
    LoadDuel();
    Look(CameraType::Battle);
    Look(BattleModel_0);
    Host.Run(10.5);
    EXPECT_FALSE(Battle().IsPause());
    EXPECT_TRUE(Guide.IsHaveGuide(GuideType::UseCamera));
}

}  // namespace
