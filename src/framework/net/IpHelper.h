#pragma once

#include <optional>
#include <string>

enum class ADDRESSFAM { IPv4, IPv6 };

/// The device's own network address.
class IpHelper {
public:
    /// The last address of that family on any interface, or ""; none for IPv6 on a system without it.
    static std::optional<std::string> GetIP(ADDRESSFAM family);
};
