/*
 * Poses templates in a headless run of the game and writes one picture of them. Run sets up the
 * camera and ground, passes each template entry to Show, and gives the resulting object to Apply
 * once per property. Shoot then steps the host to each wanted frame, and SideBySide joins the
 * captures. Everything lives in the running Application, so that has to exist before any object is
 * made.
 */
#include "preview/Preview.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/Wiring.h"

using namespace engine;

namespace preview {
namespace {

void PlaceCamera(const Request& request) {
    GameObject& object = GameObject::Create("Camera");
    object.SetEulerAngles({request.Angles[0], request.Angles[1], 0});
    // Backs away along the view direction, which keeps the looked-at point in the middle whatever
    // the angles. Forward() depends on the rotation, so the angles must be set first.
    object.SetPosition(Vec3(request.Look[0], request.Look[1], request.Look[2]) - object.Forward() * request.Distance);
    object.AddComponent<Camera>().FieldOfView = request.FieldOfView;
    App().Screen.ShadowDistance = 2 * request.Distance;
}

void LayGround(Color color) {
    constexpr float kReach = 60;
    std::vector<Vertex> corners;
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        corners.push_back({.Position = corner * kReach, .Color = color.ToVec4()});
    }
    auto& ground = GameObject::Create("Ground").AddComponent<MeshRenderer>();
    ground.Mesh = std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    ground.SetSharedMaterial(std::make_shared<Material>(Shader::Find("lit")));
    ground.CastsShadows = false;
}

GameObject& Show(const std::string& entry, float placeInRow) {
    const std::size_t colon = entry.find(':');
    const std::size_t at = std::min(entry.find('@'), entry.size());
    // A missing colon is npos, which is greater than any position, so this one test catches both
    // no colon and a colon after the '@'.
    if (colon > at) Fail("{} is not archive:file", entry);
    std::string file = entry.substr(colon + 1, at - colon - 1);
    if (file.find('.') == std::string::npos) file += ".object";
    GameObject& object = GameObject::Instantiate(*Shared<Assets>().Open(entry.substr(0, colon)).Load<GameObject>(file));

    std::array<float, 5> numbers{placeInRow, 0, 0, 0, 1};
    std::istringstream placement(entry.substr(at));
    // One separator character precedes each number, the first being the '@' itself: "@1,0,2,90"
    // gives position (1, 0, 2) and a turn of 90, and the scale stays 1. Without an '@' the stream
    // is empty and the defaults hold.
    for (float& number : numbers) {
        if (char separator = 0; placement >> separator) placement >> number;
    }
    object.SetPosition({numbers[0], numbers[1], numbers[2]});
    // Turn and scale are combined with the template's own, so 0 and 1 leave it as loaded, while
    // the position above replaces the template's.
    object.SetRotation(FromEuler(kUp * numbers[3]) * object.Rotation());
    object.SetLocalScale(object.LocalScale() * numbers[4]);

    // A line has no points until the game gives it some.
    for (LineRenderer* line : object.ComponentsInChildren<LineRenderer>()) {
        // TransformPoint uses the final placement, so this has to follow the position, turn and
        // scale.
        line->Positions = {object.TransformPoint({0, 0.1f, -3}), object.TransformPoint({0, 0.1f, 3})};
    }
    return object;
}

void Apply(const std::string& property, const GameObject& object) {
    const std::size_t equals = property.find('=');
    if (equals == std::string::npos) Fail("{} is not NAME=VALUE", property);
    const PropertyId id(property.substr(0, equals));
    const std::string text = property.substr(equals + 1);
    const Vec4 value = text.starts_with('#') ? Color::Parse(text).ToVec4() : Vec4(std::stof(text));
    ShaderGlobals().SetVector(id, value);
    for (Renderer* renderer : object.ComponentsInChildren<Renderer>()) {
        for (const auto& material : renderer->SharedMaterials()) material->SetVector(id, value);
    }
}

// Needs at least one shot, and takes the first one's size for all. Three shots of 900 by 600 give
// a strip of 2700 by 600.
Image SideBySide(const std::vector<Image>& shots) {
    const Vec2i size = shots.front().Size;
    Image strip({size.x * static_cast<int>(shots.size()), size.y});
    for (int left = 0; const Image& shot : shots) {
        for (int row = 0; row < size.y; ++row) std::copy_n(&shot.At(0, row), size.x, &strip.At(left, row));
        left += size.x;
    }
    return strip;
}

}  // namespace

int Run(const Request& request, const host::LaunchOptions& options) {
    constexpr float kRowSpacing = 2.5f;
    host::HeadlessHost host(options.ForHeadlessHost());
    host.Options.Size = options.Size.value_or(Vec2i(900, 600));
    host.Options.Render = true;
    Application application(host, options.LoadSettings());

    WireGame();
    PlaceCamera(request);
    if (request.Ground != "none") LayGround(Color::Parse(request.Ground));
    // Centres the row on x = 0: three templates stand at -2.5, 0 and 2.5.
    float place = -kRowSpacing * (request.Templates.size() - 1) / 2;
    for (const std::string& entry : request.Templates) {
        const GameObject& object = Show(entry, place);
        for (const std::string& property : request.Properties) Apply(property, object);
        place += kRowSpacing;
    }

    return Shoot(host, request.Frames, request.Picture);
}

int Shoot(host::HeadlessHost& host, const std::vector<int>& frames, const std::string& picture) {
    std::vector<Image> shots;
    for (const int frame : frames) {
        // Frames are absolute numbers, so they must ascend: from frame 0, {1, 30} steps 1 and then
        // 29.
        host.Step(frame - App().Time.Frame);
        shots.push_back(Shared<Graphics>().Capture());
    }
    ReplaceFile(std::filesystem::absolute(picture), SideBySide(shots).ToPng());
    fmt::print("{}: {} draw calls\n", picture, Shared<Graphics>().DrawCalls());
    return host.Logged(LogLevel::Error).empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace preview
