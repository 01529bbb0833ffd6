/*
 * Builds the small tables and the run handling that the services tests share. The tables are set
 * in the constructor, before a run starts; Launch then starts a run, binds the fake shop to the
 * ports and begins recording Java calls.
 */
#include "services/ServicesTest.h"

#include "framework/Port.h"
#include "ui/UILoadingMaskController.h"
#include "ui/WindowClasses.h"

using namespace engine;

void FakeShop::ReBuy(int payConfigId) {
    // Delivered counts grants within a test, while the gold goes into the player's data and so can
    // be checked after a restart.
    Delivered.push_back(payConfigId);
    PlayerDataServices::Instance().AddGold(kGold);
}

ServicesTest::ServicesTest() {
    Content.SetTable("PayConfig", R"(
        Id,ExpendNumber,PayID
        10004,6|0.99,pack.10004
        10005,18|2.99,pack.10005)");
    // Unit 1 is a video, unit 2 a full-screen advert.
    Content.SetTable("AdUnit", R"(
        Id,Platform,Type
        1,11,1
        2,11,2)");
    Content.SetTable("AdGroup", R"(
        Id,Units,Price,GroupType,AdUsePlatform
        1,1,5,0,ANDROID
        2,2,5,1,ANDROID
        3,1,5,2,ANDROID
        4,2,5,2,ANDROID
        5,1,10,3,ANDROID
        6,2,5,3,ANDROID
        7,1,20,2,ANDROID
        8,2,5,0,IOS)");
    // Scenes lead to groups by GroupType. GetItem has type 0, which groups 1 and 8 share: group 1
    // names the video, and group 8 is marked for IOS.
    Content.SetTable("AdScene", R"(
        Id,Name,GroupType
        1,GetItem,0
        2,Screen,1
        3,CheapFirst,2
        4,DearFirst,3)");
}

void ServicesTest::Launch() {
    Start();
    Port<OrderDelivery>::Bind(Shop);
    Port<NewPlayerMark>::Bind(Shop);
    Port<BattleLens>::Bind(Shop);
    Port<TutorialHold>::Bind(Shop);
    WindowClasses::Register<UILoadingMaskController>();
    Java.Listen();
}

void ServicesTest::Tell(const std::string& method, const std::string& text) {
    Shared<JavaBridge>().Send("BraskenMobile", method, text);
    Host.Step();
}

void ServicesTest::TellFromServer(const std::string& method, const std::string& text) {
    Shared<JavaBridge>().Send("BraskenMobileServices", method, text);
    Host.Step();
}

std::function<void(bool)> ServicesTest::Callback() {
    // Captures the fixture, so the callback must not be called after the test has ended.
    return [this](bool result) { Results.push_back(result); };
}
