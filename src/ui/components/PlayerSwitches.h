#pragma once

#include <array>

#include "ui/components/Com_Select.h"

/// The switches for music, sound, vibration and shadows, as the settings and the pause menu both have them.
class PlayerSwitches {
public:
    /// Takes the window's four `Com_Select` of these names, in the order above.
    void Bind(const engine::Container& window, const std::array<const char*, 4>& names);
    /// Shows the captions and what is stored.
    void Refresh() const;

    engine::Event<> ShadowsChanged;

private:
    engine::Ref<Com_Select> _music;
    engine::Ref<Com_Select> _sound;
    engine::Ref<Com_Select> _shake;
    engine::Ref<Com_Select> _shadows;
};
