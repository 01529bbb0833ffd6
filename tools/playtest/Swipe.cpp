#include "playtest/Swipe.h"

#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "battle/input/InputController.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "config/tuning/GameConfigService.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Stage.h"
#include "playtest/GameState.h"
#include "playtest/Screen.h"

using namespace engine;

namespace playtest {
namespace {

// How the field takes a swipe: a line can be hit within half its width of 0.7, a hit closer to either end than the
// square root of 1.7 cuts nothing, and each move looks at least 0.5 ahead.
constexpr float kLineHalfWidth = 0.35f;
constexpr float kEndReach = 1.3039f;
constexpr float kLookAhead = 0.5f;
/// Room kept beyond each of those.
constexpr float kSpare = 0.3f;
/// How far a stroke reaches to either side of the line that it cuts.
constexpr float kHalfStroke = 0.9f;
/// The steps along the line between the places where a stroke is tried, from its middle outwards.
constexpr float kStep = 0.25f;
/// The angles between stroke and line that are tried at each place, in degrees.
constexpr std::array kAngles{90.0f, 60.0f, 120.0f, 45.0f, 135.0f};

/// The player's lines, each as its sender and its receiver.
using Lines = std::set<std::pair<int, int>>;

Lines LinesOf(const GameState& state) {
    Lines lines;
    for (const TowerState& tower : state.towers) {
        if (tower.group != GroupType::One) continue;
        for (const int target : tower.sendsTo) lines.emplace(tower.id, target);
    }
    return lines;
}

Vec2 OnFloor(int tower) {
    const Vec3 position = TowerPosition(tower);
    return {position.x, position.z};
}

Vec2 Pixel(Vec2 onFloor) {
    return OnScreen({onFloor.x, 0, onFloor.y});
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float ToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 way = end - start;
    const float squared = glm::dot(way, way);
    const float along = squared > 0 ? std::clamp(glm::dot(point - start, way) / squared, 0.0f, 1.0f) : 0;
    return glm::distance(point, start + way * along);
}

float Between(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from); };
    if (side(a0, a1, b0) * side(a0, a1, b1) < 0 && side(b0, b1, a0) * side(b0, b1, a1) < 0) return 0;
    return std::min({ToSegment(a0, b0, b1), ToSegment(a1, b0, b1), ToSegment(b0, a0, a1), ToSegment(b1, a0, a1)});
}

std::optional<RaycastHit> HitAt(Vec2 pixel, std::string_view layer) {
    const Vec2 fromBottomLeft{pixel.x, static_cast<float>(App().Host.ScreenSize().y) - pixel.y};
    return Raycast(Camera::Main()->ScreenPointToRay(fromBottomLeft), InputController::kTouchReach,
                   MaskOf(NameToLayer(layer)));
}

/// The player's tower from which a touch there would begin a drag: the one under the finger, or one that the floor
/// point beneath it picks. Another side's tower under the finger makes it a swipe.
const BuildAI* DragSource(Vec2 pixel, Vec2 onFloor) {
    if (const auto hit = HitAt(pixel, "Build"); hit && hit->Target->Owner().Tag == "House") {
        const auto& tower = hit->Target->Owner().GetComponent<BuildAI>();
        return tower.IsGroup(GroupType::One) ? &tower : nullptr;
    }
    const float reach = GameConfigService::Instance().GameContentValueConfig->ClosestBuildAdsorb + kSpare;
    for (const auto& tower : BuildServices::Instance().FindGroupBuildAi(GroupType::One)) {
        if (glm::distance(Vec2(tower->Pos().x, tower->Pos().z), onFloor) <= reach) return tower.Get();
    }
    return nullptr;
}

/// What would go wrong with a stroke from `start` to `end` on the floor; "" when nothing would.
std::string StrokeFault(Vec2 start, Vec2 end, const Widget& field, const Lines& others) {
    const Vec2 first = Pixel(start), last = Pixel(end);
    const Rect screen{{}, App().Host.ScreenSize()};
    if (!screen.Contains(first) || !screen.Contains(last)) return "it would leave the screen";
    if (const Widget* taker = Stage::Active().WidgetAt(first); taker != &field) {
        return taker ? fmt::format("{} would take its touch", PathOf(*taker)) : "the screen takes no touch there";
    }
    if (!HitAt(first, "Floor") || !HitAt(last, "Floor")) return "it would reach beyond the floor";
    if (const BuildAI* source = DragSource(first, start)) {
        return fmt::format("it would begin a drag from tower {}", source->BuildId());
    }
    const Vec2 reach = end + glm::normalize(end - start) * kLookAhead;
    for (const auto& [sender, receiver] : others) {
        if (Between(start, reach, OnFloor(sender), OnFloor(receiver)) < kLineHalfWidth + kSpare) {
            return fmt::format("it would cross the line from {} to {}", sender, receiver);
        }
    }
    return "";
}

}  // namespace

std::optional<Swipe> SwipeAcross(int fromTower, int toTower, std::string& whyNot) {
    const GameState state = GameState::Now();
    const TowerState& from = state.Tower(fromTower);
    state.Tower(toTower);
    const Widget* field = FindWidget("Panel_Battle/Graph_TouchArea");
    Lines others = LinesOf(state);
    if (from.group != GroupType::One) {
        whyNot = fmt::format("tower {} is not the player's", fromTower);
    } else if (!others.erase({fromTower, toTower})) {
        whyNot = fmt::format("tower {} sends nothing to {}", fromTower, toTower);
    } else if (!field || !field->IsOnScreen()) {
        whyNot = "the field is not shown";
    }
    if (!whyNot.empty()) return std::nullopt;

    const Vec2 start = OnFloor(fromTower), end = OnFloor(toTower);
    const float length = glm::distance(start, end);
    const Vec2 along = (end - start) / length, across{-along.y, along.x};
    std::set<std::string> faults;
    for (float offset = 0; offset <= length / 2; offset += kStep) {
        for (const float at : {length / 2 - offset, length / 2 + offset}) {
            for (const float angle : kAngles) {
                const float sine = std::sin(glm::radians(angle)), cosine = std::cos(glm::radians(angle));
                // A slanting stroke meets the edge of the line before its middle.
                const float margin = kEndReach + kLineHalfWidth * std::abs(cosine / sine) + kSpare;
                if (at < margin || length - at < margin) continue;
                const Vec2 middle = start + along * at;
                const Vec2 half = (along * cosine + across * sine) * (kHalfStroke / sine);
                for (const Vec2 stroke : {half, -half}) {
                    const std::string fault = StrokeFault(middle - stroke, middle + stroke, *field, others);
                    if (fault.empty()) return Swipe{Pixel(middle - stroke), Pixel(middle + stroke)};
                    faults.insert(fault);
                }
            }
            if (offset == 0) break;
        }
    }
    whyNot =
        faults.empty() ? "the line is too short to cut away from its ends" : fmt::format("{}", fmt::join(faults, "; "));
    return std::nullopt;
}

std::string SwipeFault(const GameState& before, const GameState& after, int fromTower, int toTower) {
    std::set<int> turned;
    for (const TowerState& tower : after.towers) {
        if (before.Tower(tower.id).group != tower.group) turned.insert(tower.id);
    }
    const Lines was = LinesOf(before), is = LinesOf(after);
    if (is.contains({fromTower, toTower})) return "the line is still there";
    std::vector<std::string> faults;
    const auto isOwnDoing = [&](const std::pair<int, int>& line) {
        return line != std::pair(fromTower, toTower) && !turned.contains(line.first) && !turned.contains(line.second);
    };
    for (const auto& line : was) {
        if (!is.contains(line) && isOwnDoing(line))
            faults.push_back(fmt::format("it cut {} {}", line.first, line.second));
    }
    for (const auto& line : is) {
        if (!was.contains(line) && isOwnDoing(line))
            faults.push_back(fmt::format("it linked {} {}", line.first, line.second));
    }
    return fmt::format("{}", fmt::join(faults, ", "));
}

}  // namespace playtest
