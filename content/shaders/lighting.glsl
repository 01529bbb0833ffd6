// The look of everything solid: a warm sun over a cool shade. Light is worked out for each vertex, so that a pixel
// only has to ask how much of the sun reaches it. The including shader writes the vertex stage, which calls Shade.
// It may first define TEXTURED, or NO_SHADOWS for what no shadow falls on.
#include "common.glsl"

instanced vec4 _Color = vec4(1);
instanced vec4 _DarkColor = vec4(0.7);

uniform vec2 ShadowTexel;  // Its width in the map, and in the world.

#ifdef VERTEX
vec3 SideColor() {
    return aColor.rgb * (1.0 - aSide.x - aSide.y + aSide.x * _Color.rgb + aSide.y * _DarkColor.rgb);
}
#endif

#ifdef SHADOW_PASS

#ifdef VERTEX
void Shade(vec3 position, vec3 normal, vec3 color) {
    gl_Position = ToClip(position);
}
#else
void main() {}
#endif

#elif defined(VERTEX)

uniform mat4 WorldToShadow;
uniform vec3 ToSun;
uniform vec3 SunColor;
uniform vec3 ShadeColor;
uniform vec3 SkyColor;
uniform vec2 FogRange;
out vec3 vShade;
out vec3 vSun;
out vec3 vShadowPoint;

void Shade(vec3 position, vec3 normal, vec3 color) {
    vec3 world = ToWorld(vec4(position, 1));
    vec3 facing = NormalToWorld(normal);
    gl_Position = WorldToClip * vec4(world, 1);
    vShadowPoint = (WorldToShadow * vec4(world + facing * ShadowTexel.y, 1)).xyz;

    // The sky brightens what faces up, and a little light from the viewer keeps the shaded side in shape.
    float ambient = 0.92 + 0.08 * facing.y + 0.1 * (max(dot(facing, -ViewDirection), 0.0) - 0.8);
    float sun = max(dot(facing, ToSun), 0.0);
    sun *= 1.6 - 0.6 * sun;
    float fog = clamp((gl_Position.w - FogRange.x) / (FogRange.y - FogRange.x), 0.0, 1.0);
    vShade = mix(color * ShadeColor * ambient, SkyColor, fog) * Dimming();
    vSun = color * (SunColor - ShadeColor) * sun * (1.0 - fog) * Dimming();
}

#else

uniform sampler2DShadow ShadowMap;
in vec3 vShade;
in vec3 vSun;
in vec3 vShadowPoint;
#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec2 vUv;
#endif

float Sunlight() {
#ifdef NO_SHADOWS
    return 1.0;
#elif defined(BLURRED_SHADOWS)
    vec3 across = vec3(1.2, 0.4, 0) * ShadowTexel.x;
    vec3 along = vec3(-0.4, 1.2, 0) * ShadowTexel.x;
    return 0.25 * (texture(ShadowMap, vShadowPoint + across) + texture(ShadowMap, vShadowPoint - across) +
                   texture(ShadowMap, vShadowPoint + along) + texture(ShadowMap, vShadowPoint - along));
#else
    return texture(ShadowMap, vShadowPoint);
#endif
}

void main() {
    FragColor = vec4(vShade + vSun * Sunlight(), 1);
#ifdef TEXTURED
    FragColor.rgb *= texture(_MainTex, vUv).rgb;
#endif
}

#endif
