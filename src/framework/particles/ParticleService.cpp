/*
 * Shows pooled particle effects and returns them when they are over. `ShowParticle` wraps an
 * object in a `CustomEffect` and puts it on the list of live effects, on which pausing and
 * sweeping work. The timer set up by the constructor runs `Sweep`, and `RecycleLoop` and
 * `RecycleAll` can end effects earlier.
 */
#include "framework/particles/ParticleService.h"

#include "engine/render/ParticleSystem.h"
#include "framework/resources/ResourcesService.h"
#include "framework/scene/Define.h"
#include "framework/timers/TimerService.h"

namespace Pellory {

using namespace engine;

ParticleService::ParticleService() {
    TimerService::Instance().Increase(0, 1, [this] {
        Sweep();
        return false;
    });
}

std::shared_ptr<CustomEffect> ParticleService::ShowParticle(const std::string& name, const BundleName& bundle,
                                                            Vec3 position, Vec3 eulerRotation, GameObject* parent,
                                                            bool isLoop, bool isFollowGamePause) {
    GameObject* object = ResourcesService::Instance().GetObjFromBundlePool(name, bundle, position, eulerRotation,
                                                                           parent ? parent : &Define::Effect());
    if (!object) {
        LogError("ShowParticle 未找到特效 {} {}", name, bundle.Text);
        return nullptr;
    }
    const auto effect = std::make_shared<CustomEffect>(*object, isLoop, isFollowGamePause);
    _customEffects.push_back(effect);
    // `Pause` does nothing while a pause lasts, so an effect born during one has to be paused
    // here.
    if (_isPause) effect->Pause();
    return effect;
}

std::shared_ptr<CustomEffect> ParticleService::ShowParticle(const std::string& name, const BundleName& bundle,
                                                            bool isLoop) {
    return ShowParticle(name, bundle, true, isLoop);
}

// The third argument is `isFollowGamePause` here, but `isLoop` in the overload with a single flag.
std::shared_ptr<CustomEffect> ParticleService::ShowParticle(const std::string& name, const BundleName& bundle,
                                                            bool isFollowGamePause, bool isLoop) {
    return ShowParticle(name, bundle, Vec3(0), Vec3(0), nullptr, isLoop, isFollowGamePause);
}

// Takes the pointer by value, so the effect survives its removal from the list. Only an effect
// still listed is recycled, which keeps a second call from pushing its object to the pool again.
void ParticleService::RecycleLoop(std::shared_ptr<CustomEffect> effect) {
    if (std::erase(_customEffects, effect) > 0) effect->Recycle();
}

void ParticleService::DelayRecycleEffect(const std::shared_ptr<CustomEffect>& effect, float time) {
    if (effect) effect->StartDelayRecycle(time);
}

void ParticleService::RecycleAll() {
    // Empties the list first, so that nothing done while recycling can disturb the loop.
    for (const auto& effect : std::exchange(_customEffects, {})) effect->Recycle();
}

void ParticleService::Pause() {
    // Pauses are not counted: one `Resume` ends any number of them.
    if (std::exchange(_isPause, true)) return;
    for (const auto& effect : _customEffects) effect->Pause();
}

void ParticleService::Resume() {
    if (!std::exchange(_isPause, false)) return;
    for (const auto& effect : _customEffects) effect->Resume();
}

void ParticleService::SetLoop(GameObject* object, bool loop) {
    if (!object) return;
    // Leaves the flag given to `ShowParticle` as it was, and `Sweep` goes by that flag.
    for (ParticleSystem* particles : object->ComponentsInChildren<ParticleSystem>()) particles->Loop = loop;
}

void ParticleService::Sweep() {
    // Walks a copy, because `RecycleLoop` erases from the list itself.
    for (const auto& effect : std::vector(_customEffects)) {
        if (effect->Update()) RecycleLoop(effect);
    }
}

}  // namespace Pellory
