// A dome of light over a tower, one unit high. It rises from the ground as "_Move" goes from -1 to 1.
#pragma transparent
#include "common.glsl"

instanced vec4 _Color = vec4(1);
instanced float _Move = 1;

#ifdef VERTEX
out float vHeight;
out float vFacing;
flat out vec4 vLook;  // The colour, and the height that the dome has reached.

void main() {
    gl_Position = ToClip(aPosition);
    vHeight = aPosition.y;
    vFacing = dot(NormalToWorld(aNormal), -ViewDirection);
    vLook = vec4(_Color.rgb, 0.6 * (_Move + 1.0));
}
#else
in float vHeight;
in float vFacing;
flat in vec4 vLook;

void main() {
    float rim = 1.0 - abs(vFacing);
    float ripple = smoothstep(0.4, 0.5, abs(fract(vHeight * 2.5 - Time * 0.6) - 0.5));
    float crest = smoothstep(0.1, 0.0, vLook.a - vHeight);
    float foot = smoothstep(0.07, 0.02, vHeight);
    float shine = min(rim * rim * rim + 0.45 * ripple + crest + 0.7 * foot, 1.0);
    float isWall = step(0.012, vHeight) * step(vHeight, vLook.a);
    float alpha = (0.1 + 0.35 * rim + 0.5 * shine) * isWall * (vFacing > 0.0 ? 1.0 : 0.4);
    FragColor = vec4(mix(vLook.rgb, vec3(1), 0.6 * shine), 0.85) * alpha;
}
#endif
