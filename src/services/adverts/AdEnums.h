#pragma once

#include "engine/core/Enums.h"

namespace PelloryAd {

enum class AdType { Video = 1, Screen, Native, Other };
BOOST_DESCRIBE_ENUM(AdType, Video, Screen, Native, Other)

/// Only `Kelvane`, the publisher's own, is served.
enum class AdPlatform {
    Facebook = 1,
    Admob,
    Vungle,
    Partner,
    Mobvista,
    IronSource,
    Applovin,
    GDT,
    CSJ,
    Tembal,
    Kelvane,
};

/// Compared with the `Price` of a unit.
enum class AdPrice { Top = 1, High, Middle, Low, Auto };

}  // namespace PelloryAd
