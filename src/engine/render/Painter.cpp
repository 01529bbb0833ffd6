/*
 * Packs the instance data of a list's batches end to end into one buffer, then draws the batches
 * from their slices of it. Upload and Paint walk the list in the same order, so a batch's offset
 * is the summed size of those before it. Upload must therefore come before Paint, with the list
 * unchanged in between.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// The material wins over the pass, and the pass over the globals; a name set nowhere reads as
// zero.
Vec4 ValueOf(PropertyId id, const Material& material, const Pass& pass) {
    const Vec4* value = material.Find(id);
    if (!value) value = pass.Values.Find(id);
    return value ? *value : ShaderGlobals().GetVector(id);
}

}  // namespace

// A driver builds code for each way of sampling, so the stand-in is sampled as loaded pictures are.
Painter::Painter() : _white(Image({2, 2}, Image::Pixel(255)), {TextureFilter::Mipmaps}) {}

void Painter::Upload(const DrawList& list) {
    _staging.clear();
    for (const Batch* batch : list.Batches()) {
        _staging.insert(_staging.end(), batch->Instances().begin(), batch->Instances().end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    glBufferData(GL_ARRAY_BUFFER, _staging.size() * sizeof(Vec4), _staging.data(), GL_STREAM_DRAW);
}

void Painter::Paint(const DrawList& list, const Pass& pass) const {
    glFrontFace(GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t offset = 0;
    for (const Batch* batch : list.Batches()) {
        if (pass.Kind == ShaderPass::Color || batch->CastsShadows) {
            // A software renderer fills pixels only once they are flushed, and would stand idle during a crowd.
            if (batch->IsCrowd()) glFlush();
            Bind(*batch->Material, pass);
            Draw(*batch, offset);
        }
        // Batches left out of a shadow pass are counted too, since Upload packed them as well: a
        // skipped one of 40 vectors moves the next by 640 bytes.
        offset += batch->Instances().size_bytes();
    }
    // A transparent batch leaves depth writes off, which would also keep a later glClear from
    // clearing the depth.
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

void Painter::Bind(const Material& material, const Pass& pass) const {
    const bool isTransparent = material.GetShader().IsTransparent();
    Switch(GL_BLEND, isTransparent);
    Switch(GL_CULL_FACE, !isTransparent);
    glDepthMask(!isTransparent);

    const gl::Program& program = material.GetShader().Compiled(pass.Kind);
    program.Use();
    program.Set("WorldToClip", pass.WorldToClip);
    program.Set("WorldToShadow", pass.WorldToShadow);
    program.SetSampler("ShadowMap", kShadowUnit);
    int unit = 0;
    for (const gl::Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.Kind == gl::Program::UniformKind::Numbers) {
            program.Set(uniform.Id, ValueOf(uniform.Id, material, pass));
        } else if (uniform.Kind == gl::Program::UniformKind::Sampler) {
            const Texture* texture = material.FindTexture(uniform.Id);
            (texture ? *texture : _white).Bind(unit);
            program.SetSampler(uniform.Id, unit++);
        }
    }
}

void Painter::Draw(const Batch& batch, std::size_t offset) const {
    const gl::Geometry& geometry = batch.Mesh->Uploaded();
    geometry.Bind();
    // Bound after the geometry, because glVertexAttribPointer takes whichever buffer is bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (std::size_t slot = 0; slot < Shader::kMatrixRows + Shader::kMaxInstanced; ++slot) {
        const GLuint location = Shader::kFirstInstanceLocation + slot;
        // An earlier draw of this geometry with a longer stride may have left these slots on.
        if (slot >= batch.Stride) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
        // With a stride of 4, slot 2 of a batch at byte 640 starts at 672 and steps 64 bytes per
        // instance.
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, batch.Stride * sizeof(Vec4),
                              reinterpret_cast<const void*>(offset + slot * sizeof(Vec4)));
    }
    const SubMesh& part = batch.Mesh->Parts()[batch.Part];
    geometry.Draw(part.FirstIndex, part.IndexCount, batch.Count);
}

}  // namespace engine
