#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/Enums.h"

enum class SDKChannel { AppStore, GooglePlay, Mainland, KelvaneCN_Android, KelvaneCN_iOS };
BOOST_DESCRIBE_ENUM(SDKChannel, AppStore, GooglePlay, Mainland, KelvaneCN_Android, KelvaneCN_iOS)

enum class SDKPlatform { iOS, Android, PCs };
BOOST_DESCRIBE_ENUM(SDKPlatform, iOS, Android, PCs)

enum class AreaInfo { Mainland, Overseas };
BOOST_DESCRIBE_ENUM(AreaInfo, Mainland, Overseas)

/// The settings of one packing channel. The game reads the first four, `CurChannel` and `KelvanePur`; the others
/// record how the channel's package is put together.
struct SDKConfigData {
    SDKChannel PackingChannel = SDKChannel::AppStore;
    SDKPlatform SdkPlatform = SDKPlatform::iOS;
    ::AreaInfo AreaInfo = ::AreaInfo::Mainland;
    std::string ProductName;
    std::string PackageName;
    std::string iOSAppId;
    bool IsDevelop = false;
    int EndTime = 0;
    int PelloryServerGameId = 0;
    bool PurcgasingTest = false;
    int CurChannel = 0;  ///< Other than 0, the privacy window shows its second text.
    bool AudienceNetwork = false;
    bool Admob = false;
    std::string AdmobId;
    bool CsjAd = false;
    std::string CSJAdId;
    bool UseTembalSDK = false;
    std::string TembalId;
    bool UseMopubAd = false;
    bool UseKelvaneSDK = false;
    bool UseKelvaneCNSDK = false;
    bool AppsFlyer = false;
    std::string AppsFlyerKey;
    bool FireBase = false;
    bool UM = true;
    std::string UMId;
    bool Bugly = true;
    std::string BuglyId;
    bool FaceBook = false;
    bool TrackingIO = false;
    std::string TrackingIOId;
    bool InAppPurchasing = false;
    std::string PurchasingStr;
    bool CloudSave = false;
    bool WebTime = false;
    bool KelvanePur = false;  ///< The publisher's payment is offered, so there is a shop.
};
BOOST_DESCRIBE_STRUCT(SDKConfigData, (),
                      (PackingChannel, SdkPlatform, AreaInfo, ProductName, PackageName, iOSAppId, IsDevelop, EndTime,
                       PelloryServerGameId, PurcgasingTest, CurChannel, AudienceNetwork, Admob, AdmobId, CsjAd, CSJAdId,
                       UseTembalSDK, TembalId, UseMopubAd, UseKelvaneSDK, UseKelvaneCNSDK, AppsFlyer, AppsFlyerKey,
                       FireBase, UM, UMId, Bugly, BuglyId, FaceBook, TrackingIO, TrackingIOId, InAppPurchasing,
                       PurchasingStr, CloudSave, WebTime, KelvanePur))

/// The resource "SdkConfigDatas".
struct SDKConfigDatas {
    /// The first record for that channel, or else the first of all. Throws when there are none.
    const SDKConfigData& GetData(SDKChannel channel) const;

    std::vector<SDKConfigData> SdkConfigDatas;
};
BOOST_DESCRIBE_STRUCT(SDKConfigDatas, (), (SdkConfigDatas))
