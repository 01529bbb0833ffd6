#pragma once

#include <string>
#include <string_view>

/// What the game asks of the Android device.
class SdkTool {
public:
    /// Opens the game's page in the store app; without one it logs that and returns.
    static void OpenRate();
    /// True as well when the device cannot tell.
    static bool IsOpenNotifySetting();
    static void OpenNotify();
    /// The country code of the device's locale.
    static std::string GetCountry();
    static void Restart();

    // These have no meaning on Android.
    static void Init() {}
    static void StopSound() {}
    static void OpenSound() {}
    static void SetIosLocalData(std::string_view /*data*/, int /*version*/) {}
    static std::string GetIosLocalData() { return ""; }
};
