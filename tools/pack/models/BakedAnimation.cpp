/*
 * Poses a mesh at each frame of the rig's baked clips and stores the results as three images of
 * one size. LayOutFrames goes through the baked layers and their states, lets AddFrames append the
 * matrices of a clip, and notes which rows that clip takes. The constructor then moves the
 * vertices by their bones, row after row, while it widens the range of positions. The positions
 * can be split into bytes only after that, since the split depends on the final range.
 */
#include "pack/models/BakedAnimation.h"

#include "pack/models/Rig.h"

namespace pack {

using namespace engine;

namespace {

using SkinMatrices = std::vector<Mat4>;

/// The game stops short of a clip's last frame, so the whole movement is fitted into the frames before that point.
void AddFrames(const Rig& rig, int layer, int state, std::vector<SkinMatrices>& frames) {
    constexpr float kUnplayedFrames = 0.085f * Rig::kFramesPerSecond;
    const AnimationClip& clip = rig.Clip(layer, state);
    // Both ends count, so a state of 30 frames fills 31 rows: if it comes first, rows 0 to 30, and
    // the next state starts at 31.
    for (int frame = 0; frame <= rig.StateFrames[state]; ++frame) {
        float phase = frame / (rig.StateFrames[state] - kUnplayedFrames);
        // The last rows have a phase above 1, which a looping clip wraps round to its beginning.
        if (rig.Controller.States[state].Loops) phase = glm::fract(phase);
        frames.push_back(rig.Skeleton.SkinMatrices(clip.Sample(rig.Skeleton, phase * clip.Length)));
    }
}

std::vector<SkinMatrices> LayOutFrames(const Rig& rig, std::vector<GPUAnimaArmsInfoConfig>& layers) {
    std::vector<SkinMatrices> frames;
    for (const int layer : rig.BakedLayers) {
        GPUAnimaArmsInfoConfig clips{static_cast<int>(layers.size())};
        for (int state = 0; state < std::ssize(rig.Controller.States); ++state) {
            const std::size_t first = frames.size();
            AddFrames(rig, layer, state, frames);
            const AnimatorState& described = rig.Controller.States[state];
            clips.ClipInfos.push_back({described.Name, described.Loops, {first, frames.size() - 1}});
        }
        layers.push_back(std::move(clips));
    }
    return frames;
}

}  // namespace

BakedAnimation::BakedAnimation(const WeldedMesh& mesh, const Rig& rig) {
    constexpr int kOpaque = 255;
    constexpr float kLargestStep = 65535;
    const std::vector<WeldedMesh::Vertex> vertices = mesh.AllVertices();
    const std::vector<SkinMatrices> frames = LayOutFrames(rig, Config.ArmsClipInfos);
    GPUAnimaGlobalConfig& range = Config.GlobalParam;
    range.NumOfFrame = static_cast<int>(frames.size());

    HighBytes = LowBytes = Normals = Image({vertices.size(), frames.size()});
    std::vector<Vec3> positions;
    for (const SkinMatrices& matrices : frames) {
        for (const WeldedMesh::Vertex& vertex : vertices) {
            // A w of 0 keeps the bone's translation out of the normal. The size of `positions` is
            // this texel's index only until the position is appended below.
            const Vec3 normal = Normalized(matrices[vertex.Bone] * Vec4(vertex.Normal, 0));
            Normals.Pixels[positions.size()] = {normal * 127.5f + 127.75f, kOpaque};
            const Vec3 position = positions.emplace_back(matrices[vertex.Bone] * Vec4(vertex.Position, 1));
            range.PositionMin = std::min({range.PositionMin, position.x, position.y, position.z});
            range.PositionMax = std::max({range.PositionMax, position.x, position.y, position.z});
        }
    }
    const float stepsPerUnit = kLargestStep / (range.PositionMax - range.PositionMin);
    for (std::size_t texel = 0; texel < positions.size(); ++texel) {
        // Adding 0.5 rounds to the nearest step. In a range from -1 to 3, a coordinate of 0
        // becomes step 16384, stored as 64 and 0.
        const Vec3i steps = (positions[texel] - range.PositionMin) * stepsPerUnit + 0.5f;
        HighBytes.Pixels[texel] = {steps / 256, kOpaque};
        LowBytes.Pixels[texel] = {steps % 256, kOpaque};
    }
}

}  // namespace pack
