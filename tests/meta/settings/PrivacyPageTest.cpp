/*
 * Checks which address is handed to the host for a privacy link: the shipped file by default, the
 * one from the setting after a restart, and a full web address just as it was given.
 */
#include <gmock/gmock.h>

#include "meta/settings/PrivacyPage.h"
#include "support/EngineTest.h"

using namespace testing;

using PrivacyLink = EngineTest;

TEST_F(PrivacyLink, OpensTheShippedPageUnlessASettingNamesAnother) {
    PrivacyPage::OpenLink("privacy.html");
    Settings.Set("privacy.url", "https://example.org/privacy");
    Restart();
    PrivacyPage::OpenLink("privacy.html");
    PrivacyPage::OpenLink("https://example.org/terms");

    EXPECT_THAT(Host.OpenedUrls, ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/assets/privacy.html")),
                                             "https://example.org/privacy", "https://example.org/terms"));
    EXPECT_TRUE(std::filesystem::exists(Host.Device().AssetFolder / "privacy.html"));
}
