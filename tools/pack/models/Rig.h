#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "pack/models/WordReader.h"

namespace pack {

/// A skeleton with its states and clips, shared by the models that move together.
class Rig {
public:
    static constexpr int kFramesPerSecond = 30;

    /// Reads a "rig" statement.
    explicit Rig(const Statement& definition);

    /// The bone that the next word names.
    int ReadBone(WordReader& words) const;
    /// The bone's twin on the other side, "armR" for "armL"; itself when it has none.
    int Opposite(int bone) const;
    /// Reads "LAYER STATE PERCENT" and answers the skin matrices of that moment.
    std::vector<engine::Mat4> ReadPose(WordReader& words) const;

    const engine::AnimationClip& Clip(int layer, int state) const {
        return Clips[layer * Controller.States.size() + state];
    }

    std::string Name;
    std::string Archive;
    engine::Skeleton Skeleton;
    engine::AnimatorController Controller;
    std::vector<int> StateFrames;
    std::vector<engine::AnimationClip> Clips;  ///< Layer by layer, state by state.
    std::vector<int> BakedLayers;              ///< In the order in which they are baked; often none.

private:
    void AddBone(const Statement& bone, int parent, engine::Vec3 parentPivot);
    void AddState(const Statement& state);
    void AddLayer(const Statement& layer, const Statement& definition);
    int ReadLayer(WordReader& words) const;
    int ReadState(WordReader& words) const;
};

}  // namespace pack
