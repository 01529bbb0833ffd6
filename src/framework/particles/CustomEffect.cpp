/*
 * Wraps one pooled effect object until it goes back. `Update` only tells whether the effect is
 * over; its owner must then call `Recycle`, which empties both references and turns `Pause` and
 * `Resume` into no-ops.
 */
#include "framework/particles/CustomEffect.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pools/ObjectPoolHelper.h"
#include "framework/scene/Define.h"

CustomEffect::CustomEffect(engine::GameObject& object, bool isLoop, bool isFollowGamePause)
    : GameObject(object),
      ParticleSystem(object.FindComponentInChildren<engine::ParticleSystem>()),
      _isLoop(isLoop),
      _isFollowGamePause(isFollowGamePause) {
    SetParticleByPerformance();
}

bool CustomEffect::Update() const {
    if (!GameObject) return true;
    // A started delay replaces the test of the particles, so it ends a looping effect too, and
    // keeps one that has already stopped.
    return _isInDelayRecycle ? engine::App().Time.Game >= _recycleTime : IsEnd();
}

bool CustomEffect::IsEnd() const {
    // An object without a particle system counts as stopped.
    if (_isLoop || (ParticleSystem && !ParticleSystem->IsStopped())) return false;
    return !GameObject || GameObject->IsActiveSelf();
}

void CustomEffect::Pause() {
    if (_isFollowGamePause && ParticleSystem) ParticleSystem->Pause();
}

void CustomEffect::Resume() {
    // Plays only what is paused, so that a finished effect does not start again.
    if (_isFollowGamePause && ParticleSystem && ParticleSystem->IsPaused()) ParticleSystem->Play();
}

void CustomEffect::Recycle() {
    if (const auto particles = std::exchange(ParticleSystem, nullptr)) particles->Stop();
    Helper::ObjectPoolHelper::Instance().Push(std::exchange(GameObject, nullptr));
}

void CustomEffect::StartDelayRecycle(float time) {
    _isInDelayRecycle = true;
    _recycleTime = engine::App().Time.Game + time;
}

void CustomEffect::SetParticleByPerformance() {
    constexpr std::pair<const char*, int> kTierOfPart[] = {{"Low", 1}, {"Middle", 2}, {"High", 3}};
    for (const auto& [name, tier] : kTierOfPart) {
        // On tier 2, "Low" and "Middle" are switched on and "High" is switched off.
        if (engine::GameObject* part = GameObject->FindChild(name))
            part->SetActive(Pellory::Define::performance() >= tier);
    }
}
