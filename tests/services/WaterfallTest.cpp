#include "services/ServicesTest.h"
#include "services/adverts/AdGroupController.h"

using namespace engine;
using namespace testing;

namespace {

/// The test plays the SDK's part: no video is ever ready, and a full-screen advert is once the test says so.
class Waterfall : public ServicesTest {
protected:
    Waterfall() {
        Launch();
        SDKHelper::Instance().Init();
        LogIn();
        // Drops the calls that the start and the login made, so that the tests begin with an empty
        // record.
        Java.Take();
    }

    void LogIn() { TellFromServer("Login", R"({"data":{"userid":1}})"); }
    void Request(const std::string& scene) {
        PelloryAd::AdGroupController::Instance().StartShow(
            scene, [&] { ++Waits; }, Callback(), [&] { ++GivenUp; });
    }

    int Waits = 0;
    int GivenUp = 0;
};

TEST_F(Waterfall, LoadsTheCheapGroupsAfterFiveSecondsAndThenEveryThirty) {
    // 4.5 seconds fall short of the first load at five, and one more second passes it.
    Host.Run(4.5);
    EXPECT_THAT(Java.Take("load"), IsEmpty());
    Host.Run(1);
    EXPECT_THAT(Host.Logged(LogLevel::Info),
                AllOf(Contains("AdGroup5 startLoad True"), Not(Contains(StartsWith("AdGroup7")))));
    Tell("onFullScreenLoaded");
    Java.Take();
    // The clock stands at 5.5 and goes to 34.5, still short of 35, which is 5 + 30. The next
    // second crosses it.
    Host.Run(29);
    EXPECT_THAT(Java.Take("load"), IsEmpty());
    Host.Run(1);
    EXPECT_THAT(Java.Take("load"), AllOf(Not(IsEmpty()), Each("loadRewardedVideoAd()")));
}

TEST_F(Waterfall, PassesOverACheapGroupThatIsNotReady) {
    Tell("onFullScreenLoaded");
    Request("CheapFirst");
    EXPECT_EQ(Waits, 0);
    EXPECT_THAT(Java.Take("show"), ElementsAre("showFullScreenVideoAd()"));
}

TEST_F(Waterfall, WaitsForADearGroupOnlyWhileItLoads) {
    Tell("onFullScreenLoaded");
    Tell("onRewardedVideoLoadSuccess");
    // The load message leaves no video ready, so the request waits three seconds although a
    // full-screen advert could be shown.
    Request("DearFirst");
    Host.Run(3);
    EXPECT_EQ(Waits, 1);
    EXPECT_THAT(Java.Take("show"), IsEmpty());

    Tell("onRewardedVideoLoadFailure");
    // The failure ends the wait long before its time is up, and a fraction of a second is enough
    // for the next group to be tried.
    Host.Run(0.2);
    EXPECT_THAT(Java.Take("show"), ElementsAre("showFullScreenVideoAd()"));
}

TEST_F(Waterfall, TakesAnyReadyGroupWhenTheTimeIsUp) {
    Tell("onFullScreenLoaded");
    Tell("onRewardedVideoLoadSuccess");
    Request("DearFirst");
    Host.Run(15.2);
    EXPECT_THAT(Java.Take("show"), SizeIs(1));
    EXPECT_EQ(GivenUp, 0);
}

TEST_F(Waterfall, ANewRequestEndsAnOldWait) {
    Request("Screen");
    Host.Run(10);
    Request("Screen");
    Request("GetItem");
    Tell("onFullScreenLoaded");
    // The first request would now be 24 seconds old and the last is 14. A wait that had survived
    // would have given up or shown the loaded advert by now.
    Host.Run(14);
    EXPECT_THAT(Java.Take("show"), IsEmpty());
    EXPECT_EQ(GivenUp, 0);
    // Three requests were made, yet just the last one gives up.
    Host.Run(20);
    EXPECT_EQ(GivenUp, 1);
}

TEST_F(Waterfall, TheEndOfAnAdvertReachesOnlyTheRequestThatShowedIt) {
    PelloryAd::AdGroupController& waterfall = PelloryAd::AdGroupController::Instance();
    Tell("onFullScreenLoaded");
    Request("Screen");
    Tell("onRewardedVideoCompleted");
    // Neither the message of another kind of advert nor the close of a unit may end the
    // full-screen showing.
    waterfall.OnUnitClosed("1", true);
    EXPECT_THAT(Results, IsEmpty());
    Tell("onFullScreenDismissed");
    EXPECT_THAT(Results, ElementsAre(true));

    Request("GetItem");
    Tell("onInterstitialDismissed");
    waterfall.OnUnitClosed("2", true);
    EXPECT_THAT(Results, ElementsAre(true));
    waterfall.OnUnitClosed("", false);
    EXPECT_THAT(Results, ElementsAre(true, false));
    // Longer than a request waits, which proves that the finished one left no timer behind.
    Host.Run(16);
    EXPECT_EQ(GivenUp, 0);
}

TEST_F(Waterfall, GivesUpAnUnknownSceneAtOnce) {
    Request("Nowhere");
    EXPECT_EQ(GivenUp, 1);
    EXPECT_FALSE(SDKHelper::Instance().IsHaveAd("Nowhere"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Waterfall, HearsEachMessageOnceHoweverManyLoginsCome) {
    LogIn();
    Tell("onFullScreenLoaded");
    Request("Screen");
    Tell("onFullScreenDismissed");
    EXPECT_THAT(Results, ElementsAre(true));
    // A handler registered twice would load the next advert twice.
    EXPECT_THAT(Java.Take("load"), ElementsAre("loadFullScreenVideoAd()"));
}

}  // namespace
