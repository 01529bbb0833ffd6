// What every shader is given; docs/rendering.md explains the format.

uniform float Time;
uniform float Opacity;  // Below 1 only for an object that fades with the window that shows it.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aSide;
layout(location = 5) in vec4 aToWorldX;
layout(location = 6) in vec4 aToWorldY;
layout(location = 7) in vec4 aToWorldZ;

uniform mat4 WorldToClip;
uniform vec3 ViewDirection;
uniform float GLOBAL_COLOR_DARK;
uniform float GLOBAL_COLOR_LIGHT;

// A point has w = 1, a direction w = 0.
vec3 ToWorld(vec4 local) {
    return vec3(dot(aToWorldX, local), dot(aToWorldY, local), dot(aToWorldZ, local));
}

// Right for turned and unevenly scaled objects.
vec3 NormalToWorld(vec3 normal) {
    vec3 squaredScale = aToWorldX.xyz * aToWorldX.xyz + aToWorldY.xyz * aToWorldY.xyz + aToWorldZ.xyz * aToWorldZ.xyz;
    return normalize(ToWorld(vec4(normal / max(squaredScale, 1e-8), 0)));
}

vec4 ToClip(vec3 local) {
    return WorldToClip * vec4(ToWorld(vec4(local, 1)), 1);
}

// The field is dimmed while one tower is singled out.
vec3 Dimming() {
    return mix(vec3(1), vec3(0.36, 0.39, 0.5), GLOBAL_COLOR_DARK * (1.0 - GLOBAL_COLOR_LIGHT));
}

// "_MixStr" runs from 0 to 0.256 as the ice comes and goes; "_Vfx" is 2 until the thaw begins.
float Frost(float vfx, float mixStrength) {
    return min(mixStrength / 0.256, 1.0) * (vfx > 1.0 ? 1.0 : 0.8);
}
#endif

#if defined(FRAGMENT) && !defined(SHADOW_PASS)
out vec4 FragColor;
#endif
