#pragma once

#include <string>

#include "engine/scene/SceneInstance.h"
#include "services/device/SDKConfigData.h"

/// Stands in the start scene and holds the settings of the channel that this build is packed for.
class SDKConfig : public engine::SceneInstance<SDKConfig> {
public:
    explicit SDKConfig(SDKChannel channel = SDKChannel::KelvaneCN_Android);

    std::string GetNameWithPlayform() const;
    bool IsMainlandChannel() const { return false; }

    SDKChannel Channel;
    SDKConfigData SdkConfigData;
};
