// A road between towers: a pale band in the sender's colour, down which chevrons flow.
#pragma transparent
#include "common.glsl"

instanced vec4 _Color = vec4(1);
instanced vec2 _MainTex_Scale;                      // Chevrons along the line; one to a unit unless it is set.
instanced vec4 _AnimaParam = vec4(50, 0, 2, 0.85);  // Speed in percent, first shift, chevrons a second, opacity.
instanced float _Vfx;
instanced float _MixStr;
instanced float _VFX_NONE;
instanced float _VFX_ICE;

#ifdef VERTEX
out vec2 vPlace;  // In chevrons along the line, and from -1 to 1 across it.
flat out vec4 vBand;
flat out vec3 vEdge;
flat out vec3 vChevron;

void main() {
    gl_Position = ToClip(aPosition);
    float chevrons = _MainTex_Scale.x > 0.0 ? _MainTex_Scale.x : length(ToWorld(vec4(1, 0, 0, 0)));
    float shift = fract(_AnimaParam.y + Time * _AnimaParam.z * _AnimaParam.x / 100.0);
    vPlace = vec2(aUv.x * chevrons - shift, aUv.y * 2.0 - 1.0);

    float ice = Frost(_Vfx, _MixStr) * _VFX_ICE * (1.0 - _VFX_NONE);
    vec3 dimming = Dimming();
    vBand = vec4(mix(mix(_Color.rgb, vec3(1), 0.38), vec3(0.7, 0.92, 1), ice) * dimming, _AnimaParam.w);
    vEdge = mix(mix(_Color.rgb, vec3(1), 0.08), vec3(1), ice) * dimming;
    vChevron = mix(vec3(1), vec3(0.45, 0.76, 0.95), ice) * dimming;
}
#else
in vec2 vPlace;
flat in vec4 vBand;
flat in vec3 vEdge;
flat in vec3 vChevron;

// 1 where `value` is below `limit`, with an edge one pixel wide.
float Below(float value, float limit, float pixel) {
    return clamp((limit - value) / pixel + 0.5, 0.0, 1.0);
}

void main() {
    vec2 pixel = fwidth(vPlace);
    float aside = abs(vPlace.y);
    float stripe = abs(fract(vPlace.x + aside * 0.34) - 0.5);
    float chevron = Below(stripe, 0.12, pixel.x + 0.2 * pixel.y) * Below(aside, 0.62, pixel.y);
    vec3 color = mix(vEdge, mix(vBand.rgb, vChevron, chevron), Below(aside, 0.74, pixel.y));
    FragColor = vec4(color, 1) * (max(vBand.a, chevron) * Below(aside + 0.5 * pixel.y, 1.0, pixel.y));
}
#endif
