#pragma once

#include <array>
#include <optional>

#include "config/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BuildAI;

/// The one path between two towers. Either end may send along it; two foes may do so at once.
/// Asking it about a tower that is neither of its ends logs an error and changes nothing.
class BattlePathData : public engine::Tracked {
public:
    BattlePathData(BuildAI& from, BuildAI& target);

    /// Notes on both towers, or strikes out, that `sender` aids or attacks `receiver`.
    static void Record(bool isAdd, BuildAI& sender, BuildAI& receiver, bool isAid);

    /// Lets that end send.
    void UsePath(BuildAI& buildAI);
    /// Stops one end: A or B, the given tower, or the one that sends for that group.
    void Remove(bool useIsA);
    void Remove(const BuildAI& buildAI);
    void Remove(GroupType groupType);
    /// That end was taken and sends no more. It puts its own table and records right itself.
    void OnChangeGroupType(const BuildAI& buildAI);
    /// Sets the direction and draws the lines for it.
    void SetPathDir(PathDirType state);
    void Recycle() { SetPathDir(PathDirType::N); }

    bool PathIsUse() const { return PathDir != PathDirType::N; }
    bool Joins(const BuildAI& first, const BuildAI& second) const;
    /// The direction as if `end` were A.
    PathDirType SeenFrom(const BuildAI& end) const;
    /// Whether both ends are of one group, or of the given one.
    bool DetectionGroupType() const;
    bool DetectionGroupType(GroupType groupType) const;
    /// Whether the tower is end A, or else end B.
    bool DetectionDot(const BuildAI& buildAI, bool toA) const;
    /// The positions of the ends, the given one first.
    std::optional<std::array<engine::Vec3, 2>> GetPath(const BuildAI& first) const;

    const int ID;
    const engine::Ref<BuildAI> A;  ///< The tower that asked first.
    const engine::Ref<BuildAI> B;
    PathDirType PathDir = PathDirType::N;
    bool usePathOK = false;  ///< Whether the last `UsePath` took effect.

private:
    BuildAI& End(bool isA) const;
    /// Which end a tower is; nothing, with an error, when it is neither.
    std::optional<bool> IsEndA(const BuildAI& buildAI) const;
    void StopSending(bool isA);
};
