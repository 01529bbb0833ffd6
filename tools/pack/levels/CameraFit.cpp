#include "pack/levels/CameraFit.h"

using namespace engine;

namespace pack {
namespace {

constexpr float kPitch = 61;
constexpr float kTouchReach = 100;

// In the units of the UI, which is 750 wide on every screen.
constexpr float kScreenWidth = 750;
constexpr float kTopHud = 175;
constexpr float kBottomHud = 175;
constexpr float kSideMargin = 14;

/// How high the label of a full tower stands, and how far up the screen it leans in the top-down view.
constexpr float kLabelHeight = 6.5f;
constexpr float kLabelLean = 4.5f;

struct Screen {
    float Height;
    float FieldOfView;
};

struct View {
    Vec3 Position;
    float Pitch;
    std::vector<Vec3> Shown;  ///< What must be on the screen,
    std::vector<Vec3> Clear;  ///< and what must be between the two bands of the HUD.
};

bool Fits(const View& view, Screen screen) {
    const Quat toCamera = glm::inverse(FromEuler({view.Pitch, 0, 0}));
    const float focalLength = screen.Height / 2 / std::tan(glm::radians(screen.FieldOfView) / 2);
    const auto areWithin = [&](const std::vector<Vec3>& points, float top, float bottom) {
        return std::ranges::all_of(points, [&](Vec3 point) {
            const Vec3 seen = toCamera * (point - view.Position);
            const Vec2 fromCentre = Vec2(seen) * focalLength / seen.z;
            return glm::length(seen) < kTouchReach && std::abs(fromCentre.x) <= kScreenWidth / 2 - kSideMargin &&
                   fromCentre.y <= screen.Height / 2 - top && -fromCentre.y <= screen.Height / 2 - bottom;
        });
    };
    return areWithin(view.Shown, 0, 0) && areWithin(view.Clear, kTopHud, kBottomHud);
}

}  // namespace

std::optional<CameraSaveData> FitCamera(const LevelConfig& layout, Vec2 fieldOfView) {
    const MapPlaneData& floor = layout.MyMapPlaneData;
    View slanted{.Pitch = kPitch, .Clear = floor.VertexData};
    View topDown{.Pitch = 90, .Shown = floor.VertexData};
    for (const BuildStartData& tower : layout.BuildStartDatas) {
        slanted.Clear.push_back(tower.Pos + kUp * kLabelHeight);
        topDown.Clear.insert(topDown.Clear.end(), {tower.Pos - kForward, tower.Pos + kForward * kLabelLean});
    }
    // The game keeps the slanted view's x and y for the top-down view, and takes its z from the floor.
    const float topDownZ = floor.MapPos.z + static_cast<float>(floor.MapSize.y / 2) + 0.5f;

    const auto screenOf = [](float heightInNinths, float angle) {
        return Screen{kScreenWidth * heightInNinths / 9, angle};
    };
    const Screen screens[] = {screenOf(16, fieldOfView.x), screenOf(18, fieldOfView.x), screenOf(18, fieldOfView.y),
                              screenOf(21, fieldOfView.y)};

    constexpr float kNearest = 56, kStep = 0.5f, kFarthestAim = 3;
    const Vec3 forward = FromEuler({kPitch, 0, 0}) * kForward;
    for (float distance = kNearest; distance < kTouchReach; distance += kStep) {
        for (float aim = 0; aim <= kFarthestAim; aim += kStep) {
            slanted.Position = glm::round((kForward * aim - forward * distance) * 8.0f) / 8.0f;
            topDown.Position = {slanted.Position.x, slanted.Position.y, topDownZ};
            const auto fitsBoth = [&](Screen screen) { return Fits(slanted, screen) && Fits(topDown, screen); };
            if (std::ranges::all_of(screens, fitsBoth))
                return CameraSaveData{slanted.Position, {kPitch, 0, 0}, fieldOfView.y};
        }
    }
    return std::nullopt;
}

}  // namespace pack
