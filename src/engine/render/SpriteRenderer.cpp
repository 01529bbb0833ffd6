/*
 * Draws a sprite as up to nine quads, cut where its border meets its middle. SetSprite puts the
 * texture into the renderer's own material, and Submit passes the colour and the texture region
 * with each quad.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/assets/Archive.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (!_sprite) return;
    if (SharedMaterials().empty()) SetSharedMaterial(std::make_shared<Material>(Shader::Find("sprite")));
    OwnMaterial().SetTexture("_MainTex", _sprite->Texture);
}

void SpriteRenderer::Read(const Json& values, Archive& archive) {
    // Comes first, so that a material named in the values is there before SetSprite would fall
    // back to the default one.
    Renderer::Read(values, archive);
    if (values.contains("Sprite")) SetSprite(archive.Load<Sprite>(values["Sprite"].get<std::string>()));
    if (values.contains("SlicedSize")) SlicedSize = FromJson<Vec2>(values["SlicedSize"]);
    ReadMember(values, "Color", Color);
}

void SpriteRenderer::Submit(DrawList& list, const View&) const {
    if (!_sprite) return;
    const Vec2 size = SlicedSize.value_or(_sprite->Size());
    const Vec2 borderPixels = SlicedSize ? _sprite->Border : Vec2(0);
    // Half the size is the limit, so that opposite borders never cross. A border of 0.2 on a width
    // of 0.3 becomes 0.15, and the empty middle column is skipped below.
    const Vec2 border = glm::min(borderPixels / _sprite->PixelsPerUnit, size / 2.f);
    const Vec2 borderShare = borderPixels / Vec2(_sprite->Texture->Size());
    const std::array<Vec2, 4> cuts{Vec2(0), border, size - border, size};
    const std::array<Vec2, 4> shares{Vec2(0), borderShare, 1.f - borderShare, Vec2(1)};

    PropertyBlock slice;
    // Premultiplies the colour: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
    slice.SetVector("_Color", Vec4(Vec3(Color.ToVec4()), 1) * Color.A);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 from(cuts[column].x, cuts[row].y);
            const Vec2 extent = Vec2(cuts[column + 1].x, cuts[row + 1].y) - from;
            if (extent.x <= 0 || extent.y <= 0) continue;
            // Rows count from the bottom but v from the top: with a border share of 0.2, row 0
            // reads v from 0.8 to 1.
            slice.SetVector("_Region",
                            {shares[column].x, 1 - shares[row + 1].y, shares[column + 1].x, 1 - shares[row].y});
            const Vec3 centre(from + extent / 2.f - _sprite->Pivot * size, 0);
            list.AddQuad(SharedMaterial(), Owner().LocalToWorld() * QuadAt(centre, kRight * extent.x, kUp * extent.y),
                         slice);
        }
    }
}

}  // namespace engine
