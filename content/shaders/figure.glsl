// The light on soldiers: no shadow falls on them and their shade is lifted and warmed, so that a face under a helmet
// stays a face and a side's colour reads the same everywhere.
#define NO_SHADOWS
#include "lighting.glsl"

#ifdef VERTEX
void ShadeFigure(vec3 position, vec3 normal) {
    Shade(position, normal, SideColor());
#ifndef SHADOW_PASS
    const vec3 kLift = vec3(0.3, 0.19, 0.06);
    vSun = max(vSun - vShade * kLift * 0.5, 0.0);
    vShade *= 1.0 + kLift;
#endif
}
#endif
