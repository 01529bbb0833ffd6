#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/particles/CustomEffect.h"
#include "framework/resources/AssetsBundles.h"

namespace Pellory {

/// Shows effect templates through the object pools, and sweeps the finished ones back once a second.
class ParticleService : public Singleton<ParticleService> {
public:
    ParticleService();

    /// Null, with an error logged, when the archive lacks the effect. Without a parent it goes under "[Effect]".
    std::shared_ptr<CustomEffect> ShowParticle(const std::string& name, const BundleName& bundle, engine::Vec3 position,
                                               engine::Vec3 eulerRotation, engine::GameObject* parent = nullptr,
                                               bool isLoop = false, bool isFollowGamePause = true);
    /// The same at the world's origin.
    std::shared_ptr<CustomEffect> ShowParticle(const std::string& name, const BundleName& bundle, bool isLoop = false);
    std::shared_ptr<CustomEffect> ShowParticle(const std::string& name, const BundleName& bundle,
                                               bool isFollowGamePause, bool isLoop);

    /// Ends a live effect at once, which is the only way a looping one ends.
    void RecycleLoop(std::shared_ptr<CustomEffect> effect);
    /// Ends it in the first sweep after `time` seconds.
    void DelayRecycleEffect(const std::shared_ptr<CustomEffect>& effect, float time);
    void RecycleAll();

    void Pause();
    void Resume();
    /// Sets the looping of every particle system on the object and below it.
    void SetLoop(engine::GameObject* object, bool loop);

private:
    void Sweep();

    std::vector<std::shared_ptr<CustomEffect>> _customEffects;
    bool _isPause = false;
};

}  // namespace Pellory
