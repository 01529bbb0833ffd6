#pragma once

#include "engine/core/Enums.h"

namespace CustomEvent {

/// The codes of the event bus, each with the one payload that it carries.
enum class CustomEventType {
    BuildChangeGroup,  ///< The old group, the new group, and the tower, which still holds the old one.
    UpdateProp,
    UpdateAchievementEXP,
    HintProperty,
    HintSkin,
    RefreshGold,
    IsShowLogo,  ///< Whether to show it.
    UpdateMainHiont,
    UpdateHiont,  ///< The `LeftUpBtnsType` whose hint has changed.
    DoGuide,      ///< The `GuideType` and the function index of its step.
};
BOOST_DESCRIBE_ENUM(CustomEventType, BuildChangeGroup, UpdateProp, UpdateAchievementEXP, HintProperty, HintSkin,
                    RefreshGold, IsShowLogo, UpdateMainHiont, UpdateHiont, DoGuide)

}  // namespace CustomEvent
