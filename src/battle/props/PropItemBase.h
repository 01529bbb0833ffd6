#pragma once

#include <string>

#include "battle/towers/BuildAI.h"
#include "config/tables/PropConfig.h"

/// The effect of a prop in use. `PropServices` starts it, updates it until it is over and then ends it; when the battle
/// is cleared first, it is only recycled.
class PropItemBase : public engine::Tracked {
public:
    void InitData(const Pellory::PropConfig& propConfig);

    virtual void OnStart() { Effect(true); }
    /// Once a frame while the battle runs.
    virtual void Updata();
    /// The same prop was used again.
    virtual void Refresh() { EffectTime = {0, PropData->Time}; }
    /// For an effect that counts uses and not seconds.
    virtual void ChangeCount(int /*value*/) {}
    virtual bool IsOver() const { return SecondsLeft() <= 0; }
    virtual void OnEnd();
    /// Gives back whatever it has borrowed.
    virtual void Recycle() {}

    const Pellory::PropConfig* PropData = nullptr;
    engine::Vec2 EffectTime{};  ///< Seconds gone, and seconds in all.

protected:
    /// Switches what the prop does on or off.
    virtual void Effect(bool isOn) = 0;

    float Strength() const { return PropData->Value.at(0); }
    float SecondsLeft() const { return EffectTime.y - EffectTime.x; }
    static Towers PlayerTowers();
    /// Hastens or slows the production of those towers, and the flow of their lines.
    static void SetPace(const Towers& towers, bool isFaster, float percent);
};
