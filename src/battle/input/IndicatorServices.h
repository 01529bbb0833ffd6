#pragma once

#include <list>
#include <memory>
#include <string>

#include "battle/input/ConnectData.h"
#include "engine/core/Color.h"
#include "framework/Singleton.h"

namespace engine {
class Sprite;
}

/// The colours and sprites with which the field answers the finger, and a pool of stretched indicators.
class IndicatorServices : public Singleton<IndicatorServices> {
public:
    static constexpr engine::Color PlayerUseingColor{0, 0, 1, 1};
    static constexpr engine::Color WarningColor{1, 0, 0, 1};
    /// Where markers wait out of sight.
    static constexpr engine::Vec3 kParking{2000, 0.1f, 0};

    /// The built-in resource "Sprite/name", or null.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

    /// An indicator that counts as shown until `SliceConnect` takes it back.
    ConnectData& GetConnectLine();
    void SliceConnect(int idenitfy);

private:
    std::list<ConnectData> _connectPool;
    std::list<ConnectData> _curConnnectList;
};
