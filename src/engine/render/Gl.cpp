/*
 * Wraps OpenGL objects in owners that delete them, builds shader programs and draws indexed
 * triangles. A program is compiled, linked and then asked for its active uniforms, and the setters
 * look them up by property id. A geometry records its vertex layout once in a vertex array;
 * uploads and draws bind that array first. Draw calls are counted in state shared through the
 * application.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Application.h"

namespace engine::gl {
namespace {

// GLSL wants the version directive ahead of all else, so this goes in front of each source.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

using Message = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
    // OpenGL gets no length below and reads up to the terminating null, which a string view need
    // not have.
    const std::string text = std::string(kPreamble).append(source);
    const char* letters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &letters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached shader only marks it: it lives on until the program lets go of it. So
    // its status and log can still be read below, and no path has to free it later.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // A log that is longer than this is cut off, with the last byte kept for the terminating null.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    Fail("A {} shader does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message.data());
}

Program::Uniform DescribeUniform(GLuint program, GLuint index) {
    std::array<char, 128> name{};
    GLint count = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, name.size(), nullptr, &count, &type, name.data());
    // One component is the starting value, so `GL_FLOAT` has nothing to change below. Matrices and
    // samplers keep the 1, which their setters do not read.
    Program::Uniform uniform{name.data(), Program::UniformKind::Numbers, glGetUniformLocation(program, name.data()), 1};
    switch (type) {
        case GL_FLOAT: break;
        case GL_FLOAT_VEC2: uniform.Components = 2; break;
        case GL_FLOAT_VEC3: uniform.Components = 3; break;
        case GL_FLOAT_VEC4: uniform.Components = 4; break;
        case GL_FLOAT_MAT4: uniform.Kind = Program::UniformKind::Matrix; break;
        case GL_SAMPLER_2D: uniform.Kind = Program::UniformKind::Sampler; break;
        case GL_SAMPLER_2D_SHADOW: uniform.Kind = Program::UniformKind::ShadowSampler; break;
        // Other types, such as `int` or `mat3`, are refused when the program is built, rather than
        // being set wrongly later.
        default: Fail("The uniform {} is not a float, a vector, a mat4 or a 2D sampler", name.data());
    }
    return uniform;
}

struct Counters {
    int DrawCalls = 0;
};

}  // namespace

Name::Name(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
}

Name::~Name() {
    // An empty or moved-from name holds 0 and makes no OpenGL call at all.
    if (!_id) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
        case Kind::Texture: glDeleteTextures(1, &_id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_id); break;
        case Kind::Program: glDeleteProgram(_id); break;
    }
}

// When a stage or the link fails, the exception leaves the constructor and `_name`, already built,
// deletes the program together with the shaders attached to it.
Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    AttachStage(_name, GL_VERTEX_SHADER, vertexSource);
    AttachStage(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        Fail("A shader does not link: {}", message.data());
    }
    // Only active uniforms are listed. One that the linker removed as unused is missing here, so
    // `Has` denies it and setting it does nothing.
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) _uniforms.push_back(DescribeUniform(_name, index));
}

void Program::Use() const {
    glUseProgram(_name);
}

void Program::Set(PropertyId id, Vec4 value) const {
    const Uniform* uniform = Find(id);
    if (!uniform) return;
    constexpr std::array kSetters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // The component count picks the setter: a `vec3` has 3, so entry 2, `glUniform3fv`, reads x, y
    // and z and leaves w alone.
    kSetters[uniform->Components - 1](uniform->Location, 1, &value.x);
}

void Program::Set(PropertyId id, const Mat4& value) const {
    // Both glm and OpenGL store matrices by columns, so nothing is transposed.
    if (const Uniform* uniform = Find(id)) glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, &value[0].x);
}

void Program::SetSampler(PropertyId id, int unit) const {
    if (const Uniform* uniform = Find(id)) glUniform1i(uniform->Location, unit);
}

const Program::Uniform* Program::Find(PropertyId id) const {
    const auto found = std::ranges::find(_uniforms, id, &Uniform::Id);
    return found == _uniforms.end() ? nullptr : &*found;
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> layout) {
    // The vertex array has to be bound first, as it records the index buffer and the attributes
    // that follow. Each attribute also remembers the vertex buffer bound at the time of its
    // pointer call, so that binding must precede the loop.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(location);
        // For bytes the same flag asks for normalising, so 255 reaches the shader as 1 and 51 as
        // 0.2. The offset travels as a pointer because the call's signature predates buffers.
        glVertexAttribPointer(location++, attribute.Components, attribute.IsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              attribute.IsBytes, vertexSize, reinterpret_cast<const void*>(attribute.Offset));
    }
}

void Geometry::Bind() const {
    glBindVertexArray(_array);
}

void Geometry::Draw(int firstIndex, int indexCount, int instances) const {
    Bind();
    // The start is given in bytes: a first index of 6 becomes 24, at four bytes an index.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)), instances);
    ++DrawCalls();
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    // The vertex array does not keep this binding, unlike that of the index buffer, so it is made
    // again before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Each upload replaces the whole store, so the sizes may differ from the last time. The buffer
    // keeps its name, and the recorded layout stays valid.
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

// Returned by reference, so that the same call serves to count, to read and to reset.
int& DrawCalls() {
    return Shared<Counters>().DrawCalls;
}

}  // namespace engine::gl
