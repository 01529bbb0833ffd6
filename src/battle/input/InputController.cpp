/*
 * Turns touches into raycasts and holds the state of one gesture at a time. A drag goes through
 * `LinkStart`, `ShowTouchEffectPos` and then `TriggerMove`, which draws from the stored head to
 * the finger. A swipe starts from `SetLastTouchPos`, and `TouchScreenMove` carries that point
 * forward. `HideTouchEffect` ends either one. `Start` must come before them, as it makes the rings
 * and the line.
 */
#include "battle/input/InputController.h"

#include "battle/input/IndicatorServices.h"
#include "battle/paths/LineServices.h"
#include "battle/state/Pooled.h"
#include "data/PlayerDataServices.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Gives all markers the same height, so the drag line is level and its ends compare equal when x
// and z do.
Vec3 JustAboveGround(Vec3 point) {
    return {point.x, ConnectLineData::kHeight, point.z};
}

std::optional<RaycastHit> HitUnderFinger(std::string_view layer) {
    return Raycast(Camera::Main()->ScreenPointToRay(App().TouchPosition()), InputController::kTouchReach,
                   MaskOf(NameToLayer(layer)));
}

GameObject& MakeRing() {
    constexpr Vec2 kSize{4};
    GameObject& ring = GameObject::Create("Indicator");
    ring.SetEulerAngles({90, 0, 0});
    auto& sprite = ring.AddComponent<SpriteRenderer>();
    sprite.SetSprite(IndicatorServices::GetSprite("quan"));
    sprite.SlicedSize = kSize;
    sprite.SortingLayer = SortingLayer::Effect;
    sprite.SortingOrder = 1;
    return ring;
}

LineRenderer& MakeDragLine() {
    constexpr float kWidth = 0.5f;
    GameObject& object = MakeUnpooled("Bule", Pellory::AssetsBundles::Lines);
    object.Name = "InputConnect";
    // Without this, raycasts could hit the drag line as if it were a laid one.
    object.Child(0).GetComponent<BoxCollider>().SetEnabled(false);
    auto& line = object.Child(0).GetComponent<LineRenderer>();
    line.SortingLayer = SortingLayer::Line;
    // Draws the drag line over the others in its sorting layer.
    line.SortingOrder = std::numeric_limits<int>::max();
    line.Width = kWidth;
    return line;
}

}  // namespace

void InputController::Start() {
    TouchEffectHead = MakeRing();
    TouchEffectTail = MakeRing();
    _inputLine = MakeDragLine();
    // Calls `Paint` directly, because `_curState` already starts as `Bule` and `ChangeColor` would
    // do nothing.
    Paint(ColorState::Bule);
    HideTouchEffect();
}

GameObject* InputController::CheckTouch() {
    const auto hit = HitUnderFinger("Build");
    // Anything but a hit on a "House" clears the last tower found.
    SourceObject = hit && hit->Target->Owner().Tag == "House" ? &hit->Target->Owner() : nullptr;
    return SourceObject.Get();
}

std::optional<Vec3> InputController::GetTouchPos() {
    const auto hit = HitUnderFinger("Floor");
    return hit ? std::optional(hit->Point) : std::nullopt;
}

void InputController::LinkStart(MoveActionType type) {
    if (_actionTypeType == MoveActionType::Null) _actionTypeType = type;
}

void InputController::ShowTouchEffectPos(Vec3 pos) {
    _headPos = JustAboveGround(pos);
    TouchEffectHead->SetPosition(_headPos);
}

void InputController::TriggerMove(Vec3 pos) {
    if (_actionTypeType != MoveActionType::House) return;
    const Vec3 tail = JustAboveGround(pos);
    TouchEffectTail->SetPosition(tail);
    _inputLine->Positions.clear();
    // With the finger right on the head the line stays empty, as it would have no length.
    if (tail != _headPos) _inputLine->Positions = {_headPos, tail};
}

void InputController::ChangeColor(ColorState state) {
    if (state != _curState) Paint(state);
}

void InputController::Paint(ColorState state) {
    _curState = state;
    const bool isBlocked = state == ColorState::Red;
    _inputLine->OwnMaterial().SetColor(
        "_Color", isBlocked ? IndicatorServices::WarningColor : IndicatorServices::PlayerUseingColor);
}

/// A fast swipe reaches ahead of the finger, and none falls short of it. A line that is cut loses its collider, so the
/// next move tests again from the same point and finds the next line. One that stays, because the stroke met it close
/// to an end, is looked past, so that one stroke cuts every line that it crosses.
void InputController::TouchScreenMove(Vec3 pos) {
    constexpr float kShortestReach = 0.5f;
    constexpr float kPast = 0.001f;
    const Vec3 stroke = pos - _lastPos;
    const Vec3 direction = Normalized(stroke);
    // A finger that has not moved gives the ray no direction.
    if (direction == Vec3(0)) return;

    Ray ray{_lastPos, direction};
    // The squared length takes over for strokes longer than 1: a stroke of 0.2 reaches 0.5, one of
    // 0.8 reaches 0.8, and one of 3 reaches 9.
    float reach = std::max({kShortestReach, glm::length(stroke), SqrLength(stroke)});
    while (const auto hit = Raycast(ray, reach, MaskOf(NameToLayer("Line")))) {
        // The collider sits on a child of the line's object, so the parent's id is the key.
        LineServices::Instance().SliceLineFormHash(hit->Target->Owner().Parent()->InstanceId(), hit->Point);
        if (!hit->Target->Intersect(ray, reach)) return;
        // Starts just beyond the line that stayed, or the ray would meet it again. With a reach of
        // 3 and a hit at distance 1, 1.999 is left.
        ray.Origin = hit->Point + direction * kPast;
        reach -= hit->Distance + kPast;
    }
    // Reached when no line is left on the way; after a cut the early return keeps the old point.
    _lastPos = pos;
}

void InputController::HideTouchEffect() {
    TouchEffectHead->SetPosition(IndicatorServices::kParking);
    TouchEffectTail->SetPosition(IndicatorServices::kParking);
    _inputLine->Positions.clear();
    // Lets `LinkStart` accept the next gesture.
    _actionTypeType = MoveActionType::Null;
}

void InputController::Vibrate() {
    if (PlayerDataServices::Instance().IsShake.Value()) App().Host.Vibrate();
}
