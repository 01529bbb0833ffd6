// Models posed from baked textures, which have a column for each vertex and a row for each frame. The nearest frame is
// shown: blending two would double the fetches for soldiers a few pixels tall.
#include "figure.glsl"

instanced float _vatTime;

#ifdef VERTEX
uniform highp sampler2D _PosTex0;  // The high bytes of the positions,
uniform highp sampler2D _PosTex1;  // and the low ones.
uniform highp sampler2D _NormalTex;
uniform float _posMin;
uniform float _posMax;
uniform float _numOfFrames;
uniform float _speed;

const float kFramesPerSecond = 30.0;

void main() {
    float frame = clamp(_vatTime * _speed * kFramesPerSecond + 0.5, 0.0, _numOfFrames - 1.0);
    ivec2 texel = ivec2(gl_VertexID, int(frame));
    vec3 fraction = (texelFetch(_PosTex0, texel, 0).rgb * 256.0 + texelFetch(_PosTex1, texel, 0).rgb) / 257.0;
    vec3 normal = texelFetch(_NormalTex, texel, 0).rgb * 2.0 - 1.0;
    ShadeFigure(mix(vec3(_posMin), vec3(_posMax), fraction), normal);
}
#endif
