/*
 * Moves a component through its life by comparing its own switch and its object's activity with
 * the state last acted on. Sync sets each flag before it calls the hook, so a hook that leads back
 * into Sync does not run twice.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_owner) Sync();
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!Owner().IsActiveInHierarchy()) Fail("A routine cannot start on the inactive object \"{}\"", Owner().Name);
    _hostsRoutines = true;
    return Shared<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Shared<Routines>().StopAll(*this);
}

void Component::Sync() {
    if (_owner->IsActiveInHierarchy() && !std::exchange(_isAwake, true)) Guarded([this] { Awake(); });
    if (!_owner->IsActiveInHierarchy()) StopAllRoutines();

    // Activity is asked again here, because Awake may have changed it.
    const bool runs = _isEnabled && _owner->IsActiveInHierarchy();
    if (std::exchange(_isRunning, runs) == runs) return;
    // The queue flag keeps a component that is switched off and on again before its start from
    // being queued twice.
    if (runs && !_hasStarted && !std::exchange(_isStartQueued, true)) Shared<Scene>()._starting.push_back(this);
    Guarded([&] { runs ? OnEnable() : OnDisable(); });
}

}  // namespace engine
