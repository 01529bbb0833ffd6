#pragma once

#include "engine/render/PropertyBlock.h"

/// The shader values by which a battle ices and darkens things. `Values` is a material, a block or the globals.
namespace SurfaceLooks {

inline constexpr engine::PropertyId kIceThickness = "_MixStr";

template <class Values>
void ShowIce(Values& values, bool isIced) {
    constexpr float kIceEffect = 2;
    values.DisableKeyword("_VFX_NONE");
    values.EnableKeyword("_VFX_ICE");
    values.SetFloat("_Vfx", isIced ? kIceEffect : 0);
}

template <class Values>
void Darken(Values& values, bool isDark) {
    values.SetKeyword("GLOBAL_COLOR_LIGHT", !isDark);
    values.SetKeyword("GLOBAL_COLOR_DARK", isDark);
}

}  // namespace SurfaceLooks
