// The floor: the dressing's turf under a grey picture that spans eight tiles.
#define TEXTURED
#include "lighting.glsl"

instanced vec2 _MainTex_Scale = vec2(1);

#ifdef VERTEX
uniform vec3 _Turf;
out vec2 vUv;

void main() {
    const float kPairsOfTiles = 4.0;
    vUv = aUv * _MainTex_Scale / kPairsOfTiles;
    Shade(aPosition, aNormal, _Turf * 1.06);
}
#endif
