/*
 * Lists the addresses of the device's interfaces through the system's socket calls and returns one
 * in numeric form.
 */
#include "framework/net/IpHelper.h"

#include <memory>

#include <ifaddrs.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool HasIPv6() {
    // Creating the socket is the whole test; nothing is sent through it.
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    if (probe >= 0) close(probe);
    return probe >= 0;
}

}  // namespace

std::optional<std::string> IpHelper::GetIP(ADDRESSFAM family) {
    const bool wantsIPv6 = family == ADDRESSFAM::IPv6;
    if (wantsIPv6 && !HasIPv6()) return std::nullopt;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return "";
    // Takes ownership only after the call has succeeded, and frees the list on leaving.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    std::string last;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null `ifa_addr`.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != (wantsIPv6 ? AF_INET6 : AF_INET)) continue;
        const socklen_t size = wantsIPv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
        char text[NI_MAXHOST];
        // Each match overwrites the one before, so the last one wins.
        if (getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) last = text;
    }
    return last;
}
