#pragma once

#include "engine/scene/GameObject.h"

namespace engine {
class ParticleSystem;
}

/// One live effect of `ParticleService`. Both references are empty once it has been recycled.
class CustomEffect {
public:
    CustomEffect(engine::GameObject& object, bool isLoop, bool isFollowGamePause);

    /// Whether the effect is over, by itself or because its delay has passed.
    bool Update() const;
    /// A looping effect never ends, and neither does one that somebody has switched off.
    bool IsEnd() const;
    void Pause();
    void Resume();
    /// Stops the particles and returns the object to its pool.
    void Recycle();
    void StartDelayRecycle(float time);
    /// Switches on those of the children "Low", "Middle" and "High" that the device's tier can afford.
    void SetParticleByPerformance();

    engine::Ref<engine::GameObject> GameObject;
    engine::Ref<engine::ParticleSystem> ParticleSystem;  ///< The first one on the object or below it.

private:
    bool _isLoop;
    bool _isFollowGamePause;
    bool _isInDelayRecycle = false;
    double _recycleTime = 0;  ///< In game time.
};
