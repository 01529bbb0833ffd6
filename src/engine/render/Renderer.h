#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
class Mesh;
struct View;

/// Transparent things are drawn layer by layer, and within a layer by their sorting order.
enum class SortingLayer : std::uint8_t { Line, Default, Effect };

/// A component that puts something on the screen.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    /// Most renderers have one or two materials, and the draw list reads them every frame, so they live inside it.
    using Materials = boost::container::small_vector<std::shared_ptr<Material>, 2>;

    /// The materials as they are now, one for each part of the mesh. Changing one changes it for all who share it.
    const Materials& SharedMaterials() const { return _materials; }
    Material& SharedMaterial(int index = 0) const { return *_materials.at(index); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }
    /// This renderer's own copy of a material, made on first use. Copies that stay alike still share a draw call.
    Material& OwnMaterial(int index = 0);

    /// Takes "Material" or "Materials" (file names or descriptions), "SortingLayer", "SortingOrder", "CastsShadows".
    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what this renderer shows now.
    virtual void Submit(DrawList& list, const View& view) const = 0;

    // The draw list reads every renderer in every frame, so what it reads comes first, where it shares the cache lines
    // of the component's own fields, and what it rarely reads comes after the shader values.

    /// Fits in the room that the component leaves at its end.
    bool CastsShadows = true;
    engine::SortingLayer SortingLayer = engine::SortingLayer::Default;

protected:
    /// What a mesh renderer draws. It lies here and not in the derived class, which would put it behind all of this.
    std::shared_ptr<engine::Mesh> Mesh;

public:
    /// Values shared with other renderers, such as the pose of a body whose parts are drawn apart: they come before
    /// this renderer's own. It must outlive the link, which a copy does not take.
    const SharedPropertyBlock* SharedProperties = nullptr;

private:
    Materials _materials;

public:
    /// Written in place: `renderer.Properties.SetColor("_Color", color)`.
    PropertyBlock Properties;
    int SortingOrder = 0;
    std::size_t RunningIndex = 0;

private:
    unsigned _ownedMaterials = 0;  ///< A bit for each.
};

}  // namespace engine
