/*
 * Turns the text of a shader file into GLSL shared by both stages and both passes, and compiles a
 * pass when it is first asked for. The constructor goes through the source line by line, and
 * DeclareInstanced swaps each `instanced` line for a vertex input while it records the property's
 * id and default. Compiled then only puts defines in front of the finished text.
 */
#include "engine/render/Shader.h"

#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

/// The numbers of "= 1;" or "= vec4(1, 0, 0, 1);". As in GLSL, a single number stands for all components.
Vec4 ReadDefault(std::string_view declaration) {
    // Starts after the last "=" or "(", so "= 1" and "= vec4(1" both begin at the 1. Components
    // not given keep the first number: "vec2(1, 2)" gives (1, 2, 1, 1).
    const std::size_t start = declaration.find_last_of("=(");
    if (start == std::string_view::npos) return Vec4(0);
    std::istringstream numbers{std::string(declaration.substr(start + 1))};
    float number = 0;
    numbers >> number;
    Vec4 value(number);
    char comma = 0;
    for (int axis = 1; axis < 4 && numbers >> comma >> number; ++axis) value[axis] = number;
    return value;
}

}  // namespace

Shader::Shader(std::string_view source) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines, line);) {
        if (line == "#pragma transparent") _isTransparent = true;
        _source += line.starts_with("instanced ") ? DeclareInstanced(line) : line;
        _source += '\n';
    }
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Shared<Assets>().Open("shaders").Load<Shader>(fmt::format("{}.shader", name));
}

/// Turns "instanced vec4 _Color = vec4(1);" into an input of the vertex stage.
std::string Shader::DeclareInstanced(const std::string& line) {
    const std::string declaration = line.substr(0, line.find(';'));
    std::string word, type, name;
    std::istringstream(declaration) >> word >> type >> name;
    if (_instanced.size() == kMaxInstanced) Fail("{} is one instanced property too many", name);
    // The first property gets 5 + 3 + 0 = 8 and the eighth gets 15, the last of the 16 locations
    // that OpenGL ES 3.0 guarantees.
    const std::size_t location = kFirstInstanceLocation + kMatrixRows + _instanced.size();
    _instanced.push_back({PropertyId(name), ReadDefault(declaration)});
    return fmt::format("#ifdef VERTEX\nlayout(location = {}) in {} {};\n#endif", location, type, name);
}

const gl::Program& Shader::Compiled(ShaderPass pass) const {
    std::optional<gl::Program>& program = _programs[static_cast<int>(pass)];
    if (!program) {
        std::string body = _source;
        if (pass == ShaderPass::Shadow) body.insert(0, "#define SHADOW_PASS\n");
        if (Shared<Quality>().BlursShadows) body.insert(0, "#define BLURRED_SHADOWS\n");
        program.emplace("#define VERTEX\n" + body, "#define FRAGMENT\n" + body);
    }
    return *program;
}

}  // namespace engine
