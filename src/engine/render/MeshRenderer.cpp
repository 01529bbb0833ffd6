/*
 * Draws a mesh in one of two ways: through the crowds, or as a renderer of its own. Enabling picks
 * the way and disabling undoes it, so changing what the choice rests on means disabling and
 * enabling again.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Archive.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/Crowds.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Read(const Json& values, Archive& archive) {
    Renderer::Read(values, archive);
    if (values.contains("Mesh")) Mesh = archive.Load<engine::Mesh>(values["Mesh"].get<std::string>());
}

void MeshRenderer::Submit(DrawList& list, const View&) const {
    if (!Mesh) return;
    const auto& materials = SharedMaterials();
    // Parts are paired with materials by position, and what is left over on either side is
    // ignored: 3 parts with 2 materials draw 2.
    const std::size_t parts = std::min(Mesh->Parts().size(), materials.size());
    const Mat4& toWorld = Owner().LocalToWorld();
    for (std::size_t part = 0; part < parts; ++part) {
        list.Add(*Mesh, part, *materials[part], toWorld, Properties, CastsShadows);
    }
}

void MeshRenderer::OnEnable() {
    const auto& materials = SharedMaterials();
    if (_isCrowded && Mesh && !materials.empty() && !materials.front()->GetShader().IsTransparent()) {
        Shared<Crowds>().Join(*this);
    } else {
        Renderer::OnEnable();
    }
}

void MeshRenderer::OnDisable() {
    // Asks where the renderer is, not what was wished for, as its mesh or materials may have
    // changed since it was enabled.
    if (_isInCrowd) {
        Shared<Crowds>().Leave(*this);
    } else {
        Renderer::OnDisable();
    }
}

void MeshRenderer::SetCrowded(bool crowded) {
    if (crowded == _isCrowded) return;
    if (IsRunning()) OnDisable();
    _isCrowded = crowded;
    if (IsRunning()) OnEnable();
}

void MeshRenderer::Regroup() {
    // One that is drawn on its own stays so, even if it would now qualify for a crowd.
    if (!_isInCrowd) return;
    OnDisable();
    OnEnable();
}

}  // namespace engine
