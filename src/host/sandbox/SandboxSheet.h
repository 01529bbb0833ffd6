#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Window.h"

namespace host {

/// One of the sandbox's two sheets. It lies over the game, which is paused until the sheet is gone.
class SandboxSheet : public engine::Window {
public:
    using Outcome = std::function<void(bool)>;

    /// `onEnd` hears whether the placard ran to its end.
    static void ShowAdvert(bool isRewarded, Outcome onEnd);
    /// `onEnd` hears whether the player paid.
    static void ShowPayment(const std::string& title, Outcome onEnd);

private:
    static SandboxSheet& Open(const std::string& component, Outcome onEnd);

    void EndOnTap(const char* button, bool outcome);
    void CountDown();
    void End(bool outcome);

    Outcome _onEnd;
    float _secondsShown = 0;
};

}  // namespace host
