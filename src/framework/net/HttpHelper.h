#pragma once

#include <string>

/// Hands addresses to the platform's opener.
class HttpHelper {
public:
    static void OpenUrl(const std::string& url);
    static void SenMail(const std::string& mailAddress, const std::string& title);
    /// The absolute form of an address; throws for a text that is none.
    static std::string GetUrl(const std::string& url);
};
