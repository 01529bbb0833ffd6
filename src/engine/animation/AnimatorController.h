#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/scene/Object.h"

namespace engine {

struct AnimatorState {
    std::string Name;
    bool Loops = false;
    std::string While;     ///< The bool that keeps the animator in this state, if any.
    std::string Trigger;   ///< The trigger that enters this state; it lasts until another trigger or `Animator::Play`.
    std::string EndEvent;  ///< Raised when a clip that does not loop has run out.
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (Name, Loops, While, Trigger, EndEvent))

/// The asset of a ".controller" file: the states that animators go through. Each layer has its own clip for each state,
/// which the animated model brings under the name "Layer.State".
class AnimatorController : public Object {
public:
    std::vector<std::string> Layers;
    std::vector<AnimatorState> States;  ///< The first is where an animator rests.

    std::string ClipName(int layer, int state) const { return Layers.at(layer) + "." + States.at(state).Name; }

    BOOST_DESCRIBE_CLASS(AnimatorController, (), (Layers, States), (), ())
};

}  // namespace engine
