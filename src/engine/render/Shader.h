#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/scene/Object.h"

namespace engine {

enum class ShaderPass { Color, Shadow };

/// A ".shader" file: GLSL for both stages and both passes, as docs/rendering.md describes.
class Shader : public Object {
public:
    /// The attribute locations of an instance: three rows of its matrix, then its `instanced` properties.
    static constexpr int kFirstInstanceLocation = 5;
    static constexpr int kMatrixRows = 3;
    static constexpr int kMaxInstanced = 8;

    struct InstancedProperty {
        PropertyId Id;
        Vec4 Default{};
    };

    explicit Shader(std::string_view source);
    /// The shader of that name, such as "lit", from the archive "shaders".
    static std::shared_ptr<Shader> Find(std::string_view name);

    /// Blended over the scene in sorting order, seen from both sides and without a shadow.
    bool IsTransparent() const { return _isTransparent; }
    const std::vector<InstancedProperty>& Instanced() const { return _instanced; }
    /// Compiled on first use.
    const gl::Program& Compiled(ShaderPass pass) const;

private:
    std::string DeclareInstanced(const std::string& line);

    std::string _source;
    bool _isTransparent = false;
    std::vector<InstancedProperty> _instanced;
    mutable std::optional<gl::Program> _programs[2];
};

}  // namespace engine
