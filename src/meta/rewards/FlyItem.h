#pragma once

#include <string>

#include "engine/widgets/Container.h"

/// One icon of a flight: it bursts out near the start, drifts, and darts to the end.
class FlyItem {
public:
    struct Route {
        engine::Vec2 From;
        engine::Vec2 To;
        float LowestScatter;
        float HighestScatter;
    };
    static constexpr int kNoSound = -1;
    static constexpr int kIdle = 0;
    static constexpr int kFlying = 1;

    explicit FlyItem(engine::Container& view);

    void SetIcon(const std::string& url);
    /// Shows it, in the place from which its flight is measured.
    void SetDefaultPos(engine::Vec2 defaultPos);
    void Fly(const Route& route, int soundId, engine::Action onLanded);
    /// From the start of a flight to the landing.
    float FlightSeconds() const;
    void Hide(engine::Action onHidden);
    /// Out of sight and idle, without calling anybody back.
    void Park();

    engine::Ref<engine::Container> View;
    int State = kIdle;

private:
    engine::Ref<engine::Widget> _icon;
    engine::Ref<engine::Transition> _fly;
    engine::Ref<engine::Transition> _hide;
};
