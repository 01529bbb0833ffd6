/*
 * Turns the baked clip table in `Config` into times for the vertex shader and readies the part's
 * renderer. `Read` loads the table; `Init` or `Setup` must then find the renderer before the part
 * is posed or coloured. Clips are looked up by name in the list for the present `CurArmsType`, so
 * the same name can give other times after a change of troop.
 */
#include "battle/soldiers/GPUAnimation.h"

#include "battle/ports/SoldierOutfitter.h"
#include "config/tuning/GameConfigService.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "framework/Port.h"

using namespace engine;

void GPUAnimation::Read(const Json& values, Archive& /*archive*/) {
    GPUAnimaConfig config;
    ReadMember(values, "Config", config);
    Config = std::make_shared<const GPUAnimaConfig>(std::move(config));
    ReadMember(values, "CurArmsType", CurArmsType);
}

void GPUAnimation::Init() {
    Setup();
    ClipInfos = &GameConfigService::Instance().GetGPUClipInfos(CurArmsType);
}

void GPUAnimation::Setup() {
    // The renderer and the bake's constants are set up once; later calls only follow the shadow
    // switch.
    if (!m_meshRender) {
        m_meshRender = &Owner().GetComponent<MeshRenderer>();
        m_meshRender->SetCrowded(true);
        const GPUAnimaGlobalConfig& baked = Config->GlobalParam;
        for (const auto& material : m_meshRender->SharedMaterials()) {
            material->SetFloat("_posMax", baked.PositionMax);
            material->SetFloat("_posMin", baked.PositionMin);
            material->SetFloat("_numOfFrames", static_cast<float>(baked.NumOfFrame));
            material->SetFloat("_speed", baked.Speed);
        }
    }
    SetShadow();
}

void GPUAnimation::SetShadow() {
    const bool castsShadows = Port<SoldierOutfitter>::Get().GetOpenShadow();
    if (castsShadows == m_meshRender->CastsShadows) return;
    m_meshRender->CastsShadows = castsShadows;
    m_meshRender->Regroup();
}

const GPUAnimaClipInfoConfig* GPUAnimation::GetClipInfos(std::string_view name) const {
    const auto& clips = Config->ArmsClipInfos.at(static_cast<std::size_t>(CurArmsType)).ClipInfos;
    const auto found = std::ranges::find(clips, name, &GPUAnimaClipInfoConfig::Name);
    return found == clips.end() ? nullptr : &*found;
}

GPUAnimation::Clip GPUAnimation::GetData(std::string_view name) const {
    // A clip stops short of its last frames, so that the shader never blends into the next clip.
    constexpr float kEndMargin = 0.085f;
    const GPUAnimaClipInfoConfig* clip = GetClipInfos(name);
    if (!clip) Fail("\"{}\" has no clip \"{}\" for {}", Owner().Name, name, CurArmsType);
    // Frames become seconds: at 30 frames a second, frames 30 to 60 give Start 1, End 1.915 and
    // Duration 1. The margin shortens the stretch that is shown, not the playing time.
    const Vec2 range = Vec2(clip->FrameRange) / FrameRate;
    return {range.x, range.y - kEndMargin, range.y - range.x, clip->isLoop};
}
