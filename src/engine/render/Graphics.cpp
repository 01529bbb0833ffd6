#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Prefetch.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Crowds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/RunningSet.h"

namespace engine {
namespace {

Pass PassOf(const View& view) {
    // Shaders animate by this clock, which starts over before a float gets too coarse for it.
    constexpr double kClockPeriod = 3600;
    const Lighting light = Atmosphere::Current();
    Pass pass{.WorldToClip = view.WorldToClip};
    pass.Values.SetVector("ViewDirection", {view.Forward, 0});
    pass.Values.SetVector("ToSun", {FromEuler(light.SunAngles) * -kForward, 0});
    pass.Values.SetColor("SunColor", light.SunColor);
    pass.Values.SetColor("ShadeColor", light.ShadeColor);
    pass.Values.SetColor("SkyColor", light.SkyColor);
    pass.Values.SetVector("FogRange", {light.FogRange, 0, 0});
    pass.Values.SetFloat("Time", std::fmod(App().Time.Game, kClockPeriod));
    pass.Values.SetFloat("Opacity", 1);
    return pass;
}

void Clear(Color color) {
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SetFlatState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UndoMasking() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

/// All that needs OpenGL.
struct Graphics::Device {
    /// A tiny texture that a driver samples by the same code as `texture`: of its format and sampling, and with
    /// sides that are powers of two where its own are.
    std::shared_ptr<Texture> StandInFor(const Texture& texture) {
        const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 2 : 3; };
        const TextureSampling& sampling = texture.Sampling();
        const Vec2i size(side(texture.Size().x), side(texture.Size().y));
        const auto key = std::tuple(texture.Format(), sampling.Filter, sampling.Repeats, size.x, size.y);
        std::shared_ptr<Texture>& standIn = StandIns[key];
        if (!standIn) standIn = std::make_shared<Texture>(size, texture.Format(), nullptr, sampling);
        return standIn;
    }

    engine::Painter Painter;
    ShadowMap Shadows{Shared<Quality>().ShadowMapSize};
    SmoothingGovernor Governor;
    /// The scene is drawn here, into all of it when edges are smoothed and into the picture's size when not.
    std::optional<RenderTarget> Smoothed;
    /// What the scene leaves is copied here before the overlay is drawn, which needs no depth.
    std::optional<RenderTarget> Picture;
    std::map<std::tuple<TextureFormat, TextureFilter, bool, int, int>, std::shared_ptr<Texture>> StandIns;
};

Graphics::Graphics() : _scene(std::make_unique<DrawList>()), _overlay(std::make_unique<DrawList>()) {
    App().During(Phase::Draw).Add({this, &Graphics::OnDrawPhase});
}

Graphics::~Graphics() = default;

void Graphics::OnDrawPhase() {
    // A graphics card smooths nearly for free, so slow frames are not held against it.
    if (_device && App().Host.IsRealTime() && !App().IsPaused() && Shared<Quality>().Oversize > 1) {
        _device->Governor.Observe(App().Time.UnscaledDelta, App().Screen.TargetFrameRate);
    }
    if (!SkipsFrames) Draw();
}

const DrawList& Graphics::BuildDrawList() {
    const Camera* camera = Camera::Main();
    const View view = camera ? camera->CurrentView() : View();
    const int hiddenLayer = NameToLayer("UI");
    _scene->Begin();
    const auto ownerOf = [](const Renderer& renderer) { return &renderer.Owner(); };
    VisitAhead<sizeof(MeshRenderer)>(Shared<RunningSet<Renderer>>(), ownerOf, [&](const Renderer& renderer) {
        if (renderer.Owner().Layer() != hiddenLayer) _scene->Take(renderer, view);
    });
    Shared<Crowds>().Submit(*_scene, hiddenLayer);
    _scene->Finish(view);
    return *_scene;
}

void Graphics::Draw() {
    if (!App().Host.CanDraw()) return;
    OpenDevice();
    UndoMasking();
    if (!_unprepared.empty()) WarmUp();
    gl::DrawCalls() = _shadowDrawCalls = 0;

    const Camera* camera = Camera::Main();
    if (camera && !(HidesScene && HidesScene())) {
        DrawScene(*camera);
        SetFlatState();
        DrawingWorldPanels(camera->CurrentView());
        UndoMasking();
    } else {
        _device->Picture->Bind();
        Clear(kBlack);
    }
    SetFlatState();
    DrawingOverlay();
    UndoMasking();
    GiveBackUndrawnTextures();
}

void Graphics::OpenDevice() {
    if (!_device) {
        _device = std::make_unique<Device>();
        Archive& shaders = Shared<Assets>().Open("shaders");
        for (const std::string& file : shaders.Files()) {
            if (file.ends_with(".shader")) Prepare(std::make_shared<Material>(shaders.Load<Shader>(file)));
        }
    }
    const Vec2i size = PictureSize();
    if (_device->Picture && _device->Picture->Size() == size) return;
    _device->Picture.emplace(size, 0, false);
    _device->Smoothed.emplace(Vec2(size) * Shared<Quality>().Oversize, Shared<Quality>().Samples);
}

void Graphics::Prepare(std::shared_ptr<Material> material) {
    if (App().Host.CanDraw()) _unprepared.push_back(std::move(material));
}

void Graphics::GiveBackWhenUndrawn(std::weak_ptr<const Texture> texture) {
    if (App().Host.CanDraw()) _givenBackWhenUndrawn.push_back({std::move(texture), _watchedFrames, _watchedSeconds});
}

/// A texture goes once others of those watched have been drawn without it for a while: the clothes that the last
/// battles showed are given back during the next, but those of the player's own soldiers stay while he is on the main
/// screen, where no soldier is drawn, and so do not hitch the first frame of his next battle. The while is a time
/// rather than a count of frames, as a host that draws only some of its frames would otherwise give back what a battle
/// still shows; and a few drawn frames at least, so that a frame drawn after a long gap does not give back what the one
/// before it showed.
void Graphics::GiveBackUndrawnTextures() {
    constexpr std::int64_t kFramesKept = 3;
    constexpr double kSecondsKept = 2;
    const double now = App().Time.Real;
    const double sinceLastFrame = _lastFrameSeconds ? now - *_lastFrameSeconds : 0;
    _lastFrameSeconds = now;

    std::erase_if(_givenBackWhenUndrawn, [](const LastDrawn& last) { return last.Watched.expired(); });
    bool isAnyDrawn = false;
    for (LastDrawn& last : _givenBackWhenUndrawn) {
        last.IsDrawn = last.Watched.lock()->TakeWasBound();
        isAnyDrawn |= last.IsDrawn;
    }
    if (!isAnyDrawn) return;
    ++_watchedFrames;
    _watchedSeconds += sinceLastFrame;
    for (LastDrawn& last : _givenBackWhenUndrawn) {
        if (last.IsDrawn) {
            last.Frame = _watchedFrames;
            last.Seconds = _watchedSeconds;
        } else if (_watchedFrames - last.Frame > kFramesKept && _watchedSeconds - last.Seconds > kSecondsKept) {
            last.Watched.lock()->GiveBack();
        }
    }
}

/// Drivers finish compiling when they first draw, so each material is drawn once in every pass, at no size. Its
/// filtered textures are uploaded here too, as their levels would take long enough to hitch a frame; those read texel
/// by texel, such as the many baked animations of which a level shows a few, wait for their first real use behind
/// stand-ins that sample alike.
void Graphics::WarmUp() {
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& material : std::exchange(_unprepared, {})) {
        auto standIn = std::make_shared<Material>(*material);
        for (const gl::Program::Uniform& uniform : material->GetShader().Compiled(ShaderPass::Color).Uniforms()) {
            const Texture* texture = material->FindTexture(uniform.Id);
            if (uniform.Kind == gl::Program::UniformKind::Sampler && texture &&
                texture->Sampling().Filter == TextureFilter::Nearest) {
                standIn->SetTexture(uniform.Id, _device->StandInFor(*texture));
            }
        }
        materials.push_back(std::move(standIn));
    }
    _overlay->Begin();
    for (const auto& material : materials) _overlay->AddQuad(*material, Mat4(0), {});
    _overlay->Finish({});
    _device->Painter.Upload(*_overlay);

    glEnable(GL_DEPTH_TEST);
    _device->Shadows.Draw(_device->Painter, *_overlay, {});
    _device->Smoothed->Bind();
    _device->Painter.Paint(*_overlay, {});
    glDisable(GL_DEPTH_TEST);
    _device->Picture->Bind();
    _device->Painter.Paint(*_overlay, {});
}

void Graphics::DrawScene(const Camera& camera) {
    Device& device = *_device;
    const Lighting light = Atmosphere::Current();
    Pass pass = PassOf(camera.CurrentView());
    device.Painter.Upload(BuildDrawList());
    glEnable(GL_DEPTH_TEST);

    device.Shadows.Aim(camera, FromEuler(light.SunAngles), App().Screen.ShadowDistance);
    device.Shadows.Draw(device.Painter, *_scene, pass);
    device.Shadows.Describe(pass);
    _shadowDrawCalls = gl::DrawCalls();

    const Vec2i drawn = device.Governor.AllowsSmoothing() ? device.Smoothed->Size() : device.Picture->Size();
    device.Smoothed->Bind(drawn);
    Clear(light.SkyColor);
    device.Painter.Paint(*_scene, pass);
    device.Smoothed->CopyTo(*device.Picture, drawn);
    device.Picture->Bind();
}

void Graphics::DrawObject(const GameObject& root, const Mat4& worldToClip, float opacity) {
    const View view{worldToClip};
    _overlay->Begin();
    for (const Renderer* renderer : Shared<RunningSet<Renderer>>()) {
        if (renderer->Owner().IsWithin(root)) _overlay->Take(*renderer, view);
    }
    Shared<Crowds>().SubmitWithin(*_overlay, root);
    _overlay->Finish(view);
    if (_overlay->Batches().empty()) return;

    Pass pass = PassOf(view);
    pass.Values.SetFloat("Opacity", opacity);
    pass.WorldToShadow = Mat4(0);
    _device->Painter.Upload(*_overlay);
    _device->Painter.Paint(*_overlay, pass);
    SetFlatState();
}

Vec2i Graphics::PictureSize() const {
    constexpr int kLeastWidth = 750;
    const Vec2i screen = App().Host.ScreenSize();
    const int wanted = App().Screen.RenderResolution.value_or(screen).x;
    const int width = std::min(std::max(wanted, kLeastWidth), screen.x);
    return {width, std::max(1, screen.y * width / screen.x)};
}

Image Graphics::Capture() const {
    if (!_device) Fail("Nothing has been drawn");
    return _device->Picture->ReadPixels();
}

void Graphics::Present(Vec2i corner, Vec2i size) const {
    constexpr Color kBars{0.145f, 0.188f, 0.29f};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(kBars);
    if (_device) _device->Picture->CopyToWindow(corner, size);
}

int Graphics::DrawCalls() const {
    return gl::DrawCalls();
}

}  // namespace engine
