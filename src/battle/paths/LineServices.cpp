/*
 * Moves lines between the list in use and the parked list, and builds a new one just when none is
 * parked. `ConnectLine` draws one or two lines by the direction of the path, and both carry the
 * path's id. A swipe goes the other way, from the hit object to its line and on to the path to
 * remove. Ice and speed find their lines by the sending tower.
 */
#include "battle/paths/LineServices.h"

#include "battle/paths/BattlePathServices.h"
#include "battle/towers/BuildAI.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

/// The player's half of a contested path can still be cut along the whole of it.
void LineServices::ConnectLine(BuildAI& source, BuildAI& target, int id) {
    const PathDirType direction = BattlePathServices::Instance().GetBattlePathMeg(source, target);
    if (direction == PathDirType::N) return;

    ConnectLineData& line = Draw(source, target.Pos(), id, source.IsGroup(GroupType::One));
    if (direction != PathDirType::Subtend) return;
    const Vec3 middle = (source.Pos() + target.Pos()) / 2.0f;
    // `Draw` has already set the collider and `EndPos` for the full length, and this shortens just
    // the picture. With ends at 0 and 10 the picture stops at 5 and the box at 10.
    line.SetLineRenderSize(source.Pos(), middle, true);
    Draw(target, middle, id, false);
}

ConnectLineData& LineServices::Draw(BuildAI& source, Vec3 endPos, int id, bool canBeCut) {
    if (_lines.empty()) _lines.emplace_back();
    // Splicing moves the list node and not the line, so references to the line stay valid.
    curUseLine.splice(curUseLine.end(), _lines, _lines.begin());
    ConnectLineData& line = curUseLine.back();
    line.SetData(source, endPos, id, canBeCut);
    line.LineRenderer->SortingOrder = GetOrderLayer();
    return line;
}

void LineServices::SliceLine(int id) {
    // The match is by address, so the second line of a contested path stays. With no such line
    // `first` is null and nothing is parked.
    Park([first = GetUsingConnectLine(id)](const ConnectLineData& line) { return &line == first; });
}

void LineServices::SliceAllLine(int id) {
    Park([id](const ConnectLineData& line) { return line.ConnectId == id; });
}

void LineServices::RecycleAllLine() {
    Park([](const ConnectLineData&) { return true; });
}

void LineServices::Park(const Filter& matches) {
    for (auto next = curUseLine.begin(); next != curUseLine.end();) {
        // Step on before the splice, since afterwards this iterator belongs to the parked list.
        const auto line = next++;
        if (!matches(*line)) continue;
        line->Slice();
        _lines.splice(_lines.end(), curUseLine, line);
    }
}

void LineServices::SliceLineFormHash(int hashCode, Vec3 point) {
    // A squared distance, so about 1.3 units round each end.
    constexpr float kSqrEndMargin = 1.7f;
    const ConnectLineData* line = GetLineFormHashCode(hashCode);
    if (!line) return;
    if (SqrLength(point - line->SourceAi->Pos()) > kSqrEndMargin && SqrLength(point - line->EndPos) > kSqrEndMargin) {
        BattlePathServices::Instance().RemovePath(line->ConnectId);
    }
}

void LineServices::UseIce(const BuildAI& buildAI, bool use) {
    for (ConnectLineData& line : curUseLine) {
        if (line.SourceAi == &buildAI) line.UseIce(use);
    }
}

void LineServices::ChangeSpeed(const BuildAI& buildAI, float addRate) {
    for (ConnectLineData& line : curUseLine) {
        if (line.SourceAi == &buildAI) line.ChangeSpeed(addRate);
    }
}

ConnectLineData* LineServices::GetLineFormHashCode(int hashCode) {
    return Find([hashCode](const ConnectLineData& line) { return line.GObj->InstanceId() == hashCode; });
}

ConnectLineData* LineServices::GetUsingConnectLine(int id) {
    return Find([id](const ConnectLineData& line) { return line.ConnectId == id; });
}

ConnectLineData* LineServices::Find(const Filter& matches) {
    const auto found = std::ranges::find_if(curUseLine, matches);
    return found == curUseLine.end() ? nullptr : &*found;
}
