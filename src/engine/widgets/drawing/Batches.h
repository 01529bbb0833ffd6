#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/widgets/Geometry.h"

namespace engine {

class GameObject;
class Texture;

/// The triangles of a frame, in pixels from the top left, in runs that one draw call each can serve.
class Batches {
public:
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        glm::u8vec4 Color;  ///< Premultiplied.
        float Grey;
        glm::u8vec4 Ink{0};  ///< The channel of the texture that holds a glyph's ink; all zero for colours.
    };

    /// Where drawing shows.
    struct Stencil {
        Rect Clip;
        Rect Mask;
        Vec2 MaskRadii{};
        float MaskSide = 0;  ///< 1 for inside the mask, -1 for outside it, 0 for no mask.

        bool operator==(const Stencil&) const = default;
    };

    Batches();
    ~Batches();

    /// A convex polygon. Without a texture it is plain colour, which is cheaper to fill.
    void AddFan(std::span<const Vertex> corners, const Texture* texture, const Stencil& stencil);
    void AddObject(const GameObject& object, const Mat4& worldToClip, float opacity, const Stencil& stencil);
    /// Draws all that was added, and forgets it.
    void Flush(Vec2 pictureSize);

private:
    struct Batch {
        const Texture* Page = nullptr;
        Stencil Where;
        int FirstIndex = 0;
        int IndexCount = 0;
        const GameObject* Object = nullptr;
        Mat4 WorldToClip{1};
        float Opacity = 1;
    };
    struct Device;

    void Draw(const Batch& batch, Vec2 pictureSize) const;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::unique_ptr<Device> _device;
};

}  // namespace engine
