// The island's coast in the dressing's colours: red is turf, green cliff, blue beach, the side's light foam and its
// dark shallows. Points are bent by where they are in the world, so that the one piece never looks repeated.
#define NO_SHADOWS
#include "lighting.glsl"

#ifdef VERTEX
uniform vec3 _Turf;
uniform vec3 _Cliff;
uniform vec3 _Beach;
uniform vec3 _Foam;
uniform vec3 _Shallows;

void main() {
    vec2 place = ToWorld(vec4(aPosition, 1)).xz;
    float water = aSide.x + aSide.y;
    float along = place.x + place.y;
    vec2 bend = sin(along * vec2(1.3, 1.7) + water * Time * 1.3) * (0.04 * step(aPosition.y, -0.05) + 0.04 * water);
    vec3 position = aPosition + aToWorldX.xyz * bend.x + aToWorldZ.xyz * bend.y;

    vec3 land = mat3(_Turf, _Cliff, _Beach) * aColor.rgb;
    Shade(position, aNormal, land * (1.0 - water) + _Foam * aSide.x + _Shallows * aSide.y);
}
#endif
