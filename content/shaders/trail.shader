// One stretch of a trail: a capsule that tapers from its head to its tail.
#pragma transparent
#include "common.glsl"

instanced vec4 _Capsule;  // The tail's radius, the head's radius, the length between them, the quad's width.
instanced vec4 _TailColor;
instanced vec4 _HeadColor;

#ifdef VERTEX
out vec2 vPlace;  // From the tail.
out vec4 vColor;
flat out vec3 vCapsule;

void main() {
    gl_Position = ToClip(aPosition);
    vPlace = aPosition.xy * vec2(_Capsule.z + _Capsule.w, _Capsule.w) + vec2(0.5 * _Capsule.z, 0);
    vColor = mix(_TailColor, _HeadColor, aUv.x);
    vCapsule = _Capsule.xyz;
}
#else
in vec2 vPlace;
in vec4 vColor;
flat in vec3 vCapsule;

void main() {
    float along = clamp(vPlace.x / vCapsule.z, 0.0, 1.0);
    float inside = mix(vCapsule.x, vCapsule.y, along) - length(vPlace - vec2(along * vCapsule.z, 0));
    FragColor = vec4(vColor.rgb, 1) * (vColor.a * Opacity * clamp(inside / fwidth(vPlace.y), 0.0, 1.0));
}
#endif
