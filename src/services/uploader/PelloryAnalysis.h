#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/PlayerDataKey.h"
#include "data/store/LocalData.h"
#include "engine/core/JsonFwd.h"
#include "framework/Singleton.h"
#include "framework/net/HttpSender.h"

namespace Pellory {

class Clock;
struct PelloryHttpResponse;

/// The studio's own analytics. It registers the device once with the server of the setting "analytics.url", queues
/// events on the device, and uploads a batch every two minutes. The game does not start it; its first use would.
class PelloryAnalysis : public Singleton<PelloryAnalysis> {
public:
    using Text = const std::string&;
    using Texts = std::vector<std::string>;
    using Form = HttpSender::Fields;

    /// An advert that was shown.
    struct Advert {
        std::string SceneName;
        std::string PlacementId;
        std::string AdType;
        std::string AdPlatform;
        std::string AdValue;
        std::string AdEcpm;
    };

    PelloryAnalysis();

    /// Takes the JSON text of the install attribution, and registers with it.
    void AddAfData(Text afData);
    void SendRegister();
    void StartSendService();
    void SendSavedData();

    void SendLogin();
    void SendGameTime();
    /// Carries the first five of `args`.
    void SendCustomEvent(Text eventName, const Texts& args = {});
    void SendCustomEventOnce(Text eventName, const Texts& args = {});
    void SendThreeLogin(Text type, Text email, const std::optional<std::string>& telNum);
    void SendClickAdButton(Text sceneName, Text adType, int isPlay);
    void SendAdComplete(const Advert& advert) { SendAdvert("ad_over", advert); }
    void SendAdClick(const Advert& advert) { SendAdvert("ad_click", advert); }
    void SendAdClose(const Advert& advert) { SendAdvert("ad_close", advert); }
    void SendTopUp(Text topUpScene, Text topUpType, float topUpMoney, Text orderId, int topUpNum, Text topUpItem);
    void AddSendData(Text interfaceName, engine::Json jsonData);

    /// Signs `orArgs`, or else the form's values in the order of their keys; docs/publisher.md gives the rule.
    std::string GetSign(const Form& message, std::optional<std::string> orArgs = std::nullopt,
                        std::optional<std::string> deviceTime = std::nullopt) const;
    /// The first of those members that is neither empty nor "null".
    static std::string SmartJsonString(const engine::Json& jsonMap, const Texts& keys);
    static engine::Json DequeNewJsonData();
    static std::string GetProductNameByPackageName();

    bool UseTracker = true;
    LocalDataString PelloryUserId{PlayerDataKey::PelloryUserId};

private:
    /// A form that is posted again every few seconds until the server takes it.
    struct Delivery {
        Form Fields;
        std::size_t LineCount = 0;
        int Attempts = 0;
        bool IsPending = false;
    };

    bool IsRegistered() const { return !PelloryUserId.Value().empty(); }
    void SendAdvert(Text interfaceName, const Advert& advert);
    Form RegistrationForm(const engine::Json& attribution) const;
    void TryRegister();
    void OnRegisterReply(const PelloryHttpResponse& reply);
    void TryUpload();
    void OnUploadReply(const PelloryHttpResponse& reply);

    void StartDelivery(Delivery delivery, void (PelloryAnalysis::*attempt)());
    void Post(Text path, void (PelloryAnalysis::*onReply)(const PelloryHttpResponse&));
    void EndDelivery();

    std::string _afData;
    std::string _appName;
    HttpSender _httpSender;
    bool _isInSend = false;
    bool _isServiceStarted = false;
    Delivery _delivery;
    std::shared_ptr<Clock> _sendClock;
};

}  // namespace Pellory
