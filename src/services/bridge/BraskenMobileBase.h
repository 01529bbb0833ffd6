#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

using Labels = engine::OrderedMap<std::string, std::string>;

/// The labels as the text of one JSON object, which is how the SDK takes them.
std::string LabelsAsJson(const Labels& labels);

/// What the device's bridge to the publisher's SDK and its imitation have in common.
class BraskenMobileBase {
public:
    enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };
    enum class TimeSpan { TIME_SPAN_DAILY, TIME_SPAN_WEEKLY, TIME_SPAN_ALL_TIME };

    /// Creates whichever of the two objects that receive the SDK's messages is missing.
    static void InitManager();
    static void BraskenLog(std::string_view message);

    static bool DebugUrl();
    static void setDebugUrl(bool debug);
    static void _LoginUseAppleSign() {}
};
