#include "engine/render/RenderAssets.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

std::shared_ptr<Object> LoadShader(Archive& archive, const std::string& file) {
    return std::make_shared<Shader>(archive.Read(file));
}

std::shared_ptr<Object> LoadMaterial(Archive& archive, const std::string& file) {
    return Material::FromJson(ParseJson(archive.Read(file)), archive);
}

std::shared_ptr<Object> LoadTexture(Archive& archive, const std::string& file) {
    // Baked animations are read texel by texel, so they need neither filtering nor smaller levels. A level shows a few
    // of them, and which ones changes from battle to battle, so the driver gives back those that go undrawn: made
    // again, they cost no more than at their first use.
    if (file.starts_with("baked/")) {
        auto texture = Texture::FromFile(archive.Read(file), {TextureFilter::Nearest}, archive.Rereader(file));
        Shared<Graphics>().GiveBackWhenUndrawn(texture);
        return texture;
    }
    return Texture::FromFile(archive.Read(file), {TextureFilter::Mipmaps, file.ends_with(".tiled.png")});
}

std::shared_ptr<Object> LoadSprite(Archive& archive, const std::string& file) {
    const Json description = ParseJson(archive.Read(file));
    auto sprite = std::make_shared<Sprite>(archive.Load<Texture>(description.at("Texture").get<std::string>()));
    ReadMember(description, "PixelsPerUnit", sprite->PixelsPerUnit);
    ReadMember(description, "Pivot", sprite->Pivot);
    ReadMember(description, "Border", sprite->Border);
    return sprite;
}

}  // namespace

void AddRenderAssets(Assets& assets) {
    assets.AddLoader(".shader", LoadShader);
    assets.AddLoader(".material", LoadMaterial);
    assets.AddLoader(".png", LoadTexture);
    assets.AddLoader(".sprite", LoadSprite);
    assets.AddComponentType<Atmosphere>("Atmosphere");
    assets.AddComponentType<Camera>("Camera");
    assets.AddComponentType<LineRenderer>("LineRenderer");
    assets.AddComponentType<MeshRenderer>("MeshRenderer");
    assets.AddComponentType<ParticleSystem>("ParticleSystem");
    assets.AddComponentType<SpriteRenderer>("SpriteRenderer");
    assets.AddComponentType<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
