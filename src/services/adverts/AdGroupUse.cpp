/*
 * Answers for a group by asking PlatformController about each of its units, in the order of the
 * row's list. It stores no load state, so its methods are const and an answer holds only for the
 * moment it is given.
 */
#include "services/adverts/AdGroupUse.h"

#include "services/adverts/LogTool.h"
#include "services/adverts/PlatformController.h"

using Pellory::AdUnit;

namespace PelloryAd {
namespace {

bool IsReady(const AdUnit* unit) {
    return PlatformController::Instance().IsReady(*unit);
}

bool IsInLoad(const AdUnit* unit) {
    return PlatformController::Instance().IsInLoad(*unit);
}

}  // namespace

AdGroupUse::AdGroupUse(const Pellory::AdGroup& row) : AdGroup(row) {
    for (const int id : row.Units) {
        // Ids without a row are left out, so the pointers are never null.
        if (const AdUnit* unit = Pellory::Tables().Get<AdUnit>(id)) _units.push_back(unit);
    }
}

void AdGroupUse::StartLoad() const {
    bool hasStarted = false;
    // A Waste group loads even when one of its units is ready; other groups load only when none
    // is.
    if (AdGroup.LoadType == GroupLoadType::Waste || !IsAnyOneReady()) {
        for (const AdUnit* unit : _units) {
            if (IsInLoad(unit)) continue;
            PlatformController::Instance().LoadAd(*unit);
            hasStarted = true;
        }
    }
    LogTool::Log(fmt::format("AdGroup{} startLoad {}", AdGroup.Id, LogTool::Spell(hasStarted)));
}

const AdUnit* AdGroupUse::StartShow() const {
    const auto ready = std::ranges::find_if(_units, IsReady);
    const AdUnit* shown = ready == _units.end() ? nullptr : *ready;
    if (shown) PlatformController::Instance().ShowAd(*shown);
    LogTool::Log(fmt::format("AdGroup{} StartShow ", AdGroup.Id));
    return shown;
}

bool AdGroupUse::IsAnyOneReady() const {
    return std::ranges::any_of(_units, IsReady);
}

bool AdGroupUse::IsAnyOneReady(AdPrice adPrice) const {
    // A smaller number is a higher tier: Middle (3) admits Top, High and Middle, and leaves out
    // Low (4) and Auto (5).
    return std::ranges::any_of(_units,
                               [&](const AdUnit* unit) { return AdPrice{unit->Price} <= adPrice && IsReady(unit); });
}

bool AdGroupUse::IsAnyOneInLoad() const {
    return std::ranges::any_of(_units, IsInLoad);
}

// True for a group without units, as is IsAllReady, while the two any-of checks are false for it.
bool AdGroupUse::IsAllInLoad() const {
    return std::ranges::all_of(_units, IsInLoad);
}

bool AdGroupUse::IsAllReady() const {
    return std::ranges::all_of(_units, IsReady);
}

}  // namespace PelloryAd
