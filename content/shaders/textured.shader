// Lit like a model and multiplied by "_Color" and "_MainTex": for the floor.
#define TEXTURED
#include "lighting.glsl"

instanced vec2 _MainTex_Scale = vec2(1);

#ifdef VERTEX
out vec2 vUv;

void main() {
    vUv = aUv * _MainTex_Scale;
    Shade(aPosition, aNormal, aColor.rgb * _Color.rgb);
}
#endif
