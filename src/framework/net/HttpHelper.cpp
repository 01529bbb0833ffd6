/*
 * Brings addresses into absolute form and passes them to the host. Mails take the same way as a
 * `mailto:` address, so `GetUrl` checks both.
 */
#include "framework/net/HttpHelper.h"

#include "engine/core/Application.h"
#include "engine/web/WebCall.h"
#include "framework/text/Parse.h"

void HttpHelper::OpenUrl(const std::string& url) {
    engine::App().Host.OpenUrl(GetUrl(url));
}

void HttpHelper::SenMail(const std::string& mailAddress, const std::string& title) {
    OpenUrl("mailto:" + engine::EscapeUrl(mailAddress, "@+") + "?subject=" + engine::EscapeUrl(title));
}

std::string HttpHelper::GetUrl(const std::string& url) {
    const std::string address = engine::EscapeAddress(Pellory::Trim(url));
    const std::string lowered = Pellory::ToLower(address);
    // Stops at the first character that no scheme can contain, which must be a colon: `FILE:A`
    // becomes `file:A`, while `a/b:c` stops at the slash and fails.
    const std::size_t colon = lowered.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    const bool hasScheme = colon != std::string::npos && lowered[colon] == ':' && std::isalpha(lowered[0]);
    if (!hasScheme) engine::Fail("\"{}\" is not an absolute address", address);
    return lowered.substr(0, colon) + address.substr(colon);
}
