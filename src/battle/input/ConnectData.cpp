/*
 * Builds a parent that is placed and turned along the line, and a child that holds the sprite.
 * `Park` moves the pair away without destroying it, so `SetData` can use it again.
 */
#include "battle/input/ConnectData.h"

#include "battle/input/IndicatorServices.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/scene/Define.h"
#include "framework/util/IdGenerate.h"

using namespace engine;
using namespace Pellory;

ConnectData::ConnectData()
    : Idenitfy(IdGenerate::GenerateId()), _parent(GameObject::Create("ConnectGo", &Define::Line())) {
    GameObject& flat = GameObject::Create("ConnectRenderer", _parent.Get());
    // Lays the sprite flat, so that its height runs along the parent's forward direction.
    flat.SetLocalEulerAngles({90, 0, 0});
    _sr = flat.AddComponent<SpriteRenderer>();
    _sr->Color = IndicatorServices::PlayerUseingColor;
}

void ConnectData::SetData(Vec3 start, Vec3 end, const std::string& spriteName) {
    constexpr float kLift = 0.01f;
    if (!spriteName.empty()) _sr->SetSprite(IndicatorServices::GetSprite(spriteName));
    const float length = glm::distance(start, end);
    _parent->SetPosition(start + kUp * kLift);
    _parent->SetForward(end - start);
    // The height is the distance: from (0, 0, 0) to (3, 0, 4) it is 5.
    _sr->SlicedSize = Vec2(1, length);
    LogInfo("{}", length);
}

void ConnectData::Park() {
    _parent->SetPosition(IndicatorServices::kParking);
}
