#pragma once

#include "services/bridge/SdkReceiver.h"

/// Turns each answer of the publisher's server API, sent to the object "BraskenMobileServices", into an event.
class BraskenMobileServicesManger : public SdkReceiver<BraskenMobileServicesManger> {
public:
    bool Receive(const std::string& method, const std::string& text) override;

    SdkEvent GetGoodsListEvent, GetMarkIdByPhoneEvent, GetMarkIdByOsEvent, LoginEvent, BindPhoneEvent;
    SdkEvent GetCopyConfigEvent, GenerateAccountMarkidEvent, GetMarkidByOpenidEvent, GetMarkidByAccountEvent;
    SdkEvent GetmarkidwithphoneEvent, LoginSendmsgEvent, GamekeyinfoUploadEvent, KeywordMaskCheckTextEvent;
    SdkEvent PayrecordSubmitEvent, GetActivitiesWithChannelkEvent, GameAnoncementsWithChannelEvent, RedeemConsumeEvent;
    SdkEvent RedeemUserConsumeEvent, MfeedBackSubmitEvent, PurchaseCallBackEvent, UserGetUserRankResponsesEvent;
    SdkEvent UserUploadScoreResponsesEvent, UserQueryOrderResponsesEvent, UserConsumeResponsesEvent;
    SdkEvent UserResumepurchaseResponsesEvent, UserOrderResponsesEvent, UserHeartbeatResponsesEvent;
    SdkEvent UserSyncResponsesEvent, UserLoginResponsesEvent, DedeemConsumeResponsesEvent;
    SdkEvent ChannelpayGetAppVersionResponsesEvent, ChannelpayOrderResponsesEvent, LoginStatusEvent;
    SdkEvent ConfigSyncResponsesEvent;
};
