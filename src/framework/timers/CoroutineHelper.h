#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Pellory {

enum class DELAY { WaitForFixedUpdate, WaitForEndOfFrame, WaitForNextFrame };

/// One-shot delayed actions. Each is a routine of its host, and never runs when the host goes first.
class CoroutineHelper {
public:
    /// Waits in game time, or in real time, where a delay of zero or less runs the action at once.
    static engine::Ref<engine::RunningRoutine> DelayToDo(engine::Component& host, float delayTime,
                                                         engine::Action action, bool ignoreTimeScale = false);
    static void DelayToDo(engine::Component& host, DELAY delay, engine::Action action);

    static bool IsNullOrEntry(std::string_view text) { return text.empty(); }
};

}  // namespace Pellory
