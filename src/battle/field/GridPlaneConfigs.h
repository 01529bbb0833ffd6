#pragma once

#include "config/levels/GridPlaneType.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/GameObject.h"

/// The tiles of one style.
struct GridPlaneConfig {
    engine::OrderedMap<GridPlaneType, engine::Ref<engine::GameObject>> GridPlanes;
};

/// The tiles of every style, for a layout editor.
struct GridPlaneConfigs {
    /// Null, with an error, when the style or the kind is missing.
    engine::GameObject* GetGridPlane(GridPlaneStyleType gridPlaneStyleType, GridPlaneType gridPlaneType) const {
        const GridPlaneConfig* style = AllData.Find(gridPlaneStyleType);
        engine::GameObject* tile = style ? style->GridPlanes.ValueOr(gridPlaneType, nullptr).Get() : nullptr;
        if (!tile) engine::LogError("未置配置数据:\n{}:::{}", gridPlaneStyleType, gridPlaneType);
        return tile;
    }

    engine::OrderedMap<GridPlaneStyleType, GridPlaneConfig> AllData;
    engine::Ref<engine::GameObject> EditorGorid;
};
