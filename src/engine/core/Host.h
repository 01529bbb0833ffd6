#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

/// Device languages. The numbers are stored in save files.
enum class SystemLanguage {
    Chinese = 6,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Chinese, Dutch, English, French, German, Italian, Japanese, Korean, Portuguese,
                    Spanish, ChineseSimplified, ChineseTraditional)

/// What does not change while the application runs.
struct DeviceInfo {
    std::filesystem::path DataFolder;   ///< Kept between runs.
    std::filesystem::path AssetFolder;  ///< The archives that `pack` built.
    SystemLanguage Language = SystemLanguage::English;
    int ProcessorMegahertz = 3000;
    int MemoryMegabytes = 8000;
    std::string Model = "Desktop";
    std::string OperatingSystem = "Linux";
    std::string UniqueIdentifier = "desktop";
};

/// What the engine needs from the machine under it. A host also drives the application: it runs its frames and gives
/// it touches and notices.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceInfo& Device() const = 0;
    /// The device's calendar clock.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual std::uint64_t Seed() const = 0;
    /// The screen in pixels, which is the space of touches too.
    virtual Vec2i ScreenSize() const = 0;
    /// Whether an OpenGL ES 3 context is current. Without one everything but drawing still runs.
    virtual bool CanDraw() const = 0;
    /// False under a virtual clock: sound is then mixed in step with the frames and never reaches a device.
    virtual bool IsRealTime() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual void WriteLog(LogLevel level, std::string_view text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
};

}  // namespace engine
