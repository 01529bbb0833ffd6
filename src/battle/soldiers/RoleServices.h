#pragma once

#include <deque>
#include <map>
#include <string>

#include "battle/paths/BattlePathMeg.h"
#include "battle/soldiers/RoleSkinEntity.h"
#include "framework/Singleton.h"

class RoleAI;

/// Makes, pauses and parks the soldiers. A soldier is never destroyed: he waits, undressed, for his next march.
class RoleServices : public Singleton<RoleServices> {
public:
    /// Sends a soldier of strength `hp` along a path.
    RoleAI& ShowRole(const BattlePathMeg& battlePathMeg, const RoleSkin& roleSkin, RoleType roleType, double hp);
    /// Parks one soldier, or all who are on the field.
    void Recycle(RoleAI& roleAI);
    void Recycle();
    void Pause(bool isPause);
    /// Has every soldier follow the player's shadow switch.
    void ChangeAllRoleShadow();

    /// The soldier whose collider has that instance id, or null.
    RoleAI* GetRoleData(int id) const;
    /// The soldiers who walk, fight or fall.
    int CountOnField() const { return static_cast<int>(AllRole.size() - rolePool.size()); }
    /// The troop's name in the player's language.
    static std::string GetSoldierTypeName(RoleType type);

    std::map<int, engine::Ref<RoleAI>> AllRole;  ///< By the instance id of the collider, so the oldest first.

private:
    RoleAI& Recruit();
    RoleAI& Recall();

    std::deque<engine::Ref<RoleAI>> rolePool;
};
