/*
 * Tests the analytics uploader from the saving of events to their arrival at a loopback server.
 * Events are written to numbered files under the data folder, the device registers for a user id,
 * and the files are then sent as signed forms. The fixture's server recomputes each signature, and
 * AcceptUploads notes the order in which events arrive. LaunchWithClocks starts a new run on the
 * same data, which is how restarts are tested.
 */
#include <numeric>

#include "engine/core/Files.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/GameObject.h"
#include "framework/timers/TimerService.h"
#include "services/ServicesTest.h"
#include "services/device/SDKConfig.h"
#include "services/uploader/PelloryAnalysis.h"
#include "services/uploader/PelloryAnalysisTool.h"
#include "services/uploader/PelloryHttpResponse.h"
#include "services/uploader/SendDataSaveTool.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace Pellory;
using namespace testing;

namespace {

using Fields = std::map<std::string, std::string>;

constexpr char kRegister[] = "/ZV_Operate_Data/register.json";
constexpr char kUpload[] = "/ZV_Operate_Data/all_interface.json";
constexpr char kAppName[] = "MARCHLINE-Android-KelvaneCN_Android";

// The last three digits of DeviceTime pick letters from kAppName to insert into the text before
// hashing. A time ending in 205 picks R, M and L, and abcdefghij becomes abcdRLefgMhij. The order
// counts, since the second and third positions are measured from the end of text that has already
// grown. The text needs at least five characters and the time three digits.
bool IsSigned(const Fields& form, std::string text) {
    const std::string& time = form.at("DeviceTime");
    const auto letter = [&](int fromEnd) { return kAppName[time[time.size() - fromEnd] - '0']; };
    text.insert(4, 1, letter(3));
    text.insert(text.size() - 3, 1, letter(2));
    text.insert(text.size() - 7, 1, letter(1));
    return form.at("AppName") == kAppName && form.at("sign") == ToHex(Md5(text));
}

// Moves the timer service forward with the fixed updates, so that timers run while a test steps
// frames.
struct Stepper : Component {
    void FixedUpdate() override { TimerService::Instance().Update(); }
};

class Uploader : public ServicesTest {
protected:
    Uploader() {
        Settings.Set("analytics.url", Server.Url());
        Host.Options.FramesPerSecond = 20;
        LaunchWithClocks();
        Server.Respond(kRegister, [](const LoopbackServer::Request& request) {
            // A registration signs all form values except sign itself, joined without separators.
            std::string values;
            for (const auto& [key, value] : request.Fields) values += key == "sign" ? "" : value;
            return IsSigned(request.Fields, values) ? R"({"resultCode":0,"data":{"uId":"u-9"}})"
                                                    : R"({"resultCode":7})";
        });
    }

    void LaunchWithClocks() {
        Launch();
        GameObject& object = GameObject::Create("Game");
        object.AddComponent<SDKConfig>();
        object.AddComponent<Stepper>();
    }

    void AcceptUploads() {
        Server.Respond(kUpload, [this](const LoopbackServer::Request& request) {
            const Fields& form = request.Fields;
            // An upload signs only the app name, the time and the user id from the registration.
            // Events of a wrongly signed form are not noted in Arrived.
            if (!IsSigned(form, kAppName + form.at("DeviceTime") + "u-9")) return R"({"resultCode":7})";
            for (const Json& event : ParseJson(form.at("JsonData")))
                Arrived.push_back(std::stoi(event["Value1"].get<std::string>()));
            return R"({"resultCode":0})";
        });
    }

    bool RunUntilLogged(LogLevel level, const std::string& text) {
        // Clears the log first, so a line from an earlier batch cannot count. The delivery test
        // waits for the same text twice in a row.
        Host.Log.clear();
        return StepUntil(Host, [&] { return std::ranges::count(Host.Logged(level), text) > 0; });
    }

    std::string Saved(const std::string& name) const {
        return ReadFile(Data.Path / "PelloryAnalysisSave" / ("PelloryAnalysisSave" + name + ".txt"));
    }

    static PelloryAnalysis& Analysis() { return PelloryAnalysis::Instance(); }

    std::vector<int> Arrived;
    LoopbackServer Server;
};

TEST_F(Uploader, DeliversEveryEventInOrderThroughFailedSendsAndARestart) {
    std::vector<int> events(120);
    std::iota(events.begin(), events.end(), 0);
    for (const int event : events) Analysis().SendCustomEvent("step", {std::to_string(event)});
    // Lets the events reach the disk: 120 of them fill files 0 and 1 with 50 each and leave 20 in
    // file 2. Nothing is sent yet.
    Host.Run(125);
    EXPECT_EQ(Saved("Config"), "{\"FileCount\":0,\"FileIds\":[0,1,2]}\n");
    EXPECT_EQ(std::ranges::count(Saved("File2"), '\n'), 20);

    Server.Answer(kUpload, "down for the night", 503);
    Analysis().AddAfData(R"({"af_ad":"null","adgroup":"spring & summer"})");
    ASSERT_TRUE(RunUntilLogged(LogLevel::Warning, "重试3次,发送50条数据失败"));
    // One registration and three failed attempts at the first batch. The ampersand in the Ad field
    // shows that form values are escaped.
    ASSERT_EQ(Server.Requests().size(), 4u);
    EXPECT_EQ(Server.Requests().front().Fields.at("Ad"), "spring & summer");

    // Saves the user id, so the next run does not register again. That is why the total below is
    // 7: the four requests so far and three uploads.
    DataSaveHelper::SaveData();
    AcceptUploads();
    LaunchWithClocks();
    // Fetching the instance is enough to bring the uploader up in the new run; no new event is
    // sent.
    Analysis();
    for (const int lines : {50, 50, 20}) {
        ASSERT_TRUE(RunUntilLogged(LogLevel::Info, fmt::format("发送{}条数据成功", lines)));
        Host.Run(100);
    }
    EXPECT_EQ(Server.Requests().size(), 7u);
    EXPECT_EQ(Arrived, events);
    EXPECT_EQ(Saved("Filetemp"), "");
    EXPECT_EQ(Saved("Config"), "{\"FileCount\":0,\"FileIds\":[]}\n");
}

TEST_F(Uploader, GivesUpRegisteringAfterSixAttempts) {
    Host.IsOnline = false;
    Analysis().AddAfData("{}");
    Host.Run(60);
    // Sixty seconds bring six errors and no more, one for each attempt.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(6), Each(StartsWith("Register error by code -1"))));
}

TEST_F(Uploader, TakesNoUserIdOfTheWrongKindAndTriesAgain) {
    Server.Answer(kRegister, R"({"resultCode":0,"data":{"uId":["u-9"]}})");
    Analysis().AddAfData("{}");
    // The second request is the retry that follows the reply whose user id is an array.
    ASSERT_TRUE(StepUntil(Host, [&] { return Server.Requests().size() == 2; }));
    EXPECT_THAT(TakeErrors(), Contains("Register error by response no user id!"));
    EXPECT_EQ(Analysis().PelloryUserId.Value(), "");
}

TEST_F(Uploader, WritesWhatStillWaitsWhenTheGameQuits) {
    // Seven values are passed but the saved event ends with Value5, so the last two are dropped.
    // The second call under the same name adds no event, which leaves two lines with the top-up.
    Analysis().SendCustomEventOnce("first", {"1", "2", "3", "4", "5", "6", "7"});
    Analysis().SendCustomEventOnce("first");
    Analysis().SendTopUp("shop", "gold", 0.99f, "order", 1, "");
    App().Quit();

    LaunchWithClocks();
    EXPECT_THAT(
        SendDataSaveTool::GetSendData(),
        ElementsAre(HasSubstr(R"("Value5":"5","InterfaceName":"custom_event","DeviceTime":)"),
                    HasSubstr(R"("TopupMoney":0.99,"TopupNum":1,"OrderNumber":"order","InterfaceName":"topup")")));
}

TEST_F(Uploader, CountsLoginsDaysAndMinutes) {
    for (int start = 0; start < 2; ++start) {
        LaunchWithClocks();
        PelloryAnalysisTool::Instance().Init();
        // Only whole minutes are counted: 65 seconds add 60, and two starts make 120. Both starts
        // fall on one day, so the day count stays at 1.
        Host.Run(65);
        // Writes the counters out, so that the second start continues from them.
        DataSaveHelper::SaveData();
    }
    const PelloryAnalysisTool& counters = PelloryAnalysisTool::Instance();
    EXPECT_EQ(counters.LoginTimeCount.Value(), 2);
    EXPECT_EQ(counters.LoginDayCount.Value(), 1);
    EXPECT_EQ(counters.TotalPlayedTime.Value(), 120);
}

TEST(UploaderReply, WithoutAResultCodeIsNeverASuccess) {
    for (const char* text : {"", "<html>", "[0]", "{}", R"({"resultCode":null})", R"({"resultCode":{}})"}) {
        // Text that is no JSON object, a missing code and a code of the wrong type all read as -3,
        // so none can pass for the success code 0.
        EXPECT_EQ(PelloryHttpResponse::Read(text, 0).resultCode, -3) << text;
    }
}

}  // namespace
