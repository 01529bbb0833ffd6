#pragma once

#include <string>

/// The values that the publisher's SDK is set up with, and the key file that can hold them.
class BraskenMobileContent {
public:
    /// The key file's address inside the application package.
    static std::string IOSFilePath();
    /// Replaces the cached values by those of a file, named by its path or by such an address.
    static void ReadData(const std::string& filePath);
    /// Throws for a key that the key file lacks.
    static std::string GetIOSDataByKey(const std::string& dataKey);

    static std::string Channel() { return "GooglePlay"; }
    /// The settings "publisher.gameId" and "publisher.gameSecret". Only the twin of the server API needs them.
    static std::string GameId();
    static std::string GameSecret();

    // On a device the SDK knows these by itself.
    static std::string ConfigKey() { return ""; }
    static std::string AdJsonString() { return ""; }
    static std::string Umappkey() { return ""; }
    static std::string tarcIOkey() { return ""; }
    static std::string TalkingDatakey() { return ""; }
    static std::string WxAppScrect() { return ""; }
    static std::string QQAppID() { return ""; }
    static std::string WxAppID() { return ""; }
    static std::string QQUniversalLink() { return ""; }
    static std::string WxUniversalLink() { return ""; }
};
