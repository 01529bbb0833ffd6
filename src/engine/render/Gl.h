#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/PropertyBlock.h"

/// A thin layer over OpenGL ES 3. Use it only while the host `CanDraw`.
namespace engine::gl {

/// Owns one OpenGL object.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Name() = default;
    explicit Name(Kind kind);
    Name(Name&& other) noexcept : _kind(other._kind), _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_id, other._id);
        return *this;
    }
    ~Name();

    operator unsigned() const { return _id; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
};

/// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
public:
    enum class UniformKind { Numbers, Matrix, Sampler, ShadowSampler };
    struct Uniform {
        PropertyId Id;
        UniformKind Kind;
        int Location;
        int Components;
    };

    /// The sources come without version and precision lines. Throws with the compiler's words when they are wrong.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    /// These set uniforms of the program in use. A `float`, `vec2` or `vec3` takes the vector's first components.
    void Set(PropertyId id, Vec4 value) const;
    void Set(PropertyId id, float value) const { Set(id, Vec4(value)); }
    void Set(PropertyId id, const Mat4& value) const;
    void SetSampler(PropertyId id, int unit) const;

    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    const Uniform* Find(PropertyId id) const;

    Name _name{Name::Kind::Program};
    std::vector<Uniform> _uniforms;
};

/// One input of a vertex shader. Its place in the layout is its `location`.
struct Attribute {
    int Components;
    std::size_t Offset;
    bool IsBytes = false;  ///< Bytes that stand for 0 to 1, in place of floats.
};

/// Indexed triangles on the graphics card.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> layout);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }
    void Bind() const;
    /// One draw call, which is counted.
    void Draw(int firstIndex, int indexCount, int instances = 1) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Name _array{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
};

/// The draw calls since the frame's drawing began.
int& DrawCalls();

}  // namespace engine::gl
