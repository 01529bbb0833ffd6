/*
 * Looks up, for a window id, the layer, package, modality and animation it opens with. The rows
 * form one constant table that is searched from the top, so a new window needs a row here as well
 * as its enum value. Callers get a reference into that table, not a copy.
 */
#include "ui/WindowPlacement.h"

#include <utility>

#include "engine/core/Log.h"

const WindowPlacement& WindowPlacement::Of(UiEnum window) {
    using enum UiEnum;
    using enum UiLayer;
    using enum UiPackageEnum;
    using enum BaseClass::WindowAnimationType;
    constexpr bool kModal = true, kModeless = false;
    // Static, because the function hands out references to these rows; they have to outlive the
    // call. Ids are unique, so the order of the rows has no effect on the result.
    static constexpr std::pair<UiEnum, WindowPlacement> kPlacements[] = {
        {Panel_Achievement, {Low, Achievement, kModeless, Scale}},
        {Panel_Battle, {Low, Battle, kModeless, None}},
        {Panel_BestGrade, {Low, Battle, kModeless, Scale}},
        {Panel_Pause, {Low, Battle, kModeless, Scale}},
        {Panel_PropMeg, {Low, Battle, kModeless, Scale}},
        {Panel_Victor, {Middle, Battle, kModeless, Scale}},
        {Panel_GoldReward, {Low, Main, kModeless, Scale}},
        {Panel_Main, {Low, Main, kModeless, None}},
        {Panel_PowerUp, {Low, Main, kModeless, None}},
        {Panel_Setting, {Low, Main, kModeless, Scale}},
        {Panel_Shop, {Low, Main, kModeless, None}},
        {Panel_SignIn, {Low, Main, kModal, Scale}},
        {Panel_SkinAdd, {Low, Main, kModeless, None}},
        {Panel_SkinShop, {Low, Main, kModeless, None}},
        {Panel_Upgrades, {Low, Main, kModal, Scale}},
        {Panel_Privacy, {High, Privacy, kModal, None}},
        {Panel_Crash, {Middle, Public, kModal, Scale}},
        {Panel_Evaluate, {Low, Public, kModeless, None}},
        {Panel_Finger, {Low, Public, kModal, None}},
        {Panel_FlyItem, {High, Public, kModeless, None}},
        {Panel_Guide, {Middle, Public, kModeless, None}},
        {Panel_HandBook, {Low, Public, kModeless, None}},
        {Panel_Loading, {MiddleHigh, Public, kModal, None}},
        {Panel_LoadingMask, {High, Public, kModeless, None}},
        {Panel_RateUs, {Low, Public, kModeless, None}},
        {Panel_WinMeg, {Middle, Public, kModeless, None}},
    };
    // Bound by reference on purpose: with a plain `auto` the returned `placement` would belong to
    // a loop copy and dangle.
    for (const auto& [id, placement] : kPlacements) {
        if (id == window) return placement;
    }
    // Reached for `Panel_MainTowerTitle` and `Panel_SetLevel`, which have enum values but no row.
    engine::Fail("{} is not a window", window);
}
