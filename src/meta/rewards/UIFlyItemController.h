#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/rewards/FlyItem.h"
#include "ui/BaseUi.h"

/// The overlay across which icons fly to their counter. It closes itself when the last one has landed.
class UIFlyItemController : public BaseClass::BaseUi {
public:
    /// Opens the overlay if need be.
    static UIFlyItemController& Open();

    /// Points are the stage's, and each icon plays `soundId` unless that is `FlyItem::kNoSound`. Icons asked for during
    /// a flight join it, and their `complete` takes the place of the earlier one. Answers the seconds until the last of
    /// these icons lands; `complete` follows once it has faded.
    float Fly(float fromX, float fromY, float toX, float toY, const std::string& icon, float lowestScatter,
              float highestScatter, int number, int soundId, engine::Action complete);
    float Fly(const engine::Widget& from, const engine::Widget& to, const std::string& icon, float lowestScatter,
              float highestScatter, int number, int soundId, engine::Action complete);

    void ClosePanel() override;

protected:
    void GetAllComponent() override;

private:
    FlyItem& TakeIdleItem();
    bool IsAnyFlying() const;
    void OnLanded();
    void OnItemHidden();

    std::vector<std::unique_ptr<FlyItem>> _flyItems;  ///< Idle.
    std::vector<std::unique_ptr<FlyItem>> _curList;
    engine::Vec2 DefaultPos{};
    engine::Action _complete;
};
