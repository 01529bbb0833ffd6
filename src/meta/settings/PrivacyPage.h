#pragma once

#include <string>

/// The page that tells what the game does with the player's data: the one shipped beside the archives, unless the
/// setting "privacy.url" names another.
namespace PrivacyPage {

void Open();
/// Follows a link of the consent text, where "privacy.html" stands for this page.
void OpenLink(const std::string& link);

}  // namespace PrivacyPage
