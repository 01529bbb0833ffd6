#pragma once

#include <array>

#include "config/GameEnums.h"
#include "engine/widgets/Container.h"

namespace engine {
class Label;
class Loader;
class WorldPanel;
}  // namespace engine
class BuildAI;

/// The label above a tower: its count, and a dot for each exit, shaped by the gain type and white while it is free.
class Com_BuildMeg : public engine::Container {
public:
    static constexpr int kDotCount = 3;

    /// Starts afresh on a new tower, and leans with it five seconds later.
    void InitData(BuildAI& buildAI);
    /// Shows the count and the exits as they are now.
    void SetData(BuildAI& buildAI);
    void SyncNumber();
    void SyncExitNumber();
    void SyncExitState(int index);
    /// With `useAni` the label pops; `callback` runs when that ends, or when the next pop cuts it short.
    void SyncTowerType(bool useAni, engine::Action callback = {});
    /// Shows the icon of each prop that acts on the tower's production.
    void SyncProps();
    void SetShowDot(bool isShow);
    /// From now on the label leans up the screen with the towers in the view from above.
    void SetVERTEX_TRANS();
    static int TowerTypeToDotType(TowerGainType towerType) { return static_cast<int>(towerType); }

    engine::Ref<engine::Label> TextMeg;
    engine::Ref<engine::Controller> DotState;
    engine::Ref<engine::Controller> ShowDot;
    engine::Ref<engine::Transition> ChangeSize;
    std::array<engine::Ref<engine::Container>, kDotCount> allDot;
    std::array<engine::Ref<engine::Loader>, kDotCount> allLoader;
    engine::Ref<engine::WorldPanel> Panel;  ///< What shows it in the world; upright when it is made.

private:
    void OnBuilt() override;

    engine::Ref<BuildAI> myBuildAI;
    engine::Ref<engine::Container> _propIcons;
    engine::Action _afterPop;
};
