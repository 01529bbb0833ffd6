/*
 * Ends levels with the real publisher services in place and reads from the Java log whether a
 * full-screen advert was asked for. The test plays the SDK's side: `Tell` sends the messages that
 * log the user in and report an advert as loaded or failed. Winning a level and showing its advert
 * are separate steps, because a pause may book the win before the player leaves the result.
 */
#include "battle/support/BattleTest.h"
#include "engine/java/JavaBridge.h"
#include "framework/Port.h"
#include "services/JavaLog.h"
#include "services/SDKHelper.h"
#include "services/ports/NewPlayerMark.h"
#include "services/ports/OrderDelivery.h"

using namespace engine;
using namespace testing;
using enum GroupType;

namespace {

/// The end of a level through the real publisher services; the test plays the SDK, which has one full-screen advert.
class Interstitial : public BattleTest, public NewPlayerMark, public OrderDelivery {
protected:
    Interstitial() {
        Content.SetTable("AdUnit", "Id,Platform,Type\n 2,11,2");
        Content.SetTable("AdGroup", "Id,Units,Price,GroupType,AdUsePlatform\n 2,2,5,1,ANDROID");
        // The tables form a chain: scene 1 and group 2 share `GroupType` 1, and group 2 lists unit
        // 2.
        Content.SetTable("AdScene", "Id,Name,GroupType\n 1,Screen,1");
        Load({{One}, {Two}});
        Port<NewPlayerMark>::Bind(*this);
        Port<OrderDelivery>::Bind(*this);
        SDKHelper::Instance().Init();
        Tell("BraskenMobileServices", "Login", R"({"data":{"userid":1}})");
        Java.Listen();
    }

    bool IsNewPlayer() const override { return false; }
    void ReBuy(int /*payConfigId*/) override {}

    // Steps the host once after sending, so the game has had a frame before the test goes on.
    void Tell(const std::string& object, const std::string& method, const std::string& text = "") {
        Shared<JavaBridge>().Send(object, method, text);
        Host.Step();
    }

    JavaLog Java;
};

TEST_F(Interstitial, FollowsABookedLevelFromTheThirdOnUnlessTheAdvertsAreBoughtOffOrOneWasJustWatched) {
    // The first case shows the advert. Each of the others changes one condition of it, and that
    // alone must hold the advert back.
    const struct {
        int Level;
        bool IsReady, OwnsPack, JustWatched, IsShown;
    } cases[] = {
        {10003, true, false, false, true}, {10002, true, false, false, false}, {10003, false, false, false, false},
        {10003, true, true, false, false}, {10003, true, false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, ready {}, pack {}, just watched {}", each.Level, each.IsReady,
                                 each.OwnsPack, each.JustWatched));
        Player().NowLevelId.SetValue(each.Level);
        Level().SetLevelData();
        Player().SetADState(PlayerDataServices::NoAdvertsPack, each.OwnsPack ? 1 : 0);
        Tell("BraskenMobile", each.IsReady ? "onFullScreenLoaded" : "onFullScreenFailed");
        Level().OnlyJustPlayAd = each.JustWatched;
        // Empties the log, so that only calls made by `LevelComplete` are counted below.
        Java.Take();

        Level().LevelComplete(true, 0);
        EXPECT_THAT(Java.Take("show"), AllOf(SizeIs(each.IsShown ? 1 : 0), Each("showFullScreenVideoAd()")));
    }
}

/// The game goes to the background with the result on the screen: the pause books the win, and the interstitial waits
/// for the player to leave the result.
TEST_F(Interstitial, WaitsForTheWayOutOfAWinThatAPauseHasBooked) {
    Player().NowLevelId.SetValue(10003);
    Level().SetLevelData();
    Rig().MyCameraType = CameraType::Battle;
    Level().DoStartLevel(false);
    Tell("BraskenMobile", "onFullScreenLoaded");
    const int gold = Player().Gold.Value();
    Arrive(1, 2, 100);
    Java.Take();

    Level().BookWaitingWin();
    // The second booking must pay nothing more, since a game can be paused again while the result
    // is still open.
    Level().BookWaitingWin();
    EXPECT_EQ(Player().Gold.Value(), gold + 300);
    EXPECT_THAT(Java.Take("show"), IsEmpty());
    Level().LevelComplete(true, 0);
    // The win is already booked, so leaving the result adds no gold and only brings the advert.
    EXPECT_EQ(Player().Gold.Value(), gold + 300);
    EXPECT_THAT(Java.Take("show"), ElementsAre("showFullScreenVideoAd()"));
}

}  // namespace
