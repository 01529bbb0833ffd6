#pragma once

#include <memory>
#include <vector>

#include "battle/paths/BattlePathData.h"
#include "engine/core/OrderedMap.h"
#include "framework/Singleton.h"

/// Owns the paths of the running battle. The player and the computer sides open and cut them by the same rules.
/// A path that nobody sends along stays, for the next request between its two towers.
class BattlePathServices : public Singleton<BattlePathServices> {
public:
    BattlePathServices();

    /// The player's link. A refusal shows a toast, and a tutorial may swallow it.
    void BuildConnect(BuildAI& from, BuildAI& target);
    /// The player's cut, which a tutorial may swallow too.
    void RemovePath(int id);

    /// Lets `from` send to `target`, unless it has no free exit or does so already. A path between friends only ever
    /// runs one way, so it is turned round.
    bool AddBattlePath(BuildAI& from, BuildAI& target);
    bool AddBattlePath(int fromID, int targetID);
    /// Stops `from` sending to `target`, or along the path of that id.
    void RemovePath(const BuildAI& from, const BuildAI& target);
    void RemovePath(int id, const BuildAI& from);
    void OnChangeGroupType(const std::vector<int>& ids, const BuildAI& buildAI);
    void Recycle();

    /// The direction between two towers, seen from the first.
    PathDirType GetBattlePathMeg(const BuildAI& A, const BuildAI& B) const;
    /// Throws when there is no such path.
    BattlePathData& GetPathData(int id) const { return *allBattlePath.at(id); }
    /// Whether no tower stands between the two, leaving out `size` units at either end.
    static bool CanConnectBuild(const BuildAI& from, const BuildAI& target, float size);

    /// The tutorial hears of links and cuts until the second one is over.
    void GuideOver(GuideType guideType);

private:
    BattlePathData* FindPath(const BuildAI& first, const BuildAI& second) const;
    static void ReportLink(BuildAI& target);
    /// False when the tutorial does not allow the cut.
    static bool ReportCut(int id);

    engine::OrderedMap<int, std::shared_ptr<BattlePathData>> allBattlePath;
    bool sendToGuide = false;
};
