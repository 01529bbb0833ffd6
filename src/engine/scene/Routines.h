#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

/// A routine under way. A `Ref` to it tests false once it has ended.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& host, Routine routine);

    void Stop() { EndLife(); }

private:
    friend class Routines;

    Ref<Component> _host;
    Routine _routine;
};

/// Resumes the running routines, in the order they were started.
class Routines {
public:
    Ref<RunningRoutine> Start(Component& host, Routine routine);
    void Resume(Wait::Moment moment);
    void StopAll(const Component& host);
    void Clear() { _running.clear(); }

private:
    static void Step(RunningRoutine& running, Wait::Moment moment);

    std::vector<std::unique_ptr<RunningRoutine>> _running;
};

}  // namespace engine
