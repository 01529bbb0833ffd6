/*
 * Simulates particles on the processor and turns them into quads for the draw list. Restart opens
 * a run with what is due at time 0; LateUpdate then moves the living, emits what the step brings
 * and drops the dead, and Submit draws what is left. Particles point straight into the emitter
 * list that Read builds, so that list has to outlive them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Blends the two steps around `progress`, which must lie within 0 to 1: for {0, 1, 0} at 0.75 the
// place is 1.5, giving 0.5. At exactly 1 the clamp keeps the second index inside the list, which
// must not be empty.
float Sample(const std::vector<float>& steps, float progress) {
    const float place = progress * (steps.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - before);
}

/// A direction between two angles away from `axis`, evenly spread over that belt of the sphere.
Vec3 DirectionAround(Vec3 axis, Vec2 angles, Random& random) {
    // Equal slices of a sphere's height have equal areas, so the height is drawn evenly and not
    // the angle, which would crowd the poles. Angles of 0 to 180 give heights from 1 to -1.
    const Vec2 heights = glm::cos(glm::radians(angles));
    const float height = std::lerp(heights.x, heights.y, random.Range(0.f, 1.f));
    const float turn = glm::radians(random.Range(0.f, 360.f));
    // Rounding can take the height just past 1, and the root of a negative number would be NaN.
    const float radius = std::sqrt(std::max(0.f, 1 - height * height));
    return Quat(kUp, Normalized(axis)) * Vec3(radius * std::cos(turn), height, radius * std::sin(turn));
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        // A paused system merely goes on, even if it had finished emitting; one that was neither
        // paused nor emitting restarts and keeps its living particles.
        if (!std::exchange(system->_isPaused, false) && !system->_isEmitting) system->Restart();
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Family()) system->_isPaused = true;
}

void ParticleSystem::Stop() {
    // The pause is lifted as well, or LateUpdate would leave the remaining particles frozen.
    for (ParticleSystem* system : Family()) system->_isEmitting = system->_isPaused = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->_particles.clear();
}

bool ParticleSystem::IsStopped() const {
    return std::ranges::none_of(Family(), [](const ParticleSystem* system) {
        // A system that is not running is passed over, even if it has particles left.
        return system->IsRunning() && (system->_isEmitting || !system->_particles.empty());
    });
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Owner().ComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Read(const Json& values, Archive& archive) {
    // Set before the base class reads, so that a layer given in the values still wins.
    SortingLayer = engine::SortingLayer::Effect;
    Renderer::Read(values, archive);
    ReadMember(values, "Duration", Duration);
    ReadMember(values, "Loop", Loop);
    ReadMember(values, "Sheet", _sheet);
    if (values.contains("Tint")) _tint = PropertyId(values["Tint"].get<std::string>());
    std::vector<ParticleEmitter> emitters;
    ReadMember(values, "Emitters", emitters);
    if (Duration <= 0 || _sheet.x < 1 || _sheet.y < 1) Fail("Duration and Sheet must be above 0");
    for (const ParticleEmitter& emitter : emitters) {
        // Sample and Emit index these lists without a check of their own.
        if (emitter.Colors.empty() || emitter.SizeOverLife.empty() || emitter.AlphaOverLife.empty()) {
            Fail("an emitter has an empty list");
        }
        // A run's time is cut off at Duration, so an emitter with a longer delay would never emit.
        if (emitter.Delay >= Duration) Fail("an emitter's Delay must be below the Duration");
    }
    _emitters = std::make_shared<const std::vector<ParticleEmitter>>(std::move(emitters));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The id fills the upper half, so systems enabled in the same frame differ, and the frame
    // makes one system differ from run to run. The cast comes first, as a 32-bit shift would lose
    // the id.
    _random = Random(static_cast<std::uint64_t>(InstanceId()) << 32 | App().Time.Frame);
    _particles.clear();
    Restart();
}

/// What is born at the very start appears at once, in the frame that starts the system, though its first update may
/// only come in the next one.
void ParticleSystem::Restart() {
    // Births are counted as a difference between two times, so a burst without delay needs a start
    // before 0: from 0 to 0 nothing would be born.
    constexpr float kBeforeStart = -1;
    _time = 0;
    _isEmitting = true;
    _isPaused = false;
    EmitBetween(kBeforeStart, 0);
}

void ParticleSystem::LateUpdate() {
    if (_isPaused) return;
    const float step = DeltaTime();
    // The living move before new ones are emitted, so a newborn is first drawn at its birthplace
    // with age 0. Velocities are in the object's space, so gravity tilts with the object.
    for (Particle& particle : _particles) {
        particle.Velocity.y -= particle.Emitter->Gravity * step;
        // Dividing slows a particle without ever turning it round: a drag of 2 over a step of 1
        // leaves a third of the speed, where multiplying by 1 - 2 would reverse it.
        particle.Velocity /= 1 + particle.Emitter->Drag * step;
        particle.Position += particle.Velocity * step;
        particle.Age += step;
    }
    if (_isEmitting) {
        EmitBetween(_time, std::min(_time + step, Duration));
        _time += step;
        if (_time >= Duration) {
            _isEmitting = false;
            if (Loop) Restart();
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!_emitters) return;
    for (const ParticleEmitter& emitter : *_emitters) {
        // The total born up to a time. Subtracting two totals carries fractions over without
        // storing them: at a rate of 10 and steps of 0.04 the totals are 0, 0 and 1, so the third
        // step bears one. If a shrinking scale lowers the total, the count is negative and nothing
        // is born.
        const auto bornBefore = [&](float time) {
            if (time < emitter.Delay) return 0;
            return emitter.Burst + static_cast<int>((time - emitter.Delay) * emitter.Rate * ShapeScale.z);
        };
        for (int count = bornBefore(to) - bornBefore(from); count > 0; --count) Emit(emitter);
    }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter) {
    const auto within = [this](Vec2 range) { return std::lerp(range.x, range.y, _random.Range(0.f, 1.f)); };
    Vec3 place = emitter.Offset;
    for (int axis = 0; axis < 3; ++axis) place[axis] += emitter.Box[axis] * within({-0.5f, 0.5f});
    const Vec3 direction = DirectionAround(emitter.Direction, emitter.Spread, _random);
    // The shape scales the offset and box but not the radius: with an offset of 1, a box of 4, a
    // scale of 2 and a position of 10, an axis ranges from 8 to 16.
    _particles.push_back({.Emitter = &emitter,
                          .Position = ShapePosition + place * ShapeScale + direction * emitter.Radius,
                          .Velocity = direction * within(emitter.Speed),
                          .Color = emitter.Colors[_random.Range(0, static_cast<int>(emitter.Colors.size()))].ToVec4(),
                          .Size = within(emitter.Size),
                          .Angle = glm::radians(within(emitter.Angle)),
                          .Spin = glm::radians(within(emitter.Spin)),
                          .Age = 0,
                          .Life = within(emitter.Life)});
}

Vec4 ParticleSystem::Tint() const {
    // The climb ends at the first parent without a system, so a gap in the hierarchy starts a
    // separate tint.
    const ParticleSystem* top = this;
    while (const GameObject* parent = top->Owner().Parent()) {
        const auto* above = parent->FindComponent<ParticleSystem>();
        if (!above) break;
        top = above;
    }
    const Vec4* tint = top->Properties.Find(top->_tint);
    if (!tint && !top->SharedMaterials().empty()) tint = top->SharedMaterial().Find(top->_tint);
    return tint ? *tint : Vec4(1);
}

Mat4 ParticleSystem::Placement(const Particle& particle, const View& view) const {
    const ParticleEmitter& emitter = *particle.Emitter;
    const Mat4& toWorld = Owner().LocalToWorld();
    Vec3 right = view.Right;
    Vec3 up = view.Up;
    if (emitter.Facing == ParticleFacing::Ground) {
        right = Normalized(toWorld[0]);
        up = Normalized(toWorld[2]);
    } else if (emitter.Facing == ParticleFacing::Motion) {
        // `up` becomes the motion with its part along the view taken out, so the picture faces the
        // viewer while its top follows the path. A stretch of 0.1 at speed 5 makes it 1.5 times as
        // long.
        right = Normalized(glm::cross(Vec3(toWorld * Vec4(particle.Velocity, 0)), view.Forward));
        up = glm::cross(view.Forward, right) * (1 + emitter.Stretch * glm::length(particle.Velocity));
    }

    const float angle = particle.Angle + particle.Spin * particle.Age;
    const Vec2 turn(std::cos(angle), std::sin(angle));
    const float width =
        particle.Size * Sample(emitter.SizeOverLife, particle.Age / particle.Life) * glm::length(toWorld[0]);
    // The cosine shrinks the height through zero to negative, which shows the picture turned over;
    // the factor keeps this out of step with the spin.
    const float height = emitter.Tumbles ? width * std::cos(2.3f * angle) : width;
    return QuadAt(toWorld * Vec4(particle.Position, 1), (right * turn.x + up * turn.y) * width,
                  (up * turn.x - right * turn.y) * height);
}

void ParticleSystem::Submit(DrawList& list, const View& view) const {
    if (_particles.empty()) return;
    const Vec4 tint = Tint();
    const Vec2 cellSize = 1.f / Vec2(_sheet);
    PropertyBlock look;
    for (const Particle& particle : _particles) {
        const ParticleEmitter& emitter = *particle.Emitter;
        const Vec4 color = particle.Color * glm::mix(Vec4(1), tint, emitter.Tinted);
        const float alpha = color.a * Sample(emitter.AlphaOverLife, particle.Age / particle.Life);
        // On a sheet of 4 by 2, cell 6 is column 2 of row 1, so its corner is (0.5, 0.5).
        const Vec2 corner = Vec2(emitter.Cell % _sheet.x, emitter.Cell / _sheet.x) * cellSize;
        // The colour is premultiplied for Painter's blending: at full glow its alpha is 0, so what
        // lies behind stays whole and light is added.
        look.SetVector("_Color", Vec4(Vec3(color), 1 - emitter.Glow) * alpha);
        look.SetVector("_Region", {corner, corner + cellSize});
        list.AddQuad(SharedMaterial(), Placement(particle, view), look);
    }
}

}  // namespace engine
