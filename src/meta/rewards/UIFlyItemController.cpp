/*
 * Flies a group of icons from one point to another, then closes its window and reports completion.
 * Items move between two lists: _flyItems holds the idle ones, and _curList those in use. Each
 * launch is delayed a little more than the one before. When the last icon lands, all of them hide,
 * and the first to finish hiding closes the window, which parks every item for reuse.
 */
#include "meta/rewards/UIFlyItemController.h"

#include <algorithm>

#include "engine/widgets/Packages.h"
#include "ui/UIServices.h"

using namespace engine;

UIFlyItemController& UIFlyItemController::Open() {
    return UIServices::Instance().Open(::UiEnum::Panel_FlyItem)->As<UIFlyItemController>();
}

void UIFlyItemController::GetAllComponent() {
    for (const char* name : {"Com_Item1", "Com_Item2", "Com_Item3"}) {
        _flyItems.push_back(std::make_unique<FlyItem>(Get<Container>(name)));
    }
    DefaultPos = _flyItems.front()->View->Size() / 2.0f;
}

float UIFlyItemController::Fly(float fromX, float fromY, float toX, float toY, const std::string& icon,
                               float lowestScatter, float highestScatter, int number, int soundId, Action complete) {
    constexpr float kLaunchInterval = 0.02f;
    const FlyItem::Route route{{fromX, fromY}, {toX, toY}, lowestScatter, highestScatter};
    _complete = std::move(complete);
    float lastLanding = 0;
    for (int index = 1; index <= number; ++index) {
        FlyItem& item = TakeIdleItem();
        item.SetIcon(icon);
        // An icon that waits for its turn already keeps the flight from ending.
        item.State = FlyItem::kFlying;
        // Launches are 0.02 seconds apart, the first included: with five icons and a flight of 1
        // second, the last lands after 1.1 seconds, which is the value returned.
        const float launch = kLaunchInterval * static_cast<float>(index);
        lastLanding = std::max(lastLanding, launch + item.FlightSeconds());
        After(launch, [=, this, &item] {
            item.SetDefaultPos(DefaultPos);
            item.Fly(route, soundId, [this] { OnLanded(); });
        });
    }
    // With a number of 0 and no item in use, no landing would ever come, so the flight ends here
    // and the caller still gets its callback.
    if (_curList.empty()) OnItemHidden();
    return lastLanding;
}

float UIFlyItemController::Fly(const Widget& from, const Widget& to, const std::string& icon, float lowestScatter,
                               float highestScatter, int number, int soundId, Action complete) {
    // The two widgets may lie in different containers, so both points pass through root
    // coordinates into this window's own.
    const Vec2 start = RootToLocal(from.LocalToRoot()), end = RootToLocal(to.LocalToRoot());
    return Fly(start.x, start.y, end.x, end.y, icon, lowestScatter, highestScatter, number, soundId,
               std::move(complete));
}

FlyItem& UIFlyItemController::TakeIdleItem() {
    if (_flyItems.empty()) {
        Container& view = Shared<Packages>().Create("ui://Public/Com_FlyItem");
        Content().Add(view);
        _flyItems.push_back(std::make_unique<FlyItem>(view));
    }
    // Only the pointer moves between the lists, so the reference that a delayed launch holds stays
    // valid while they grow.
    _curList.push_back(std::move(_flyItems.back()));
    _flyItems.pop_back();
    return *_curList.back();
}

bool UIFlyItemController::IsAnyFlying() const {
    return std::ranges::any_of(_curList, [](const auto& item) { return item->State == FlyItem::kFlying; });
}

void UIFlyItemController::OnLanded() {
    // Earlier landings stop here; only the last one starts the hiding.
    if (IsAnyFlying()) return;
    for (const auto& item : _curList) item->Hide([this] { OnItemHidden(); });
}

void UIFlyItemController::OnItemHidden() {
    // A new flight may have begun while the old icons were hiding, and it keeps the window open.
    if (IsAnyFlying()) return;
    ClosePanel();
    // Runs after ClosePanel, so the callback finds the items parked and can start another flight.
    InvokeOnce(_complete);
}

void UIFlyItemController::ClosePanel() {
    BaseUi::ClosePanel();
    // Emptied before the items are parked, so _curList no longer lists any of them while they
    // return to the idle list.
    for (auto& item : std::exchange(_curList, {})) {
        item->Park();
        _flyItems.push_back(std::move(item));
    }
}
