#pragma once

#include <string>
#include <string_view>

#include "services/adverts/AdEnums.h"

enum class UiEnum;

/// Where adverts, pages, payments and logins are reported. Only the registration and the login go on, to the
/// attribution service; the other operations are fixed points that send nothing.
class TrackCustom {
public:
    static void RegisterEvent();
    static void LoginEvent();

    static bool IsFirstDay();
    /// Type 0 starts the clock. Any other answers the bracket of the time since then, "time_5s" to "time_30s".
    static std::string TrackLoadTime(int type);
    static void StartPage(UiEnum page);
    static void EndPage(UiEnum page);

    static void FirstDayEventTrack(std::string_view /*eventName*/) {}
    static void AdButtonClickTrack(std::string_view /*sceneId*/) {}
    static void AdShowTrack(PelloryAd::AdType, std::string_view /*sceneId*/, PelloryAd::AdPlatform) {}
    static void AdVedioClickTrack(PelloryAd::AdPlatform, std::string_view /*unitId*/) {}
    static void AdRequireTrack(PelloryAd::AdType, std::string_view /*unitId*/) {}
    static void StartPay(std::string_view /*payId*/) {}
    static void EndPay(std::string_view /*payId*/, std::string_view /*transactionId*/, std::string_view /*paymentType*/,
                       std::string_view /*currencyType*/, float /*price*/, bool /*result*/) {}
};
