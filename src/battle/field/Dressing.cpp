/*
 * Publishes the palette it has read as global shader colours when enabled, and after each frame's
 * updates arranges the root's children by its height. Children that are missing are skipped, and
 * the edges stay put while there is no current level.
 */
#include "battle/field/Dressing.h"

#include "battle/levels/LevelServices.h"
#include "engine/core/Json.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

// The edges sit half the floor's size from the centre. A floor of 10 by 6 puts "Right" at (5, 0,
// 0) and "Far" at (0, 0, 3).
void FrameFloor(GameObject& field, Vec2 floorSize) {
    constexpr std::pair<const char*, Vec3> kEdges[] = {
        {"Far", {0, 0, 1}}, {"Near", {0, 0, -1}}, {"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}};
    const Vec3 reach = Vec3(floorSize.x, 0, floorSize.y) / 2.0f;
    for (const auto& [name, outward] : kEdges) {
        if (GameObject* edge = field.FindChild(name)) edge->SetLocalPosition(outward * reach);
    }
}

}  // namespace

void Dressing::Read(const Json& values, Archive& /*archive*/) {
    ReadJson(values, _colors);
}

void Dressing::OnEnable() {
    auto& globals = ShaderGlobals();
    // These values are global, so the component enabled last decides them for every shader that
    // reads these names.
    globals.SetColor("_Turf", _colors.Turf);
    globals.SetColor("_Cliff", _colors.Cliff);
    globals.SetColor("_Beach", _colors.Beach);
    globals.SetColor("_Foam", _colors.Foam);
    globals.SetColor("_Shallows", _colors.Shallows);
    globals.SetColor("_Water", _colors.Water);
    globals.SetColor("_Crest", _colors.Crest);
}

void Dressing::LateUpdate() {
    // Read anew each frame, so moving a parent of this object is enough to switch the view.
    const bool isRaised = Owner().Position().y > 0;
    if (GameObject* home = Owner().FindChild("Home")) home->SetActive(isRaised);

    GameObject* field = Owner().FindChild("Field");
    if (!field) return;
    field->SetActive(!isRaised);
    if (const auto& layout = LevelServices::Instance().CurLevelConfig)
        FrameFloor(*field, layout->MyMapPlaneData.MapSize);
}
