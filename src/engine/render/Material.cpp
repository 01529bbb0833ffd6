/*
 * Builds materials from JSON and boils their values down to a digest by which draws are batched.
 * Setting a texture marks the digest as stale, and the next call of Digested() works it out again.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <bit>

#include "engine/assets/Archive.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Chained calls depend on their order. The shift brings high bits down, as a multiplication
// carries only upwards.
std::uint64_t Scramble(std::uint64_t key, std::uint64_t value) {
    key = (key ^ value) * 0x9E3779B97F4A7C15;
    return key ^ (key >> 29);
}

// Axes that are not given stay 0: true becomes (1, 0, 0, 0) and [2, 3] becomes (2, 3, 0, 0).
Vec4 ReadNumbers(const Json& value) {
    if (value.is_boolean()) return {value.get<bool>(), 0, 0, 0};
    if (!value.is_array()) return {FromJson<float>(value), 0, 0, 0};
    if (value.size() > 4) Fail("a property has at most four numbers");
    Vec4 numbers(0);
    for (std::size_t axis = 0; axis < value.size(); ++axis) numbers[axis] = FromJson<float>(value[axis]);
    return numbers;
}

}  // namespace

std::shared_ptr<Material> Material::FromJson(const Json& description, Archive& archive) {
    auto material = std::make_shared<Material>(Shader::Find(description.value("Shader", "lit")));
    for (const auto& [name, value] : description.items()) {
        if (name == "Shader") continue;
        // A string is a colour when it starts with '#' and otherwise the name of a texture in the
        // archive; everything else is read as numbers.
        if (!value.is_string()) {
            material->SetVector(PropertyId(name), ReadNumbers(value));
        } else if (const auto text = value.get<std::string>(); text.starts_with('#')) {
            material->SetColor(PropertyId(name), Color::Parse(text));
        } else {
            material->SetTexture(PropertyId(name), archive.Load<Texture>(text));
        }
    }
    Shared<Graphics>().Prepare(material);
    return material;
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    // The old slot goes first, so that an id has one texture at most. A null texture just clears
    // the slot.
    std::erase_if(_textures, [id](const auto& slot) { return slot.first == id; });
    if (texture) _textures.emplace_back(id, std::move(texture));
    _hasChanged = true;
}

const Texture* Material::FindTexture(PropertyId id) const {
    const auto found = std::ranges::find_if(_textures, [id](const auto& slot) { return slot.first == id; });
    return found == _textures.end() ? nullptr : found->second.get();
}

Vec2 Material::GetTextureScale(PropertyId texture) const {
    const Vec4* scale = Find(texture + "_Scale");
    return scale ? Vec2(*scale) : Vec2(1);
}

/// The key is a sum, so that the order in which values were set does not matter.
void Material::Redigest() const {
    // Instanced values travel in the digest beside the key, with the shader's default where the
    // material sets none.
    const auto& instanced = _shader->Instanced();
    std::ranges::transform(instanced, _digest.Instanced.begin(), [this](const Shader::InstancedProperty& property) {
        const Vec4* own = Find(property.Id);
        return own ? *own : property.Default;
    });

    _digest.BatchKey = Scramble(0, _shader->InstanceId());
    for (const Entry& entry : Entries()) {
        // Left out of the key, or materials that differ only in these could not share a draw call.
        if (std::ranges::count(instanced, entry.Id, &Shader::InstancedProperty::Id)) continue;
        // Each value is scrambled together with its id before it is added, so that A = 1, B = 2
        // and A = 2, B = 1 get different keys.
        std::uint64_t key = Scramble(0, entry.Id.Hash());
        for (int axis = 0; axis < 4; ++axis) key = Scramble(key, std::bit_cast<std::uint32_t>(entry.Value[axis]));
        _digest.BatchKey += key;
    }
    for (const auto& [id, texture] : _textures) {
        _digest.BatchKey += Scramble(Scramble(0, id.Hash()), texture->InstanceId());
    }
    _hasChanged = false;
}

}  // namespace engine
