/*
 * Registers the installation with the analytics server and uploads saved events in batches.
 * AddAfData brings the attribution that registration needs; a reply with a user id starts the send
 * service, which runs a cycle at once and then every 120 seconds. Event methods such as SendLogin
 * only store a line through AddSendData, and SendSavedData later posts what SendDataSaveTool hands
 * over. Registration and upload share _delivery, _sendClock and the flag _isInSend, so one
 * delivery has to end before another begins.
 */
#include "services/uploader/PelloryAnalysis.h"

#include <fmt/format.h>

#include "framework/text/Parse.h"
#include "framework/time/TimeHelper.h"
#include "framework/timers/TimerService.h"
#include "services/bridge/SdkAnswers.h"
#include "services/device/SDKConfig.h"
#include "services/device/SdkTool.h"
#include "services/uploader/PelloryAnalysisTool.h"
#include "services/uploader/PelloryHttpResponse.h"
#include "services/uploader/SendDataSaveTool.h"

using namespace engine;

namespace Pellory {
namespace {

constexpr char kPlatform[] = "Android";

// Product "My Game" on channel 3 gives "MYGAME-Android-3". The name is sent with each delivery,
// and GetSign also takes its letters from it.
std::string AppName() {
    std::string product = App().ProductName();
    std::erase(product, ' ');
    std::ranges::transform(product, product.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{0}-{1}-{2}", product, kPlatform, SDKConfig::Instance().Channel);
}

std::string DeviceTime() {
    return std::to_string(TimeHelper::ClientNowMillisecond());
}

// The copy into a std::map puts the keys in byte order, capitals before small letters, so "eId"
// comes after "WIFI" whatever order the form has.
std::string JoinValuesByKey(const PelloryAnalysis::Form& form) {
    std::string joined;
    for (const auto& [key, value] : std::map<std::string, std::string>(form.begin(), form.end())) joined += value;
    return joined;
}

}  // namespace

// An installation that registered in an earlier run starts sending at once, without waiting for
// attribution.
PelloryAnalysis::PelloryAnalysis()
    : _appName(AppName()), _httpSender(App().Settings.Text("analytics.url") + "/ZV_Operate_Data/") {
    if (IsRegistered()) StartSendService();
}

void PelloryAnalysis::AddAfData(Text afData) {
    LogInfo("AFData {}", afData);
    _afData = afData;
    SendRegister();
}

// Does nothing when already registered, while a delivery is under way, when tracking is off, or
// when the stored attribution is not a JSON object.
void PelloryAnalysis::SendRegister() {
    const Json attribution = TryParseJson(_afData);
    if (IsRegistered() || _isInSend || !UseTracker || !attribution.is_object()) return;
    Form form = RegistrationForm(attribution);
    // The signature covers every value in the form, so it has to be computed before "sign" is
    // added.
    const std::string sign = GetSign(form);
    form["sign"] = sign;
    StartDelivery({std::move(form)}, &PelloryAnalysis::TryRegister);
}

PelloryAnalysis::Form PelloryAnalysis::RegistrationForm(const Json& attribution) const {
    const auto attributed = [&](const Texts& keys) { return SmartJsonString(attribution, keys); };
    const DeviceInfo& device = App().Host.Device();
    return {
        {"Ad", attributed({"af_ad", "adgroup"})},
        {"AdID", attributed({"ad_id", "adgroup_id"})},
        {"Adset", attributed({"adset"})},
        {"AdsetID", attributed({"adset_id"})},
        {"AppName", _appName},
        {"AppVersion", App().Version()},
        {"Campaign", attributed({"campaign"})},
        {"CampaignID", attributed({"campaign_id"})},
        {"Channel", attributed({"af_channel"})},
        {"CountryCode", SdkTool::GetCountry()},
        {"DeviceTime", DeviceTime()},
        {"DeviceType", device.Model},
        {"InstallTime", attributed({"install_time"})},
        {"Language", std::string(EnumName(device.Language))},
        {"MediaSource", attributed({"media_source"})},
        {"OSVersion", device.OperatingSystem},
        {"Platform", kPlatform},
        {"WIFI", App().Host.IsNetworkReachable() ? "1" : "0"},
        {"eId", device.UniqueIdentifier},
    };
}

void PelloryAnalysis::TryRegister() {
    Post("register.json", &PelloryAnalysis::OnRegisterReply);
}

// The sixth reply ends the delivery before its content is looked at: a failure then stops the
// retries, while a success is still accepted below. After an earlier failure the delivery stays
// open, and the clock posts the same form again.
void PelloryAnalysis::OnRegisterReply(const PelloryHttpResponse& reply) {
    constexpr int kMostAttempts = 6;
    if (_delivery.Attempts == kMostAttempts) EndDelivery();
    if (reply.IsAnyError()) return LogError("Register error by code {0}, {1}", reply.resultCode, reply.errorMessage);
    const std::string userId = SdkAnswers::Scalar(reply.JsonData, "uId").value_or("");
    if (userId.empty()) return LogError("Register error by response no user id!");
    LogInfo("Register Success");
    // The order matters here: the first cycle of StartSendService needs the user id and returns
    // early while _isInSend is set. Started sooner, it would send nothing until the next cycle,
    // 120 seconds later.
    PelloryUserId.SetValue(userId);
    EndDelivery();
    StartSendService();
}

void PelloryAnalysis::StartSendService() {
    constexpr float kSendInterval = 120;
    // The exchange lets the first call through and stops later ones, so there is one timer.
    // UseTracker is tested first, so a call made while tracking is off does not use up that one
    // start.
    if (!UseTracker || std::exchange(_isServiceStarted, true)) return;
    const auto cycle = [this] {
        Guarded([&] { SendSavedData(); });
        return false;
    };
    cycle();
    TimerService::Instance().Increase(0, kSendInterval, cycle);
}

// Sends one batch as a JSON array: the saved lines {"a":1} and {"b":2} become [{"a":1},{"b":2}].
// With a delivery under way, no registration or no lines, it leaves the work to a later cycle.
void PelloryAnalysis::SendSavedData() {
    if (_isInSend || !IsRegistered()) return;
    const Texts batch = SendDataSaveTool::GetSendData();
    if (batch.empty()) return;
    const std::string events = fmt::format("[{}]", fmt::join(batch, ","));
    if (events.find('?') != std::string::npos || events.find("？") != std::string::npos) Log(LogLevel::Info, events);

    const std::string& userId = PelloryUserId.Value();
    // The time is read once, because the server gets the same value in the form that went into the
    // signature. The signed text is AppName, DeviceTime and uId, the order that JoinValuesByKey
    // would give these three keys.
    const std::string time = DeviceTime();
    const std::string sign = GetSign({}, _appName + time + userId, time);
    const Form form{{"uId", userId}, {"AppName", _appName}, {"DeviceTime", time}, {"sign", sign}, {"JsonData", events}};
    StartDelivery({form, batch.size()}, &PelloryAnalysis::TryUpload);
    TryUpload();
}

// Called once by SendSavedData and then by the clock. After three failed posts, the next tick
// finds Attempts at 3 and ends the delivery without calling SendDataSuccess.
void PelloryAnalysis::TryUpload() {
    constexpr int kMostAttempts = 3;
    if (_delivery.Attempts == kMostAttempts) {
        LogWarning("重试3次,发送{0}条数据失败", _delivery.LineCount);
        return EndDelivery();
    }
    if (_delivery.Attempts > 0) LogWarning("重试第{0}次", _delivery.Attempts);
    Post("all_interface.json", &PelloryAnalysis::OnUploadReply);
}

void PelloryAnalysis::OnUploadReply(const PelloryHttpResponse& reply) {
    if (reply.IsAnyError()) return LogWarning("发送{0}条数据失败", _delivery.LineCount);
    // EndDelivery leaves _delivery as it is, so LineCount can still be logged afterwards.
    EndDelivery();
    SendDataSaveTool::SendDataSuccess();
    LogInfo("发送{0}条数据成功", _delivery.LineCount);
}

// The clock ticks every 5 seconds until EndDelivery stops it. A tick does nothing while a request
// is pending, so a slow reply delays the next attempt instead of doubling it.
void PelloryAnalysis::StartDelivery(Delivery delivery, void (PelloryAnalysis::*attempt)()) {
    constexpr float kRetryInterval = 5;
    _isInSend = true;
    _delivery = std::move(delivery);
    _sendClock = TimerService::Instance().Increase(0, kRetryInterval, [this, attempt] {
        if (!_delivery.IsPending) (this->*attempt)();
        return false;
    });
}

// Counts the attempt before the reply arrives, so the reply handlers see the number of the attempt
// they answer. IsPending is cleared before the handler runs, which lets the clock retry if the
// handler leaves the delivery open.
void PelloryAnalysis::Post(Text path, void (PelloryAnalysis::*onReply)(const PelloryHttpResponse&)) {
    constexpr int kTimeoutSeconds = 60;
    constexpr int kSuccessCode = 0;
    ++_delivery.Attempts;
    _delivery.IsPending = true;
    const auto onCompleted = [this, onReply](const HttpResponse& response) {
        _delivery.IsPending = false;
        (this->*onReply)(ConvertToPelloryHttpResponse(response, kSuccessCode));
    };
    _httpSender.HttpPost(nullptr, path, _delivery.Fields, onCompleted, kTimeoutSeconds);
}

void PelloryAnalysis::EndDelivery() {
    _isInSend = false;
    _sendClock->SetTerminate(true);
}

// Puts three letters of the app name into the text and returns its MD5. The last three digits of
// the time choose the letters; the "000" in front supplies digits for a short or empty time. With
// app name "GAME-Android-3", time ending in 205 and text "abcdefgh", M goes to index 4, G to 9-3=6
// and A to 10-7=3, giving "abcAdMeGfgh". Each insertion lengthens the text before the next
// position is worked out. The clamp keeps positions inside a short text.
std::string PelloryAnalysis::GetSign(const Form& message, std::optional<std::string> orArgs,
                                     std::optional<std::string> deviceTime) const {
    // Where the three letters go, in turn: from the start when positive, from the end when negative.
    constexpr std::array kPositions{4, -3, -7};
    std::string text = orArgs ? *orArgs : JoinValuesByKey(message);
    const std::string time = "000" + deviceTime.value_or(message.ValueOr("DeviceTime", ""));
    auto digit = time.end() - kPositions.size();
    for (const int position : kPositions) {
        const int length = static_cast<int>(text.size());
        const std::size_t letter = std::min<std::size_t>(*digit++ - '0', _appName.size() - 1);
        text.insert(std::clamp(position < 0 ? length + position : position, 0, length), 1, _appName[letter]);
    }
    return PelloryAnalysisTool::GetMD5(text);
}

// The order of the keys is their priority: for {"af_ad":"null","adgroup":"A1"} the keys af_ad and
// adgroup give "A1", as the word null counts as no value.
std::string PelloryAnalysis::SmartJsonString(const Json& jsonMap, const Texts& keys) {
    for (const std::string& key : keys) {
        std::string value = SdkAnswers::Text(jsonMap, key);
        if (!value.empty() && value != "null") return value;
    }
    return "";
}

// "org.example.tower" gives "tower". With no dot, rfind returns npos, adding 1 wraps to 0, and the
// whole identifier is returned.
std::string PelloryAnalysis::GetProductNameByPackageName() {
    const std::string identifier = App().Identifier();
    return identifier.substr(identifier.rfind('.') + 1);
}

Json PelloryAnalysis::DequeNewJsonData() {
    return Json::object();
}

// Stamps the event with the time it happened, not the time of its upload, and overwrites those two
// keys if the caller set them. Nothing is posted here; the line waits for a cycle of
// SendSavedData.
void PelloryAnalysis::AddSendData(Text interfaceName, Json jsonData) {
    if (!UseTracker) return;
    jsonData["InterfaceName"] = interfaceName;
    jsonData["DeviceTime"] = TimeHelper::ClientNowMillisecond();
    SendDataSaveTool::AddSendData(SdkAnswers::Write(jsonData));
}

void PelloryAnalysis::SendLogin() {
    AddSendData("login", {{"AppVersion", App().Version()}});
}

void PelloryAnalysis::SendGameTime() {
    AddSendData("game_time", DequeNewJsonData());
}

// The arguments become Value1 to Value5 in order; with seven arguments the last two are dropped,
// and with two there is no Value3.
void PelloryAnalysis::SendCustomEvent(Text eventName, const Texts& args) {
    constexpr std::size_t kMostValues = 5;
    const PelloryAnalysisTool& counters = PelloryAnalysisTool::Instance();
    Json event{{"InstallDay", counters.GetInstallTime()},
               {"LoginDay", counters.LoginDayCount.Value()},
               {"GameTime", counters.TotalPlayedTime.Value() / 60},
               {"EventName", eventName}};
    for (std::size_t index = 0; index < std::min(args.size(), kMostValues); ++index) {
        event[fmt::format("Value{0}", index + 1)] = args[index];
    }
    AddSendData("custom_event", std::move(event));
}

void PelloryAnalysis::SendCustomEventOnce(Text eventName, const Texts& args) {
    // UseTracker is tested here as well as in AddSendData; otherwise an event dropped while
    // tracking is off would be recorded as sent and never go out later.
    if (!UseTracker || PelloryAnalysisTool::Instance().IsTrack(eventName)) return;
    SendCustomEvent(eventName, args);
    PelloryAnalysisTool::Instance().AddCusHis(eventName);
}

// Without a number the key ThreeTel is left out, whereas an empty number is sent as an empty text.
void PelloryAnalysis::SendThreeLogin(Text type, Text email, const std::optional<std::string>& telNum) {
    Json event{{"ThreeType", type}, {"ThreeEmail", email}};
    if (telNum) event["ThreeTel"] = *telNum;
    AddSendData("three_login", std::move(event));
}

void PelloryAnalysis::SendClickAdButton(Text sceneName, Text adType, int isPlay) {
    AddSendData("ad_request", {{"ButtonName", sceneName}, {"AdType", adType}, {"IsPlay", isPlay}});
}

void PelloryAnalysis::SendAdvert(Text interfaceName, const Advert& advert) {
    AddSendData(interfaceName, {{"ButtonName", advert.SceneName},
                                {"AdPositionId", advert.PlacementId},
                                {"CountryCode", SdkTool::GetCountry()},
                                {"AdType", advert.AdType},
                                {"AdSource", advert.AdPlatform},
                                {"AdValue", advert.AdValue},
                                {"AdEcpm", advert.AdEcpm}});
}

// A float of 0.99 widened directly would be about 0.9900000095; its shortest text, "0.99", is
// parsed instead. An empty topUpItem leaves its key out.
void PelloryAnalysis::SendTopUp(Text topUpScene, Text topUpType, float topUpMoney, Text orderId, int topUpNum,
                                Text topUpItem) {
    // By way of its text, so that 0.99 is not written as the double nearest to that float.
    const double money = Parse<double>(fmt::to_string(topUpMoney));
    Json event{{"ButtonName", topUpScene}, {"TopupType", topUpType}, {"TopupMoney", money}, {"TopupNum", topUpNum}};
    if (!topUpItem.empty()) event["TopupItem"] = topUpItem;
    event["OrderNumber"] = orderId;
    AddSendData("topup", std::move(event));
}

}  // namespace Pellory
