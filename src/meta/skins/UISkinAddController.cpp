/*
 * Fills a small window from `SkinServices`: a count of owned clothes and one row per troop with
 * its summed bonus.
 */
#include "meta/skins/UISkinAddController.h"

#include "meta/skins/SkinServices.h"
#include "ui/text/LanguageHelper.h"

using namespace Pellory;

namespace {

constexpr int kTitleText = 100096;
constexpr int kUnlockedText = 100097;
constexpr int kExplanationText = 100098;
/// By `RoleType`.
constexpr int kTroopTexts[] = {100014, 100016, 100015};

}  // namespace

void UISkinAddController::AddEvent() {
    OnClick("Btn_OK", &UISkinAddController::ClosePanel);
}

void UISkinAddController::SetText() {
    SkinServices& skins = SkinServices::Instance();
    const auto [owned, all] = skins.GetRoleSkinNumber();
    Write("Text_Title", kTitleText);
    Write("Text_Meg_0", kExplanationText);
    Write("Text_Unlocked", fmt::format("{0} {1}/{2}", Localised(kUnlockedText), owned, all));
    // The formatted troop names the row, and its number picks the page and the title. A troop of
    // value 1 gets page 1 and text 100016; 5 added levels read "(+5)".
    for (const RoleType troop : kTroopTypes) {
        SetPage(fmt::format("{}/RoleType", troop), static_cast<int>(troop));
        Write(fmt::format("{}/Text_Name", troop), kTroopTexts[static_cast<int>(troop)]);
        Write(fmt::format("{}/Text_Number", troop), fmt::format("(+{0})", skins.GetSkinAddition(troop)));
    }
}
