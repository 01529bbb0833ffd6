#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"

namespace engine {

class Camera;
class DrawList;
class GameObject;
class Material;
class Texture;

/// Draws each frame into a picture of its own, which the host then shows: shadows, the main camera's scene, the panels
/// placed in the world, the overlay. Reached through `Shared<Graphics>()`.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Gathers what the main camera sees, as every drawn frame does. Needs no OpenGL.
    const DrawList& BuildDrawList();
    /// Draws the frame, when the host can draw.
    void Draw();
    /// Has the driver get ready for a material in the next frame, so that its first real use causes no hitch.
    void Prepare(std::shared_ptr<Material> material);
    /// Has the driver free the pixels of a texture that can read its file again (`Texture::GiveBack`) once others so
    /// watched have been drawn without it for a while. It reads them again when next drawn.
    void GiveBackWhenUndrawn(std::weak_ptr<const Texture> texture);

    /// For a handler of `DrawingOverlay`: draws an object and all below it over the picture, with the scissor and
    /// stencil as they are. It leaves the blending as the handler found it, but another program, geometry and textures
    /// bound. Put such objects on the layer "UI", which cameras leave out. They are seen along +z with +y up; a trail
    /// follows its object's position in the world, so move the object and not the matrix.
    void DrawObject(const GameObject& root, const Mat4& worldToClip, float opacity = 1);

    /// The picture's size in pixels, which may be below the screen's.
    Vec2i PictureSize() const;
    /// The picture that was drawn last.
    Image Capture() const;
    /// Stretches that picture over a rectangle of the window, given from its bottom left.
    void Present(Vec2i corner, Vec2i size) const;
    /// The draw calls of the last frame, in all and in its shadow pass.
    int DrawCalls() const;
    int ShadowDrawCalls() const { return _shadowDrawCalls; }

    /// Both are raised with the picture bound and its viewport set, which has neither depth nor stencil, no culling,
    /// and blending for premultiplied alpha. The first is raised only while there is a camera.
    Event<const View&> DrawingWorldPanels;
    Event<> DrawingOverlay;

    /// Set by a host for frames that nobody will see.
    bool SkipsFrames = false;
    /// Asked before each frame: true when the overlay will paint over every pixel of the picture, so that the scene
    /// behind it is not drawn.
    std::function<bool()> HidesScene;

private:
    struct Device;

    void OnDrawPhase();
    void OpenDevice();
    void WarmUp();
    void DrawScene(const Camera& camera);
    void GiveBackUndrawnTextures();

    std::unique_ptr<DrawList> _scene;
    std::unique_ptr<DrawList> _overlay;
    std::unique_ptr<Device> _device;
    std::vector<std::shared_ptr<Material>> _unprepared;
    int _shadowDrawCalls = 0;
    /// Of a texture that is given back when undrawn, on the clock that runs while some of those are drawn.
    struct LastDrawn {
        std::weak_ptr<const Texture> Watched;
        std::int64_t Frame = 0;
        double Seconds = 0;
        bool IsDrawn = false;  ///< In this frame.
    };
    std::vector<LastDrawn> _givenBackWhenUndrawn;
    std::int64_t _watchedFrames = 0;
    double _watchedSeconds = 0;
    std::optional<double> _lastFrameSeconds;  ///< On the real clock.
};

}  // namespace engine
