/*
 * Finds or creates the path between two towers and passes requests on to it. The player's links
 * and cuts come in through `BuildConnect` and `RemovePath(int)`, which ask the tutorial while
 * `sendToGuide` is set and give feedback. They then use the same path objects as the other calls,
 * which skip both. Paths stay in `allBattlePath` until `Recycle`, so an idle one is found and used
 * again.
 */
#include "battle/paths/BattlePathServices.h"

#include "audio/AudioServices.h"
#include "audio/SoundId.h"
#include "battle/camera/CameraController.h"
#include "battle/input/InputController.h"
#include "battle/ports/Tutorial.h"
#include "battle/towers/BuildServices.h"
#include "config/GameTest.h"
#include "engine/physics/Physics.h"
#include "framework/Port.h"
#include "framework/scene/TagAndLayerHelper.h"
#include "ui/UIServices.h"
#include "ui/text/LanguageHelper.h"

using namespace engine;
using namespace Pellory;

namespace {

// Returns false in every case, so that a caller can log its reason and refuse in one statement.
bool Refuse(std::string_view reason) {
    if (GameTest::Instance().LogBuildPath) Log(LogLevel::Info, reason);
    return false;
}

}  // namespace

BattlePathServices::BattlePathServices() {
    Tutorial& tutorial = Port<Tutorial>::Get();
    sendToGuide = tutorial.IsHaveGuide(GuideType::FirstGame) || tutorial.IsHaveGuide(GuideType::TwoGame);
    if (sendToGuide) tutorial.GuideOverAction().Add({this, &BattlePathServices::GuideOver});
}

void BattlePathServices::BuildConnect(BuildAI& from, BuildAI& target) {
    constexpr int kCannotLinkText = 100049;
    // A link that the tutorial holds back ends here without a path and without the toast.
    if (sendToGuide && Port<Tutorial>::Get().TwoGameIsReturn(from.BuildId(), target.BuildId())) return;
    // The tutorial hears of a link only after it was accepted, so a refused one cannot move a step
    // on.
    if (!AddBattlePath(from, target)) {
        UIServices::Instance().ShowToast(LanguageHelper::GetLanguage(kCannotLinkText));
    } else if (sendToGuide && CameraController::Instance().IsBattle()) {
        ReportLink(target);
    }
}

void BattlePathServices::RemovePath(int id) {
    // Asked before the sound and the vibration, so a cut that is not allowed gives no sign of
    // having happened.
    if (sendToGuide && !ReportCut(id)) return;
    AudioServices::Instance().Play2DSound(SoundId::kCut);
    // Stops only the end that sends for the player; a foe who sends along the same path carries
    // on.
    GetPathData(id).Remove(GroupType::One);
    InputController::Vibrate();
}

bool BattlePathServices::AddBattlePath(BuildAI& from, BuildAI& target) {
    if (from.IsBuildAI(target)) return Refuse("不可接受的\n相同建筑");
    // Tested before the look-up, so a tower without a free exit leaves no unused path behind in
    // the table.
    if (!from.CanAddPath()) return Refuse("建筑不能添加路径");

    BattlePathData* path = FindPath(from, target);
    if (!path) {
        const auto opened = std::make_shared<BattlePathData>(from, target);
        // Stored before `UsePath` runs, so that a look-up by ID during that call finds it. The
        // table also keeps `path` valid after `opened` goes out of scope.
        allBattlePath[opened->ID] = opened;
        path = opened.get();
    }
    // `SeenFrom` makes `AtoB` mean that `from` already sends, whichever end it is. Say tower 3
    // sends to tower 5 and 5 now asks for 3: that is `BtoA`. Between friends 3 is stopped first
    // and the path then runs from 5; between foes 3 keeps sending and `UsePath` makes it
    // `Subtend`.
    switch (path->SeenFrom(from)) {
        case PathDirType::Subtend: return false;
        case PathDirType::AtoB: return Refuse("相同路径");
        case PathDirType::BtoA:
            if (from.IsGroup(target)) path->Remove(target);
            break;
        case PathDirType::N: break;
    }
    path->UsePath(from);
    return true;
}

bool BattlePathServices::AddBattlePath(int fromID, int targetID) {
    BuildAI* from = BuildServices::Instance().GetBuildAI(fromID);
    BuildAI* target = BuildServices::Instance().GetBuildAI(targetID);
    return from && target && AddBattlePath(*from, *target);
}

void BattlePathServices::RemovePath(const BuildAI& from, const BuildAI& target) {
    if (const BattlePathData* path = FindPath(from, target)) RemovePath(path->ID, from);
}

void BattlePathServices::RemovePath(int id, const BuildAI& from) {
    GetPathData(id).Remove(from);
}

void BattlePathServices::OnChangeGroupType(const std::vector<int>& ids, const BuildAI& buildAI) {
    for (const int id : ids) GetPathData(id).OnChangeGroupType(buildAI);
}

void BattlePathServices::Recycle() {
    // The table is already empty while the paths take their lines down, and the temporary keeps
    // them alive until the loop is done.
    for (const auto& [id, path] : std::exchange(allBattlePath, {})) path->Recycle();
}

PathDirType BattlePathServices::GetBattlePathMeg(const BuildAI& A, const BuildAI& B) const {
    const BattlePathData* path = FindPath(A, B);
    return path ? path->SeenFrom(A) : PathDirType::N;
}

bool BattlePathServices::CanConnectBuild(const BuildAI& from, const BuildAI& target, float size) {
    // Without the inset the line would start and end inside the two towers themselves, which could
    // then count as obstacles. With towers 10 units apart and a size of 1, the stretch from 1 to 9
    // is tested.
    const Vec3 inset = Normalized(target.Pos() - from.Pos()) * size;
    return !Linecast(from.Pos() + inset, target.Pos() - inset, MaskOf(TagAndLayerHelper::BuildLayer));
}

BattlePathData* BattlePathServices::FindPath(const BuildAI& first, const BuildAI& second) const {
    // The order of the two towers does not matter here, which is what keeps `AddBattlePath` from
    // opening a second path for the same pair.
    for (const auto& [id, path] : allBattlePath) {
        if (path->Joins(first, second)) return path.get();
    }
    return nullptr;
}

void BattlePathServices::GuideOver(GuideType guideType) {
    // The end of any other guide is ignored, so reports go on until `TwoGame` is over.
    if (guideType != GuideType::TwoGame) return;
    sendToGuide = false;
    Port<Tutorial>::Get().GuideOverAction().Remove({this, &BattlePathServices::GuideOver});
}

/// A report carries the code of every step that waits for a link.
void BattlePathServices::ReportLink(BuildAI& target) {
    Tutorial& tutorial = Port<Tutorial>::Get();
    // Set before the steps run, so that they can already ask for the linked tower. `TwoGame` is
    // tried only when `FirstGame` did not take the report.
    tutorial.SetEndBuildAI(target);
    if (!tutorial.DoStepGuide(GuideType::FirstGame, {4, 11}))
        tutorial.DoStepGuide(GuideType::TwoGame, {2, 4, 7, 8, 12});
}

bool BattlePathServices::ReportCut(int id) {
    constexpr unsigned kFirstGameCut = 12, kTwoGameAsksForCut = 9, kTwoGameCut = 11;
    Tutorial& tutorial = Port<Tutorial>::Get();
    // This guide is merely told of the cut and cannot stop it, since the result is not looked at.
    tutorial.DoStepGuide(GuideType::FirstGame, {kFirstGameCut});
    if (!tutorial.IsInGuide(GuideType::TwoGame, Tutorial::kAnyStep)) return true;
    // During `TwoGame` a cut passes only at step 9 and only on a path that the tutorial accepts;
    // at step 8, for example, it is refused.
    if (!tutorial.IsInGuide(GuideType::TwoGame, kTwoGameAsksForCut) || !tutorial.CanRemovePath(id)) return false;
    tutorial.DoStepGuide(GuideType::TwoGame, {kTwoGameCut});
    return true;
}
