#include "services/device/SDKConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

using namespace engine;

SDKConfig::SDKConfig(SDKChannel channel) : Channel(channel) {
    const std::string& resource = Shared<Assets>().Resources().Read("SdkConfigDatas.json");
    SdkConfigData = FromJson<SDKConfigDatas>(ParseJson(resource), UnknownMembers::Refuse).GetData(channel);
}

std::string SDKConfig::GetNameWithPlayform() const {
    return fmt::format("{0}_{1}", SdkConfigData.ProductName, SdkConfigData.SdkPlatform);
}

const SDKConfigData& SDKConfigDatas::GetData(SDKChannel channel) const {
    const auto found = std::ranges::find(SdkConfigDatas, channel, &SDKConfigData::PackingChannel);
    return found == SdkConfigDatas.end() ? SdkConfigDatas.at(0) : *found;
}
