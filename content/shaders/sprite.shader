// Sprites and particles. Colour and texture are premultiplied, so a colour without alpha only adds light.
#pragma transparent
#include "common.glsl"

instanced vec4 _Color = vec4(1);
instanced vec4 _Region = vec4(0, 0, 1, 1);

#ifdef VERTEX
out vec2 vUv;
flat out vec4 vColor;

void main() {
    gl_Position = ToClip(aPosition);
    vUv = mix(_Region.xy, _Region.zw, aUv);
    vColor = _Color * Opacity;
}
#else
uniform sampler2D _MainTex;
in vec2 vUv;
flat in vec4 vColor;

void main() {
    FragColor = texture(_MainTex, vUv) * vColor;
}
#endif
