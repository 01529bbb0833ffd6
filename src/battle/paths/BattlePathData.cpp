/*
 * Keeps the direction of one path in step with the path tables and records of its two towers and
 * with the line on screen. `UsePath` enters the path in the sender's table, then records it, then
 * sets the direction; `Remove` undoes these for one end. Changes of direction go through
 * `SetPathDir`, which redraws the line.
 */
#include "battle/paths/BattlePathData.h"

#include "battle/paths/LineServices.h"
#include "battle/towers/BuildAI.h"
#include "framework/util/IdGenerate.h"

using namespace engine;
using enum PathDirType;

namespace {

PathDirType OneWayFrom(bool isA) {
    return isA ? AtoB : BtoA;
}

void ReportStranger() {
    LogError("不可接受的错误");
}

}  // namespace

BattlePathData::BattlePathData(BuildAI& from, BuildAI& target)
    : ID(Pellory::IdGenerate::GenerateGameId()), A(from), B(target) {}

// The two towers get mirrored entries, such as `Aid` for the sender and `BeAid` for the receiver.
// Striking out needs the same `isAid` as noting down, since it selects the kind of entry.
void BattlePathData::Record(bool isAdd, BuildAI& sender, BuildAI& receiver, bool isAid) {
    sender.ChangeRecordPath(isAdd, isAid ? PathFunctionType::Aid : PathFunctionType::Attack, receiver);
    receiver.ChangeRecordPath(isAdd, isAid ? PathFunctionType::BeAid : PathFunctionType::BeAttack, sender);
}

void BattlePathData::UsePath(BuildAI& buildAI) {
    const bool isA = DetectionDot(buildAI, true);
    usePathOK = End(isA).AddPath(*this, End(!isA));
    // When the sender's table does not take the path, records, direction and line stay as they
    // were.
    if (!usePathOK) return;
    Record(true, End(isA), End(!isA), DetectionGroupType());
    // A path already in use is one the other end sends along, because `AddBattlePath` turns away a
    // sender who repeats himself. If A joins while B sends, the result is `Subtend`; on an idle
    // path it is `AtoB`.
    SetPathDir(PathIsUse() ? Subtend : OneWayFrom(isA));
}

void BattlePathData::Remove(bool useIsA) {
    // The table decides: if it had nothing to remove, the other end's direction and records must
    // not be touched.
    if (!End(useIsA).RemovePath(ID)) return;
    StopSending(useIsA);
    Record(false, End(useIsA), End(!useIsA), DetectionGroupType());
}

void BattlePathData::Remove(const BuildAI& buildAI) {
    if (const auto isA = IsEndA(buildAI)) Remove(*isA);
}

void BattlePathData::Remove(GroupType groupType) {
    // When the group owns both ends, the group cannot tell which one sends, so the table entry
    // does. Otherwise the end that belongs to the group is meant.
    const bool ownsBoth = DetectionGroupType(groupType);
    for (const bool isA : {true, false}) {
        if (ownsBoth ? End(isA).HaveUsePtah(ID) : End(isA).IsGroup(groupType)) return Remove(isA);
    }
    ReportStranger();
}

void BattlePathData::OnChangeGroupType(const BuildAI& buildAI) {
    if (const auto isA = IsEndA(buildAI)) StopSending(*isA);
}

void BattlePathData::StopSending(bool isA) {
    // Out of `Subtend` the other end goes on alone, so stopping A leaves `BtoA`. A path with one
    // sender falls idle.
    SetPathDir(PathDir == Subtend ? OneWayFrom(!isA) : N);
}

/// Of two lines that meet, the player's is drawn first, since that is the one a swipe can cut.
void BattlePathData::SetPathDir(PathDirType state) {
    PathDir = state;
    LineServices& lines = LineServices::Instance();
    // The old line goes first, so that a change of direction never leaves two sets under one ID;
    // for `N` this is all there is to do.
    lines.SliceAllLine(ID);
    if (state == N) return;
    const bool fromA = state == Subtend ? !B->IsGroup(GroupType::One) : state == AtoB;
    lines.ConnectLine(End(fromA), End(!fromA), ID);
}

bool BattlePathData::Joins(const BuildAI& first, const BuildAI& second) const {
    return (A->IsBuildAI(first) && B->IsBuildAI(second)) || (A->IsBuildAI(second) && B->IsBuildAI(first));
}

PathDirType BattlePathData::SeenFrom(const BuildAI& end) const {
    // `N` and `Subtend` look the same from both ends. Seen from B, a stored `AtoB` becomes `BtoA`,
    // which means that the other end sends.
    if (A->IsBuildAI(end) || PathDir == N || PathDir == Subtend) return PathDir;
    return PathDir == AtoB ? BtoA : AtoB;
}

bool BattlePathData::DetectionGroupType() const {
    return A->IsGroup(*B);
}

bool BattlePathData::DetectionGroupType(GroupType groupType) const {
    return A->IsGroup(groupType) && B->IsGroup(groupType);
}

bool BattlePathData::DetectionDot(const BuildAI& buildAI, bool toA) const {
    return End(toA).IsBuildAI(buildAI);
}

std::optional<std::array<Vec3, 2>> BattlePathData::GetPath(const BuildAI& first) const {
    for (const bool isA : {true, false}) {
        if (DetectionDot(first, isA)) return std::array{End(isA).Pos(), End(!isA).Pos()};
    }
    LogError("不可接受");
    return std::nullopt;
}

BuildAI& BattlePathData::End(bool isA) const {
    return isA ? *A : *B;
}

std::optional<bool> BattlePathData::IsEndA(const BuildAI& buildAI) const {
    if (A->IsBuildAI(buildAI) || B->IsBuildAI(buildAI)) return A->IsBuildAI(buildAI);
    ReportStranger();
    return std::nullopt;
}
