// Open water or lava in "_Water", under a slowly swaying net of "_Crest". It fades into the sky with the fog.
#include "common.glsl"

#ifdef VERTEX
out vec3 vPlace;  // On the water, and how far away.
flat out vec3 vDimming;

void main() {
    gl_Position = ToClip(aPosition);
    vPlace = vec3(ToWorld(vec4(aPosition, 1)).xz * 0.17, gl_Position.w);
    vDimming = Dimming();
}
#elif defined(SHADOW_PASS)
void main() {}
#else
uniform vec3 _Water;
uniform vec3 _Crest;
uniform vec3 SkyColor;
uniform vec2 FogRange;
in vec3 vPlace;
flat in vec3 vDimming;

// Much like a sine with a period of 1, and far cheaper.
vec2 Swell(vec2 phase) {
    vec2 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec2 place = vPlace.xy + 0.13 * Swell(vPlace.yx * vec2(0.83, 0.61) + Time * 0.05);
    vec2 swell = Swell(vec2(place.x * 0.6 + place.y, place.y * 1.3 - place.x * 0.45) + Time * vec2(0.04, -0.03));
    float height = swell.x + swell.y;
    float crest = 0.3 * clamp(height * 6.0 - 1.0, 0.0, 1.0) + 0.7 * clamp(height * 9.0 - 14.5, 0.0, 1.0);
    float fog = clamp((vPlace.z - FogRange.x) / (FogRange.y - FogRange.x), 0.0, 1.0);
    FragColor = vec4(mix(mix(_Water, _Crest, crest), SkyColor, fog) * vDimming, 1);
}
#endif
