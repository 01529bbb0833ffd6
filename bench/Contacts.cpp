#include <benchmark/benchmark.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "host/HeadlessHost.h"

using namespace engine;

namespace {

/// Walks its lane for ever, starting again at the near end.
class Walker : public Component {
public:
    static constexpr float kLaneLength = 50;

    void Update() override {
        constexpr float kSpeed = 3;
        Owner().Translate(kForward * (kSpeed * DeltaTime()));
        const Vec3 place = Owner().LocalPosition();
        Owner().SetLocalPosition({place.x, 0, glm::mod(place.z, kLaneLength)});
    }
};

/// One fixed step of so many trigger capsules, in lanes of fifty where every other one walks against the rest.
void Contacts(benchmark::State& state) {
    host::HeadlessHost host({.FramesPerSecond = 50});
    Application application(host, {});
    for (int index = 0; index < state.range(0); ++index) {
        constexpr int kPerLane = Walker::kLaneLength;
        GameObject& walker = GameObject::Create("Walker");
        walker.SetLocalPosition({index / kPerLane, 0, index % kPerLane});
        walker.SetForward(index % 2 == 0 ? kForward : -kForward);
        walker.AddComponent<Walker>();
        auto& capsule = walker.AddComponent<CapsuleCollider>();
        capsule.Radius = 0.2f;
        capsule.IsTrigger = true;
    }
    for (auto _ : state) host.Step();
}
BENCHMARK(Contacts)->Name("contacts")->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
