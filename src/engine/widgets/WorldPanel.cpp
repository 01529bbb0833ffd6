/*
 * Draws a tree of widgets at a scene object by turning the object's position into a canvas origin
 * and scale. Enabling puts the panel in the WidgetSystem's list and disabling takes it out. The
 * widgets are built from Address on the first call of Content, so Address must be read by then,
 * and a later change of it does not rebuild them.
 */
#include "engine/widgets/WorldPanel.h"

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/View.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Packages.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/drawing/Canvas.h"

namespace engine {

Container& WorldPanel::Content() {
    if (!_content) {
        _content = Shared<Packages>().Create(Address);
        _content->SetPivot(_content->Pivot(), true);
        _content->SetPosition({});
    }
    return *_content;
}

void WorldPanel::Read(const Json& values, Archive&) {
    ReadMember(values, "Address", Address);
    ReadMember(values, "UnitSize", UnitSize);
    ReadMember(values, "Leans", Leans);
}

void WorldPanel::OnEnable() {
    Shared<WidgetSystem>().Panels.Add(*this);
}

void WorldPanel::OnDisable() {
    Shared<WidgetSystem>().Panels.Remove(*this);
}

// Looks at _content itself, as Content() would build the widgets only to destroy them.
void WorldPanel::OnDestroy() {
    if (_content) _content->Destroy();
}

/// The scale moves in small steps, so that panels share their glyphs and each is drawn pixel for pixel.
void WorldPanel::Paint(Canvas& canvas, const View& view) {
    constexpr float kStepsPerDoubling = 12;
    constexpr float kLargestScale = 4;
    Vec3 at = Owner().Position();
    if (!Leans) at.z -= view.Lean * at.y;
    const Vec4 centre = view.WorldToClip * Vec4(at, 1);
    if (centre.w <= 0) return;
    const Vec2 half = canvas.Size() * 0.5f;
    const float unit = UnitSize * glm::length(Vec3(Owner().LocalToWorld()[0]));
    const float scale = (view.WorldToClip * Vec4(view.Right * unit, 0)).x / centre.w * half.x;
    if (scale <= 0 || scale > kLargestScale) return;
    // Twelve steps to a doubling make each about 6 percent: a scale of 0.3 is nearest to step -21
    // and becomes 0.297.
    canvas.Reset(half + Vec2(centre.x, -centre.y) / centre.w * half,
                 std::exp2(std::round(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling));
    Content().Paint(canvas);
}

}  // namespace engine
