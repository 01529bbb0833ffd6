/*
 * Collects the mesh renderers of a tower piece on waking and applies colour, ice and darkening to
 * them. The setters work on that list, so they have an effect only after Awake.
 */
#include "battle/towers/Floor.h"

#include "battle/towers/SurfaceLooks.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void Floor::Read(const Json& values, Archive& /*archive*/) {
    ReadMember(values, "ColorChangePart", _partNames);
}

void Floor::Awake() {
    for (MeshRenderer* part : Owner().ComponentsInChildren<MeshRenderer>()) {
        if (_partNames.empty() || std::ranges::count(_partNames, part->Owner().Name))
            ColorChangePart.emplace_back(part);
    }
}

void Floor::SetColor(Color light, Color dark) {
    for (const auto& part : ColorChangePart) {
        part->Properties.SetColor("_Color", light);
        part->Properties.SetColor("_DarkColor", dark);
    }
}

void Floor::ShowIceEffect(bool isOpen) {
    // The ice goes on the first part alone, and `at` throws if the piece has none.
    SurfaceLooks::ShowIce(ColorChangePart.at(0)->OwnMaterial(), isOpen);
}

void Floor::SetIce(float value) {
    ColorChangePart.at(0)->Properties.SetFloat(SurfaceLooks::kIceThickness, value);
}

void Floor::SetGlobal_Color(bool normal) {
    for (const auto& part : ColorChangePart) {
        // A renderer can have several material slots, and each one is switched through the part's
        // own material.
        for (int index = 0; index < std::ssize(part->SharedMaterials()); ++index) {
            SurfaceLooks::Darken(part->OwnMaterial(index), !normal);
        }
    }
}
