#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ParticleEmitter;

/// Emitters and their particles, which live in the object's own space and so move and scale with it. It plays whenever
/// it is switched on. Playing, pausing and stopping take the systems below it along, and those are tinted by what the
/// topmost one has in its `Properties` or its material.
class ParticleSystem : public Renderer {
public:
    /// Goes on after a pause, or else starts from the beginning unless it is still emitting.
    void Play();
    void Pause();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();

    bool IsPlaying() const { return !_isPaused && !IsStopped(); }
    bool IsPaused() const { return _isPaused; }
    /// Nothing is emitted and no particle is left, here or below.
    bool IsStopped() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Takes "Duration", "Loop", "Tint", "Sheet" and "Emitters" too; see docs/rendering.md.
    void Read(const Json& values, Archive& archive) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Submit(DrawList& list, const View& view) const override;

    float Duration = 1;
    bool Loop = false;
    /// Moves and stretches the room in which particles are born. A steady emission grows with the scale's z.
    Vec3 ShapePosition{};
    Vec3 ShapeScale{1};

private:
    struct Particle {
        const ParticleEmitter* Emitter;
        Vec3 Position;
        Vec3 Velocity;
        Vec4 Color;
        float Size;
        float Angle;
        float Spin;
        float Age;
        float Life;
    };

    void Restart();
    void EmitBetween(float from, float to);
    void Emit(const ParticleEmitter& emitter);
    Vec4 Tint() const;
    Mat4 Placement(const Particle& particle, const View& view) const;
    std::vector<ParticleSystem*> Family() const;

    std::shared_ptr<const std::vector<ParticleEmitter>> _emitters;
    std::vector<Particle> _particles;
    PropertyId _tint = "_TintColor";
    Vec2i _sheet{1};
    Random _random{0};
    float _time = 0;
    bool _isEmitting = false;
    bool _isPaused = false;
};

}  // namespace engine
