#include "services/server/BraskenMobileServicesManger.h"

namespace {

using M = BraskenMobileServicesManger;

struct Answer {
    std::string_view Name;
    SdkEvent M::*Event;
    const char* LoggedAs = nullptr;
};

constexpr Answer kAnswers[] = {
    {"GetGoodsList", &M::GetGoodsListEvent},
    {"GetMarkIdByPhone", &M::GetMarkIdByPhoneEvent},
    {"GetMarkIdByOs", &M::GetMarkIdByOsEvent},
    {"Login", &M::LoginEvent},
    {"BindPhone", &M::BindPhoneEvent},
    {"GetCopyConfig", &M::GetCopyConfigEvent},
    {"GenerateAccountMarkid", &M::GenerateAccountMarkidEvent},
    {"GetMarkidByOpenid", &M::GetMarkidByOpenidEvent},
    {"GetMarkidByAccount", &M::GetMarkidByAccountEvent},
    {"Getmarkidwithphone", &M::GetmarkidwithphoneEvent},
    {"LoginSendmsg", &M::LoginSendmsgEvent},
    {"GamekeyinfoUpload", &M::GamekeyinfoUploadEvent},
    {"KeywordMaskCheckText", &M::KeywordMaskCheckTextEvent},
    {"PayrecordSubmit", &M::PayrecordSubmitEvent},
    {"GetActivitiesWithChannel", &M::GetActivitiesWithChannelkEvent},
    {"GameAnoncementsWithChannel", &M::GameAnoncementsWithChannelEvent},
    {"RedeemConsume", &M::RedeemConsumeEvent},
    {"RedeemUserConsume", &M::RedeemUserConsumeEvent},
    {"feedBackSubmitComplected", &M::MfeedBackSubmitEvent},
    {"PurchaseCallBack", &M::PurchaseCallBackEvent, "PurchaseCallBack"},
    {"UserGetUserRank", &M::UserGetUserRankResponsesEvent, "UserGetUserRank"},
    {"UserUploadScore", &M::UserUploadScoreResponsesEvent, "UserUploadScore"},
    {"UserQueryOrder", &M::UserQueryOrderResponsesEvent, "UserQueryOrder"},
    {"UserConsume", &M::UserConsumeResponsesEvent, "UserConsume"},
    {"UserResumepurchase", &M::UserResumepurchaseResponsesEvent, "UserResumepurchase"},
    {"UserOrder", &M::UserOrderResponsesEvent, "UserOrder"},
    {"UserHeartbeat", &M::UserHeartbeatResponsesEvent, "UserHeartbeat"},
    {"UserSync", &M::UserSyncResponsesEvent, "userSync"},
    {"UserLogin", &M::UserLoginResponsesEvent, "UserLogin"},
    {"DedeemConsume", &M::DedeemConsumeResponsesEvent, "DedeemConsume"},
    {"ChannelpayGetAppVersion", &M::ChannelpayGetAppVersionResponsesEvent, "ChannelpayGetAppVersion"},
    {"ChannelpayOrder", &M::ChannelpayOrderResponsesEvent, "ChannelpayOrder"},
    {"LoginStatus", &M::LoginStatusEvent, "LoginStatus"},
    {"ConfigSync", &M::ConfigSyncResponsesEvent, "ConfigSync"},
};

}  // namespace

bool BraskenMobileServicesManger::Receive(const std::string& method, const std::string& text) {
    const Answer* answer = std::ranges::find(kAnswers, method, &Answer::Name);
    if (answer == std::end(kAnswers)) return false;
    if (answer->LoggedAs) engine::LogInfo("{}", answer->LoggedAs);
    (this->*answer->Event)(text);
    return true;
}
