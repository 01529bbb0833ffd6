#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/gpu/GPUAnimaConfig.h"
#include "engine/render/MeshRenderer.h"

/// A soldier's part that the vertex shader poses from baked textures. All such parts of a model share their materials;
/// the time and the colours go into the renderer's property block. The soldier runs the clock.
class GPUAnimation : public engine::Component {
public:
    static constexpr float FrameRate = 30;

    /// Where a clip lies on the baked time axis, and how long it takes to play. All in seconds.
    struct Clip {
        float Start = 0;
        float End = 0;
        float Duration = 0;
        bool IsLoop = false;
    };

    GPUAnimation() = default;
    /// A copy finds a renderer of its own when it is set up.
    GPUAnimation(const GPUAnimation& other)
        : Component(other), Config(other.Config), CurArmsType(other.CurArmsType), ClipInfos(other.ClipInfos) {}

    /// Makes the part ready for a new wearer.
    void Init();
    void Setup();
    void SetShadow();

    /// The clip of that name for `CurArmsType`, or null.
    const GPUAnimaClipInfoConfig* GetClipInfos(std::string_view name) const;
    /// Throws when there is no such clip.
    Clip GetData(std::string_view name) const;

    void SetAnimationParam(float val) { Pose(*m_meshRender, val); }
    /// Sets the time on the renderer of a part, which a soldier keeps at hand: posing every part in every step then
    /// reads nothing of the parts themselves.
    static void Pose(engine::MeshRenderer& renderer, float time) { renderer.Properties.SetFloat(m_vatTimeID, time); }
    /// On the same object, ready once the part is set up.
    engine::MeshRenderer& Renderer() const { return *m_meshRender; }
    /// The first pose of "Idle".
    void SetDefault() { SetAnimationParam(GetData("Idle").Start); }
    void SetMaterialColor(engine::Color col) { m_meshRender->Properties.SetColor(m_colorID, col); }
    void SetDarkMaterialColor(engine::Color col) { m_meshRender->Properties.SetColor(m_darkColorID, col); }

    /// Takes "Config" and "CurArmsType".
    void Read(const engine::Json& values, engine::Archive& archive) override;

    std::shared_ptr<const GPUAnimaConfig> Config;
    GPUAnimaArmsType CurArmsType = GPUAnimaArmsType::DAOBIN;
    const std::vector<GPUAnimaClipInfoConfig>* ClipInfos = nullptr;  ///< The tuning's list; clips play by `Config`.

private:
    static constexpr engine::PropertyId m_colorID = "_Color";
    static constexpr engine::PropertyId m_darkColorID = "_DarkColor";
    static constexpr engine::PropertyId m_vatTimeID = "_vatTime";

    /// On the same object, so it lasts as long as this part. Posing goes straight to it, every step, for every part.
    engine::MeshRenderer* m_meshRender = nullptr;
};
