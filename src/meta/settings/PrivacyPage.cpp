/*
 * Chooses between the configured address and the shipped file, and hands the result to HttpHelper.
 */
#include "meta/settings/PrivacyPage.h"

#include "engine/core/Application.h"
#include "engine/web/WebCall.h"
#include "framework/net/HttpHelper.h"

using namespace engine;

namespace {

constexpr const char* kShippedPage = "privacy.html";

std::string ShippedAddress() {
    // A file URL needs the full path, hence the absolute form, with special characters escaped.
    return "file://" +
           EscapeUrl(std::filesystem::absolute(App().Host.Device().AssetFolder / kShippedPage).string(), "/");
}

}  // namespace

void PrivacyPage::Open() {
    const std::string address = App().Settings.Text("privacy.url");
    HttpHelper::OpenUrl(address.empty() ? ShippedAddress() : address);
}

void PrivacyPage::OpenLink(const std::string& link) {
    if (link == kShippedPage) {
        Open();
    } else {
        HttpHelper::OpenUrl(link);
    }
}
