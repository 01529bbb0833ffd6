/*
 * Runs the state machine of a controller and writes the resulting pose into the mesh of the
 * renderer. Bools, triggers and Play choose a state through Enter, which restarts the clock;
 * LateUpdate then moves time on, shows the pose and raises the end event once. Awake must have
 * found the renderer and model before any pose can be shown.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Model.h"
#include "engine/assets/Archive.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == _controller) return;
    _controller = std::move(controller);
    // The old state index may not exist in the new controller, so it goes back to 0.
    Enter(0, false);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (value) {
        _raisedBools.insert(name);
    } else {
        _raisedBools.erase(name);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (!_controller) return;
    const auto found = std::ranges::find(_controller->States, name, &AnimatorState::Trigger);
    if (found != _controller->States.end()) Enter(found - _controller->States.begin(), true);
}

void Animator::Play(std::string_view state) {
    if (!_controller) return;
    const auto found = std::ranges::find(_controller->States, state, &AnimatorState::Name);
    if (found == _controller->States.end()) Fail("The animator of {} has no state \"{}\"", Owner().Name, state);
    Enter(found - _controller->States.begin(), false);
}

std::string_view Animator::State() const {
    return _controller ? _controller->States.at(_state).Name : std::string_view();
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= std::ssize(_weights)) _weights.resize(layer + 1);
    _weights.at(layer) = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::LayerWeight(int layer) const {
    return layer < std::ssize(_weights) ? _weights.at(layer) : 0;
}

void Animator::Read(const Json& values, Archive& archive) {
    if (values.contains("Controller")) _controller = archive.Load<AnimatorController>(values["Controller"]);
}

void Animator::Awake() {
    _renderer = Owner().FindComponent<MeshRenderer>();
    // Kept from the first time, since the renderer afterwards holds a plain Mesh, for which this
    // cast gives null.
    if (_renderer && !_model) _model = std::dynamic_pointer_cast<const Model>(_renderer->Mesh);
    // Skinning writes into the vertices, so each animator gets its own mesh and the model keeps
    // its rest shape.
    if (_model) _renderer->Mesh = std::make_shared<Mesh>(_model->Vertices(), _model->Indices(), _model->Parts());
    ShowPose();
}

void Animator::OnDisable() {
    if (Owner().IsActiveInHierarchy()) return;
    _raisedBools.clear();
    _weights = {1};
    Enter(0, false);
}

void Animator::LateUpdate() {
    if (!_controller) return;
    // Bools take no part while a state with a trigger is current, or they would pull the animator
    // out of it at the next update.
    if (const int wanted = StateOfBools(); wanted != _state && _controller->States.at(_state).Trigger.empty()) {
        Enter(wanted, true);
    }
    _time += DeltaTime();
    ShowPose();

    const AnimatorState& state = _controller->States.at(_state);
    // Without a clip the length is 0, so a state that does not loop ends in its first update.
    if (state.Loops || _hasEnded || _time < ClipLength()) return;
    _hasEnded = true;
    // A copy, since a handler may hand the animator another controller.
    if (const std::string event = state.EndEvent; !event.empty()) AnimationEvent(event);
}

void Animator::Enter(int state, bool fades) {
    _state = state;
    _time = 0;
    _hasEnded = false;
    // A fade that interrupts another starts from the blended pose on show, so nothing jumps.
    _fadingPose = fades ? _pose : Pose();
    if (!fades) ShowPose();
}

int Animator::StateOfBools() const {
    // With several raised bools the earliest state in the list wins; with none, state 0.
    for (int state = 0; state < std::ssize(_controller->States); ++state) {
        if (_raisedBools.contains(_controller->States[state].While)) return state;
    }
    return 0;
}

const AnimationClip* Animator::ClipOf(int layer) const {
    const bool exists = _model && layer < std::ssize(_controller->Layers);
    return exists ? _model->FindClip(_controller->ClipName(layer, _state)) : nullptr;
}

float Animator::ClipLength() const {
    const AnimationClip* clip = ClipOf(std::ranges::max_element(_weights) - _weights.begin());
    return clip ? clip->Length : 0;
}

void Animator::ShowPose() {
    constexpr float kFadeSeconds = 0.1f;
    if (!_controller || !_model || !_renderer) return;
    _pose = _model->Skeleton.RestPose();
    for (int layer = 0; layer < std::ssize(_weights); ++layer) {
        const AnimationClip* clip = _weights[layer] > 0 ? ClipOf(layer) : nullptr;
        if (!clip) continue;
        // The modulo by a length of 0 would give NaN.
        const bool wraps = _controller->States[_state].Loops && clip->Length > 0;
        Blend(_pose, clip->Sample(_model->Skeleton, wraps ? std::fmod(_time, clip->Length) : _time), _weights[layer]);
    }
    // The old pose is laid over the new with a weight falling from 1 to 0: after 0.025 seconds it
    // still has 0.75.
    if (!_fadingPose.empty() && _time < kFadeSeconds) Blend(_pose, _fadingPose, 1 - _time / kFadeSeconds);
    _model->Skin(_pose, _renderer->Mesh->EditVertices());
}

}  // namespace engine
