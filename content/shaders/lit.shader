// Models in their vertex colours, with the side's colours and the ice of a frozen tower.
#include "lighting.glsl"

instanced float _Vfx;
instanced float _MixStr;

#ifdef VERTEX
vec3 Iced(vec3 color) {
    float glint = 0.5 + 0.5 * sin(dot(aNormal, vec3(9, 5, 13)));
    vec3 ice = mix(vec3(0.3, 0.85, 1.15), vec3(0.75, 1.15, 1.25), 0.55 * glint + 0.45 * max(aNormal.y, 0.0));
    return mix(color, ice, 0.85 * Frost(_Vfx, _MixStr));
}

void main() {
    Shade(aPosition, aNormal, Iced(SideColor()));
}
#endif
