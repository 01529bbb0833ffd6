#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer;
class Model;
struct AnimationClip;

/// Goes through the states of a controller and poses the model of its object's mesh renderer with their clips.
/// Without a model, or without a clip, a state takes no time. Switching the component off holds the pose; switching its
/// object off forgets state, parameters and weights, so that a pooled object starts afresh.
class Animator : public Component {
public:
    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    void SetBool(const std::string& name, bool value);
    /// Fades into the state of that trigger, if the controller has one.
    void SetTrigger(std::string_view name);
    /// Cuts to the start of a state; throws when the controller has none of that name.
    void Play(std::string_view state);
    /// The present state's name; empty without a controller.
    std::string_view State() const;

    /// Each layer is laid over those before it by its weight: at first 1 for layer 0 and 0 for the others.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Raised with a state's `EndEvent`, such as "OnAttackOver", once the clip of the heaviest layer has run out.
    Event<const std::string&> AnimationEvent;

    void Read(const Json& values, Archive& archive) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Enter(int state, bool fades);
    int StateOfBools() const;
    const AnimationClip* ClipOf(int layer) const;
    float ClipLength() const;
    void ShowPose();

    std::shared_ptr<AnimatorController> _controller;
    std::shared_ptr<const Model> _model;
    Ref<MeshRenderer> _renderer;
    std::set<std::string> _raisedBools;
    std::vector<float> _weights{1};
    int _state = 0;
    double _time = 0;
    bool _hasEnded = false;
    Pose _pose;
    Pose _fadingPose;  ///< What was shown when the state was entered; empty after a cut.
};

}  // namespace engine
