/*
 * Runs the shipped program and checks two things about its publisher services: the sdk-test scene
 * opens in place of the game when the command line names it, and a battle and a restart leave a
 * prepared analytics queue as it was. The first test carries the scene name that host::Launch
 * parsed over to Game.Launch. The second writes its queue and save before the game starts and
 * compares the files at the end.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "harness/PlayTest.h"
#include "host/LaunchOptions.h"
#include "services/testscene/test.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace testing;

namespace {

/// The publisher services as the shipped program starts them.
class InTheGame : public PlayTest {};

TEST_F(InTheGame, TheSdkTestSceneStartsFromTheCommandLineInsteadOfTheGame) {
    const char* const words[] = {"marchline", "--scene", "sdk-test"};
    std::string scene;
    ASSERT_EQ(host::Launch(3, words,
                           {"",
                            [&](const host::LaunchOptions& options) {
                                // Only the parsed name is kept here. The scene itself is started
                                // further down, after the restart and the mounting of the content.
                                scene = options.Scene;
                                return 0;
                            }}),
              0);
    Restart();
    Content.Mount();
    Game.Launch(scene);
    Game.Step(2);

    const GameObject* object = GameObject::FindInScene("test");
    ASSERT_TRUE(object);
    const test& testScene = object->GetComponent<test>();
    EXPECT_EQ(testScene.ItemRoot->ChildCount(), 28);
    EXPECT_FALSE(GameObject::FindInScene("GameController")) << "The game started as well";

    // Drops the calls recorded so far, so that the advert request found below can only come from
    // the tap.
    Game.TakeCalls();
    testScene.ItemRoot->Child(0).Tapped();
    Game.Step(3);
    EXPECT_THAT(Game.TakeCalls().dump(), HasSubstr(R"("method":"loadRewardedVideoAd")"));
    EXPECT_EQ(testScene.logText->Text(), "MOnRewardedVideoLoad");
}

TEST_F(InTheGame, NothingStartsTheUploaderEvenForARegisteredDeviceWithEventsWaiting) {
    LoopbackServer server;
    server.Answer("/ZV_Operate_Data/all_interface.json", R"({"resultCode":0})");
    server.Answer("/ZV_Operate_Data/register.json", R"({"resultCode":0,"data":{"uId":"u-9"}})");
    Settings.Set("analytics.url", server.Url());
    const std::filesystem::path queue = Data.Path / "PelloryAnalysisSave";
    create_directories(queue);
    const std::string config = "{\"FileCount\":0,\"FileIds\":[0]}\n";
    const std::string events = R"({"AppVersion":"1.0","InterfaceName":"login","DeviceTime":1})"
                               "\n";
    ReplaceFile(queue / "PelloryAnalysisSaveConfig.txt", config);
    ReplaceFile(queue / "PelloryAnalysisSaveFile0.txt", events);

    // The saved user id equals the one in the register reply above, so the device counts as
    // registered from the start.
    StartFromSave(R"({"150": "u-9"})");
    StartBattle();
    Game.Wait(130);
    QuitAndStart();
    Game.Wait(10);

    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(ReadFile(queue / "PelloryAnalysisSaveConfig.txt"), config);
    EXPECT_EQ(ReadFile(queue / "PelloryAnalysisSaveFile0.txt"), events);
    // Two entries mean that no further queue file was made beside the two compared above.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(queue), {}), SizeIs(2));
}

}  // namespace
