#include "services/server/BraskenMobileServicesEditor.h"

#include "engine/core/Json.h"
#include "services/bridge/BraskenMobileContent.h"
#include "services/bridge/SdkAnswers.h"
#include "services/device/SdkTool.h"

using namespace engine;

void BraskenMobileServicesEditor::_channelPayOrder(Text activityid, Text goodsid, double /*price*/) {
    Api::_channelPayOrder(BraskenMobileContent::Channel(), activityid, goodsid, Answer("ChannelpayOrder"));
}

void BraskenMobileServicesEditor::_FeedBackSubmit(Text msg, Text connect, Text docInfo) {
    Api::Feedback(msg, connect, docInfo, App().Version(), App().Host.Device().UniqueIdentifier, SdkTool::GetCountry(),
                  Answer("feedBackSubmitComplected"));
}

KelvaneServices::Callback BraskenMobileServicesEditor::Answer(std::string method) {
    InitManager();
    return [method = std::move(method)](int code, Text text) {
        const std::string answer = SdkAnswers::Write({{"code", code}, {"data", text}});
        Log(LogLevel::Info, SdkAnswers::Masked(answer));
        BraskenMobileServicesManger::Instance().Receive(method, answer);
    };
}
