#pragma once

#include <string>

#include "config/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}
class RoleAI;

/// Colours a soldier's part that an animator poses, and passes the animator's events on to the wearer. Only the clothes
/// do the latter, so that he hears each event once.
class NoGpuColor : public engine::Component {
public:
    void SetDate(SkinType skinType, RoleAI& roleAI);
    /// The side's colours are on the second material; a part with only one has none.
    void SetColor(GroupType groupType);
    void OnAttackOver();
    void OnDieOver();

    void Awake() override;

    engine::Ref<engine::Renderer> MyRenderer;
    SkinType nowSkinType = SkinType::N;
    engine::Ref<RoleAI> nowRoleAI;

private:
    void OnAnimationEvent(const std::string& name);
};
