/*
 * Holds materials that may be shared with other renderers and copies one the first time a renderer
 * wants its own. A set bit in `_ownedMaterials` marks the slot of the same position as already
 * copied.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Archive.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/scene/RunningSet.h"

namespace engine {

BOOST_DESCRIBE_ENUM(SortingLayer, Line, Default, Effect)

namespace {

std::shared_ptr<Material> ReadMaterial(const Json& value, Archive& archive) {
    return value.is_string() ? archive.Load<Material>(value.get<std::string>()) : Material::FromJson(value, archive);
}

}  // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other),
      SortingLayer(other.SortingLayer),
      SortingOrder(other.SortingOrder),
      CastsShadows(other.CastsShadows),
      Properties(other.Properties),
      _materials(other._materials) {
    // The pointers were just copied, so materials owned by `other` are duplicated, or a change to
    // one renderer would show in both. A mask of 5 means slots 0 and 2.
    for (std::size_t index = 0; index < _materials.size(); ++index) {
        if (other._ownedMaterials >> index & 1) OwnMaterial(index);
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials.assign(std::make_move_iterator(materials.begin()), std::make_move_iterator(materials.end()));
    _ownedMaterials = 0;
}

Material& Renderer::OwnMaterial(int index) {
    std::shared_ptr<Material>& material = _materials.at(index);
    // Copied on the first call alone; later calls return the same material with its changes. The
    // slot must hold a material, and `at` throws for an index out of range.
    if (!(_ownedMaterials >> index & 1)) material = std::make_shared<Material>(*material);
    _ownedMaterials |= 1u << index;
    return *material;
}

void Renderer::Read(const Json& values, Archive& archive) {
    if (values.contains("Material")) SetSharedMaterial(ReadMaterial(values["Material"], archive));
    if (values.contains("Materials")) {
        // Clears the ownership bits too, so the materials appended next count as shared. When both
        // keys are given, this list replaces the single material.
        SetSharedMaterials({});
        for (const Json& material : values["Materials"]) _materials.push_back(ReadMaterial(material, archive));
    }
    ReadMember(values, "SortingLayer", SortingLayer);
    ReadMember(values, "SortingOrder", SortingOrder);
    ReadMember(values, "CastsShadows", CastsShadows);
}

void Renderer::OnEnable() {
    Shared<RunningSet<Renderer>>().Add(*this);
}

void Renderer::OnDisable() {
    Shared<RunningSet<Renderer>>().Remove(*this);
}

}  // namespace engine
