#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct View;

/// Transparent things are drawn layer by layer, and within a layer by their sorting order.
enum class SortingLayer { Line, Default, Effect };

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

    engine::SortingLayer SortingLayer = engine::SortingLayer::Default;
    int SortingOrder = 0;
    bool CastsShadows = true;
    /// Written in place: `renderer.Properties.SetColor("_Color", color)`.
    PropertyBlock Properties;
    std::size_t RunningIndex = 0;

private:
    Materials _materials;
    unsigned _ownedMaterials = 0;  ///< A bit for each.
};

}  // namespace engine
