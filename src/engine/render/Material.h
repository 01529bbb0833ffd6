#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

class Archive;
class Texture;

/// A shader with values, keywords and textures for it. What it sets holds over `ShaderGlobals`, a disabled keyword too.
class Material : public Object, public PropertyValues<16> {
public:
    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}
    /// Builds `{"Shader": "lit", "_Color": "#3D9BFF", "_Move": 1, "_MainTex": "grass.png"}`.
    static std::shared_ptr<Material> FromJson(const Json& description, Archive& archive);

    const Shader& GetShader() const { return *_shader; }

    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    const Texture* FindTexture(PropertyId id) const;
    /// How often the texture repeats. Shaders read it as the texture's name with "_Scale" behind it.
    void SetTextureScale(PropertyId texture, Vec2 scale) { SetVector(texture + "_Scale", {scale, 0, 0}); }
    Vec2 GetTextureScale(PropertyId texture) const;

    /// What the draw list needs of a material.
    struct Digest {
        /// Equal for materials that differ in `instanced` properties only, and so can share a draw call.
        std::uint64_t BatchKey = 0;
        std::array<Vec4, Shader::kMaxInstanced> Instanced{};
    };
    const Digest& Digested() const {
        if (_hasChanged) Redigest();
        return _digest;
    }

private:
    void Redigest() const;

    std::shared_ptr<Shader> _shader;
    std::vector<std::pair<PropertyId, std::shared_ptr<Texture>>> _textures;
    mutable Digest _digest;
};

}  // namespace engine
