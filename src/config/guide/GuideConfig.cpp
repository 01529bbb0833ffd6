/*
 * Looks up a tutorial's steps by their index in `Function` and edits that list, numbering added
 * steps from `NowCode`.
 */
#include "config/guide/GuideConfig.h"

#include "engine/core/Log.h"

bool GuideConfig::VerifyCode(int index, unsigned code) const {
    return index >= 0 && index < MaxStep() && Function[index].Code == code;
}

std::optional<unsigned> GuideConfig::NeedSave(int index) const {
    const unsigned* code = SaveStep.Find(index);
    return code && !Function.empty() ? std::optional(*code) : std::nullopt;
}

void GuideConfig::AddGuideStep() {
    if (AddActivityName.empty()) return;
    // Taking the name empties it, so a repeated call adds nothing. After a reset the first code is
    // 1.
    Function.push_back({.ActivityName = std::exchange(AddActivityName, {}), .Code = static_cast<unsigned>(++NowCode)});
}

void GuideConfig::OnFunctionChange() {
    canAddNames = ActivityNames;
    // Running backwards keeps the indexes still to visit valid after an erase.
    for (int index = MaxStep() - 1; index >= 0; --index) {
        if (std::ranges::count(ActivityNames, Function[index].ActivityName) > 0) continue;
        engine::LogWarning("移除引导\n{}", Function[index].ActivityName);
        Function.erase(Function.begin() + index);
    }
}

void GuideConfig::ResetData() {
    Function.clear();
    NowCode = 0;
    OnFunctionChange();
}
