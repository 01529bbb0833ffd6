/*
 * Places, colours and animates one line, and parks it between uses. The object stands at the
 * sending tower, the renderer gets the two end points, and the box on the child is what a swipe
 * can hit. `Slice` gives the starting and resting state, and `SetData` builds on it. Ice and speed
 * are stored apart and meet in `ShowFlow`.
 */
#include "battle/paths/ConnectLineData.h"

#include "battle/state/BattleServices.h"
#include "battle/state/Pooled.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/SurfaceLooks.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "framework/scene/Define.h"

using namespace engine;
using namespace Pellory;

namespace {

Vec3 AtLineHeight(Vec3 point) {
    return {point.x, ConnectLineData::kHeight, point.z};
}

}  // namespace

ConnectLineData::ConnectLineData() : GObj(MakeUnpooled("Bule", AssetsBundles::Lines)) {
    GObj->SetParent(&Define::Line());
    LineRenderer = GObj->Child(0).GetComponent<engine::LineRenderer>();
    LineRenderer->SortingLayer = SortingLayer::Line;
    BoxCollider = GObj->Child(0).GetComponent<engine::BoxCollider>();
    Slice();
}

/// The collider is on a child whose y axis runs along the line.
void ConnectLineData::SetData(BuildAI& buildAi, Vec3 endPos, int id, bool conllider) {
    constexpr float kSwipeWidth = 0.7f;
    SetData(buildAi, endPos);
    ConnectId = id;
    // Without a collider the box keeps the zero size from `Slice`, so a line must be parked before
    // it is drawn again.
    if (!conllider) return;
    const Vec3 span = AtLineHeight(endPos) - AtLineHeight(buildAi.Pos());
    const float length = glm::length(span);
    GObj->SetForward(span);
    // The box is placed by its centre, so half the length makes it run from the tower to the end:
    // for 8 units, centre 4 and size 8 cover 0 to 8.
    BoxCollider->Center = {0, length / 2, 0};
    BoxCollider->Size = {kSwipeWidth, length, 1};
}

/// A line shows the haste, slowness or ice of its tower from the start.
void ConnectLineData::SetData(BuildAI& buildAi, Vec3 endPos) {
    SourceAi = buildAi;
    EndPos = endPos;
    GObj->SetPosition(AtLineHeight(buildAi.Pos()));
    SetLineRenderSize(buildAi.Pos(), endPos, true);
    const Color color = BattleServices::Instance().GetGroupColor(buildAi.MyGroupType(), BattleServices::Light);
    LineRenderer->OwnMaterial().SetColor("_Color", color);
    // `GetTimeRate` is a change in the time per soldier, so its sign is turned: slowed by 0.3
    // gives a rate of 0.7 and a flow of 50 * 0.7 = 35.
    ChangeSpeed(-buildAi.PropEffect.GetTimeRate());
    UseIce(buildAi.LooksIced());
}

/// The texture repeats once for each unit of length.
void ConnectLineData::SetLineRenderSize(Vec3 start, Vec3 end, bool rescale) {
    start = AtLineHeight(start);
    end = AtLineHeight(end);
    LineRenderer->Positions = {start, end};
    if (rescale) LineRenderer->OwnMaterial().SetTextureScale("_MainTex", {glm::distance(start, end), 1});
}

void ConnectLineData::Slice() {
    constexpr Vec3 kParking{-2000, 0, 0};
    LineRenderer->Positions.clear();
    GObj->SetPosition(kParking);
    BoxCollider->Size = Vec3(0);
    EndPos = Vec3(0);
}

void ConnectLineData::UseIce(bool use) {
    isIce = use;
    Material& material = LineRenderer->OwnMaterial();
    SurfaceLooks::ShowIce(material, use);
    material.SetFloat(SurfaceLooks::kIceThickness, use ? BuildAI::kFullIce : 0);
    ShowFlow();
}

void ConnectLineData::ChangeSpeed(float addValue) {
    addRate = 1 + addValue;
    ShowFlow();
}

void ConnectLineData::ShowFlow() {
    // `addRate` is kept during the ice, so a thawed line flows on at its tower's pace.
    AnimaParam.x = isIce ? 0 : RunSpeed * addRate;
    LineRenderer->OwnMaterial().SetVector("_AnimaParam", AnimaParam);
}
