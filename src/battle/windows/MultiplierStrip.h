#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/widgets/Container.h"

namespace Pellory {
class Clock;
}

/// The result window's row of multipliers and the arrow that sweeps along it. The layout says what they are: between
/// the first child and the arrow, each child is a text such as "×3" that is placed by its segment's right edge.
class MultiplierStrip : public engine::Container {
public:
    static constexpr const char* kAddress = "ui://Battle/Com_Raffle";

    /// Puts the arrow back at its start, at rest.
    void Rewind();
    /// `onMove` runs after every step of the arrow.
    void Start(engine::Action onMove);
    void Stop();
    /// The multiplier over the arrow.
    int GetRewardMutiple() const;

protected:
    void OnBuilt() override;

private:
    struct Segment {
        float RightEdge;
        int Multiplier;
    };

    void MoveArrow();

    std::vector<Segment> _segments;
    engine::Ref<engine::Widget> Image_Arrows;
    engine::Vec2 defaultPos{};
    float dirction = 0;  ///< The arrow's next step.
    std::shared_ptr<Pellory::Clock> _sweep;
};
