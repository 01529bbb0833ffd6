/*
 * Opens every level of the table on three screen shapes and works out where each tower and its
 * label land on the screen. The helpers project points of the world to rectangles, and
 * FaultsOfView() compares these with the screen and the visible HUD and then probes each tower's
 * foot for a touch. Faults are gathered as text, so one run names all the bad towers of a view. A
 * view may be judged only after AwaitTheCamera(), since each position depends on the camera.
 */
#include "battle/camera/CameraController.h"
#include "battle/towers/BuildAI.h"
#include "battle/towers/BuildServices.h"
#include "battle/towers/Floor.h"
#include "config/tables/LevelInfoConfig.h"
#include "data/PlayerDataServices.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/widgets/Stage.h"
#include "engine/widgets/WorldPanel.h"
#include "game/GameController.h"
#include "harness/PlayTest.h"

using namespace engine;

namespace {

/// The battle's controls and bars, which the field must keep clear of.
constexpr const char* kHud[] = {"Panel_Battle/Btn_Pause",        "Panel_Battle/Btn_Cemera",
                                "Panel_Battle/Text_LevelIndex",  "Panel_Battle/Com_GoldRate",
                                "Panel_Battle/Com_PlayerPoints", "Panel_Battle/ListProp",
                                "Panel_Battle/Btn_ADProp"};

// Starts from an inside-out rectangle, so that the first point sets both corners: (3, 5) gives a
// minimum and a maximum of (3, 5). Without any points it stays inside out, so callers must pass at
// least one.
Rect Around(const std::vector<Vec2>& points) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 point : points) rect = {glm::min(rect.Min, point), glm::max(rect.Max, point)};
    return rect;
}

/// Where the tower's ground and walls are seen: its two by two tiles, up to the top on which its label stands.
Rect BodyOf(const BuildAI& tower) {
    const Vec3 foot = tower.Pos();
    const float top = tower.Top->Owner().Position().y;
    std::vector<Vec2> corners;
    // All eight corners of the box are projected, because which of them lies outermost on the
    // screen depends on the camera's angle.
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-1.f, 1.f}) {
            for (const float y : {foot.y, top}) corners.push_back(playtest::OnScreen({foot.x + x, y, foot.z + z}));
        }
    }
    return Around(corners);
}

/// Where the label is drawn: the panel's pivot stands on its object, at the scale of one unit of the layout there.
Rect LabelOf(const BuildAI& tower) {
    WorldPanel& panel = *tower.Top->Owner().FindComponentInChildren<WorldPanel>();
    Container& label = panel.Content();
    const Vec3 at = panel.Owner().Position();
    // The length of the matrix's first column is the object's scale along x, which makes this the
    // size of one layout unit in the world.
    const float unit = panel.UnitSize * glm::length(Vec3(panel.Owner().LocalToWorld()[0]));
    const Vec2 anchor = playtest::OnScreen(at);
    // Measures pixels per layout unit by stepping one unit along the camera's right-hand axis. If
    // the anchor is at x = 300 and the step ends at 300.5, the scale is 0.5 and a label 120 wide
    // covers 60 pixels.
    const float scale = std::abs(
        playtest::OnScreen(at + glm::normalize(Vec3(Camera::Main()->Owner().LocalToWorld()[0])) * unit).x - anchor.x);
    const Vec2 size = label.Size() * scale;
    // The pivot is a fraction of the size: with a pivot of (0.5, 1) and a size of (60, 20) the
    // corner lies (30, 20) before the anchor.
    const Vec2 min = anchor - label.Pivot() * size;
    return {min, min + size};
}

bool Touches(const Rect& a, const Rect& b) {
    return !a.Overlap(b).IsEmpty();
}

// Whatever sticks out is cut off by the overlap, which then no longer equals the inner rectangle.
bool Within(const Rect& inner, const Rect& outer) {
    return inner.Overlap(outer) == inner;
}

/// Every level of the table, in both of its views, on one shape of screen.
class EveryLevel : public PlayTest, public testing::WithParamInterface<Vec2i> {
protected:
    /// What a player could not see, or touch, of the towers in the view as it is now.
    std::vector<std::string> FaultsOfView(int level) {
        const CameraType view = CameraController::Instance().MyCameraType;
        std::vector<Rect> hud;
        for (const char* path : kHud) {
            const Widget* widget = playtest::FindWidget(path);
            // Controls that are absent or hidden in this level take no room and are left out.
            if (widget && widget->IsOnScreen()) hud.push_back(playtest::ScreenBounds(*widget));
        }
        const Rect screen{{}, Vec2(Host.Options.Size)};
        const LayerMask touchables = MaskOf(NameToLayer("Build"));
        std::vector<std::string> faults;
        const auto fault = [&](int tower, std::string_view what) {
            faults.push_back(fmt::format("level {} in the view {}: tower {} {}", level, view, tower, what));
        };
        for (const playtest::TowerState& state : Game.State().towers) {
            const BuildAI& tower = *BuildServices::Instance().GetBuildAI(state.id);
            const Rect body = BodyOf(tower), label = LabelOf(tower);
            if (!Within(body, screen)) fault(state.id, "is off the screen");
            if (!Within(label, screen)) fault(state.id, "has its label off the screen");
            for (const Rect& bar : hud) {
                if (Touches(body, bar) || Touches(label, bar)) fault(state.id, "is under the HUD");
            }
            const Vec2 foot{state.x, state.y};
            const Widget* taker = Stage::Active().WidgetAt(foot);
            // The ray wants y counted from the other edge of the screen: at a height of 1334 a
            // foot at y = 1000 becomes 334.
            const auto hit =
                Raycast(Camera::Main()->ScreenPointToRay({foot.x, screen.Max.y - foot.y}), 100, touchables);
            // Both halves of a touch must work: the widget at the foot has to be the touch area
            // and not a control above it, and the ray has to meet this very tower and not one
            // standing in front.
            if (!taker || taker->Name != "Graph_TouchArea" || !hit || &hit->Target->Owner() != &tower.Owner())
                fault(state.id, "cannot be touched");
        }
        return faults;
    }

    void AwaitTheCamera() {
        Await("the camera", [] { return !CameraController::Instance().OnChange; });
        Game.Wait(1);  // The HUD slides in.
    }
};

TEST_P(EveryLevel, ShowsEveryTowerAndItsLabelClearOfTheHudAndWithinReach) {
    // The size must be set before Start(), which brings up the game with it.
    Host.Options.Size = GetParam();
    Start();
    for (const Pellory::LevelInfoConfig& row : Pellory::Tables().GetAll<Pellory::LevelInfoConfig>()) {
        Player().NowLevelId.SetValue(row.Id);
        StartBattle();
        AwaitTheCamera();
        EXPECT_THAT(FaultsOfView(row.Id), testing::IsEmpty());
        // Where the camera button cannot be tapped, only the first view is judged.
        if (Game.CanTap("Panel_Battle/Btn_Cemera")) {
            Press("Panel_Battle/Btn_Cemera");
            AwaitTheCamera();
            EXPECT_THAT(FaultsOfView(row.Id), testing::IsEmpty());
        }
        GameController::Instance().BackToMainMenu();
        // The camera must have come to rest as well, so that the next level does not begin in the
        // middle of a move.
        Await("the main screen", [] { return IsOpen(UiEnum::Panel_Main) && !CameraController::Instance().OnChange; });
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryLevel, testing::Values(Vec2i{750, 1334}, Vec2i{750, 1624}, Vec2i{750, 1750}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
