/*
 * Holds the started routines and steps them at each moment of the frame. Ended ones are first only
 * marked by `Stop`, and `Resume` erases them after its walk, so stopping a routine during a step
 * does not shift the list.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

RunningRoutine::RunningRoutine(Component& host, Routine routine) : _host(host), _routine(std::move(routine)) {}

Ref<RunningRoutine> Routines::Start(Component& host, Routine routine) {
    RunningRoutine& running = *_running.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
    // A fresh promise waits for `Update` from frame 0 and time 0, so this runs the routine to its
    // first wait.
    Step(running, Wait::Moment::Update);
    return running;
}

void Routines::Resume(Wait::Moment moment) {
    // Those that are started on the way have already had their turn.
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) Step(*_running[index], moment);
    std::erase_if(_running, [](const auto& running) { return !running->Life().IsAlive(); });
}

void Routines::Step(RunningRoutine& running, Wait::Moment moment) {
    if (!running.Life().IsAlive()) return;
    try {
        if (running._host) running._routine.ResumeIfDue(moment);
        if (!running._host || running._routine.IsDone()) running.Stop();
    } catch (...) {
        // The promise reports what the routine's body throws; a condition tested by `ResumeIfDue`
        // throws outside the body and lands here.
        running.Stop();
        ReportCurrentException();
    }
}

void Routines::StopAll(const Component& host) {
    for (const auto& running : _running) {
        if (running->_host == &host) running->Stop();
    }
}

}  // namespace engine
