/*
 * Collects a frame's triangles and scene objects in the order of painting and hands them to OpenGL
 * ES in Flush. Triangles go into shared vertex and index lists, of which each batch remembers its
 * range, while objects and textures are held by pointer and must live until Flush. Flush uploads
 * the lists once, and Draw then sets up each batch's scissor, program and mask.
 */
#include "engine/widgets/drawing/Batches.h"

#include <GLES3/gl3.h>

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGrey;
layout(location = 4) in vec4 aInk;
uniform vec2 PictureSize;
out vec2 vPosition;
out vec3 vUvGrey;
out vec4 vColor;
flat out vec4 vInk;

void main() {
    vPosition = aPosition;
    vUvGrey = vec3(aUv, aGrey);
    vColor = aColor;
    vInk = aInk;
    gl_Position = vec4((aPosition / PictureSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

// The sum of vInk is 0 for a picture, which keeps its texel, and 1 for a glyph, whose one channel
// is spread over all four. The mask fades over a pixel: it gives 0.5 on its edge and 1 from half a
// pixel inside. Radii are at least 0.5, so that the middle of a mask with square corners still
// reaches full cover.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D Page;
uniform vec4 MaskBox;    // centre, half the size
uniform vec3 MaskShape;  // radii, side
in vec2 vPosition;
in vec3 vUvGrey;
in vec4 vColor;
flat in vec4 vInk;
out vec4 fragment;

void main() {
    vec4 color = vColor;
#if TEXTURED
    vec4 texel = texture(Page, vUvGrey.xy);
    color *= mix(texel, vec4(dot(texel, vInk)), dot(vInk, vec4(1.0)));
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vUvGrey.z);
#endif
#if MASKED
    vec2 radii = max(MaskShape.xy, 0.5);
    vec2 intoCorner = max(abs(vPosition - MaskBox.xy) - MaskBox.zw + radii, 0.0);
    float outside = (length(intoCorner / radii) - 1.0) * min(radii.x, radii.y);
    color *= clamp(0.5 - outside * MaskShape.z, 0.0, 1.0);
#endif
    fragment = color;
})";

gl::Program Compile(bool isTextured, bool isMasked) {
    return {kVertexShader,
            fmt::format("#define TEXTURED {:d}\n#define MASKED {:d}\n{}", isTextured, isMasked, kFragmentShader)};
}

}  // namespace

struct Batches::Device {
    gl::Program Programs[2][2] = {{Compile(false, false), Compile(false, true)},
                                  {Compile(true, false), Compile(true, true)}};
    // The order is that of the vertex shader's locations 0 to 4, so a new field needs its place in
    // both.
    gl::Geometry Geometry{sizeof(Vertex),
                          {{2, offsetof(Vertex, Position)},
                           {2, offsetof(Vertex, Uv)},
                           {4, offsetof(Vertex, Color), true},
                           {1, offsetof(Vertex, Grey)},
                           {4, offsetof(Vertex, Ink), true}}};
};

Batches::Batches() : _device(std::make_unique<Device>()) {}
Batches::~Batches() = default;

void Batches::AddFan(std::span<const Vertex> corners, const Texture* texture, const Stencil& stencil) {
    // Only the last batch may grow, even where an earlier one matches, as joining that one would
    // change what covers what.
    if (_batches.empty() || _batches.back().Object || _batches.back().Page != texture ||
        _batches.back().Where != stencil) {
        _batches.push_back({texture, stencil, static_cast<int>(_indices.size())});
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Four corners that start at vertex 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t next = first + 2; next < _vertices.size(); ++next) {
        _indices.insert(_indices.end(), {first, next - 1, next});
    }
    _batches.back().IndexCount = static_cast<int>(_indices.size()) - _batches.back().FirstIndex;
}

void Batches::AddObject(const GameObject& object, const Mat4& worldToClip, float opacity, const Stencil& stencil) {
    _batches.push_back({.Where = stencil, .Object = &object, .WorldToClip = worldToClip, .Opacity = opacity});
}

void Batches::Flush(Vec2 pictureSize) {
    if (_batches.empty()) return;
    _device->Geometry.Upload(_vertices, _indices);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : _batches) Draw(batch, pictureSize);
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Batches::Draw(const Batch& batch, Vec2 pictureSize) const {
    const Stencil& where = batch.Where;
    // OpenGL counts rows from the bottom: a clip from 100 to 300 in a picture 1080 high starts at
    // 780.
    const Vec2i corner = glm::round(Vec2(where.Clip.Min.x, pictureSize.y - where.Clip.Max.y));
    // OpenGL refuses a negative size and would keep the scissor of the batch before.
    const Vec2i size = glm::max(glm::round(where.Clip.Size()), 0.0f);
    glScissor(corner.x, corner.y, size.x, size.y);
    if (batch.Object) return Shared<Graphics>().DrawObject(*batch.Object, batch.WorldToClip, batch.Opacity);

    const gl::Program& program = _device->Programs[batch.Page != nullptr][where.MaskSide != 0];
    program.Use();
    program.Set("PictureSize", Vec4(pictureSize, 0, 0));
    program.Set("MaskBox", Vec4(where.Mask.Centre(), where.Mask.Size() * 0.5f));
    program.Set("MaskShape", Vec4(where.MaskRadii, where.MaskSide, 0));
    if (batch.Page) batch.Page->Bind();
    _device->Geometry.Bind();
    _device->Geometry.Draw(batch.FirstIndex, batch.IndexCount);
}

}  // namespace engine
