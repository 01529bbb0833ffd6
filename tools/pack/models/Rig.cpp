/*
 * Builds a rig from its statement: bones first, then states, then one clip per state for each
 * layer. A clip starts as tracks gathered from the layer, from the clip's own block and from the
 * motions they use; these are summed at each frame and stored as channels. Bones, states and
 * layers refer to each other by index, so their order in the vectors matters. The Read methods
 * turn names in other statements into these indices.
 */
#include "pack/models/Rig.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "pack/models/Track.h"

namespace pack {

using namespace engine;

namespace {

template <class List, class NameOf = std::identity>
int IndexOf(const List& list, const std::string& name, NameOf nameOf = {}) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List, class NameOf = std::identity>
int Require(const List& list, const std::string& name, const Statement& at, std::string_view kind, NameOf nameOf = {}) {
    const int index = IndexOf(list, name, nameOf);
    if (index < 0) at.Refuse(fmt::format("the rig has no {} \"{}\"", kind, name));
    return index;
}

/// The statement "KEYWORD NAME" in the body of `parent`, or null.
const Statement* FindBlock(const Statement& parent, const std::string& keyword, const std::string& name) {
    // The whole list of words is compared, so a header with further words after the name is not
    // found.
    const auto found = std::ranges::find(parent.Body, std::vector{keyword, name}, &Statement::Words);
    return found == parent.Body.end() ? nullptr : &*found;
}

/// Adds the tracks of a block, and those of the motions that it uses, which must stand above it.
void CollectTracks(const Statement& block, const Statement& definition, const Rig& rig, std::vector<Track>& tracks) {
    for (const Statement& line : block.Body) {
        WordReader words(line);
        if (line.Keyword() == "use") {
            const std::string& name = words.Word();
            const Statement* motion = FindBlock(definition, "motion", name);
            // Accepting only motions above the block makes each step lead to an earlier line, so
            // motions cannot use each other in a circle and the recursion ends.
            if (!motion || motion->Line >= block.Line) line.Refuse(fmt::format("no motion \"{}\" stands above", name));
            CollectTracks(*motion, definition, rig, tracks);
        } else if (line.Keyword() != "clip") {
            // A line that is neither "use" nor "clip" is a track, and its keyword is the bone's
            // name. Clips are passed over because a layer's body holds them beside its own tracks.
            tracks.emplace_back(Require(rig.Skeleton.Bones, line.Keyword(), line, "bone", &Bone::Name), words);
        }
    }
}

Vec4 ValueOf(BoneProperty property, const BonePose& rest, Vec3 added) {
    // Position and scale are added to the rest pose. Rotation is made from the summed angles
    // alone, as AddBone sets no rest rotation.
    if (property == BoneProperty::Position) return {rest.Position + added, 0};
    if (property == BoneProperty::Scale) return {rest.Scale + added, 0};
    const Quat rotation = FromEuler(added);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Sums the tracks into one channel for each property that they move, with a key at every frame.
std::vector<AnimationChannel> SampleTracks(const std::vector<Track>& tracks, const Skeleton& skeleton, int frames) {
    // The map sorts by bone and then property, so the order of the channels doesn't depend on the
    // order of the tracks.
    std::map<std::pair<int, BoneProperty>, std::vector<Vec3>> sums;
    for (const Track& track : tracks) {
        std::vector<Vec3>& sum = sums[{track.Bone, track.Property}];
        // One key more than there are frames, so that both ends are included: 30 frames give 31
        // keys, from 0 to 1 second. For later tracks of the same target this changes nothing.
        sum.resize(frames + 1, Vec3(0));
        for (int frame = 0; frame <= frames; ++frame) sum[frame] += track.At(static_cast<float>(frame) / frames);
    }
    std::vector<AnimationChannel> channels;
    for (const auto& [target, sum] : sums) {
        AnimationChannel channel{target.first, target.second};
        for (int frame = 0; frame <= frames; ++frame) {
            channel.Times.push_back(static_cast<float>(frame) / Rig::kFramesPerSecond);
            channel.Values.push_back(ValueOf(channel.Property, skeleton.Bones[channel.Bone].Rest, sum[frame]));
        }
        channels.push_back(std::move(channel));
    }
    return channels;
}

void CheckLoopCloses(const AnimationClip& clip, const Skeleton& skeleton, const Statement& source) {
    constexpr float kTolerance = 1e-3f;
    for (const AnimationChannel& channel : clip.Channels) {
        const Vec4 first = channel.Values.front();
        const Vec4 last = channel.Values.back();
        // A quaternion and its negative are the same rotation. A turn of 360 degrees ends at the
        // negative of its start, which must count as closed.
        const bool isWholeTurn = channel.Property == BoneProperty::Rotation && glm::length(first + last) < kTolerance;
        if (glm::distance(first, last) < kTolerance || isWholeTurn) continue;
        source.Refuse(fmt::format("this clip loops, but \"{}\" ends elsewhere", skeleton.Bones[channel.Bone].Name));
    }
}

}  // namespace

Rig::Rig(const Statement& definition) {
    WordReader header(definition);
    Name = header.Word();
    header.Expect("in");
    Archive = header.Word();
    header.ExpectEnd();
    for (const Statement& line : definition.Body) {
        // A second root bone fails this test and falls through to the refusal at the end.
        if (line.Keyword() == "bone" && Skeleton.Bones.empty()) {
            AddBone(line, -1, Vec3(0));
        } else if (line.Keyword() == "state" && Clips.empty()) {
            // No state may follow once clips exist: AddLayer makes a clip for each state known at
            // that time, and Clip() finds them by the number of states.
            AddState(line);
        } else if (line.Keyword() == "layer") {
            AddLayer(line, definition);
        } else if (line.Keyword() == "bake") {
            // Layers are looked up as they are read, so "bake" must stand below the layers it
            // names.
            for (WordReader words(line); !words.AtEnd();) BakedLayers.push_back(ReadLayer(words));
        } else if (line.Keyword() != "motion") {
            // Motions are skipped here, since CollectTracks finds them in the definition when a
            // block uses them.
            line.Refuse("a rig holds one root bone, then states, motions, layers and \"bake\"");
        }
    }
    if (Clips.empty()) definition.Refuse("a rig needs a state and a layer");
}

void Rig::AddBone(const Statement& bone, int parent, Vec3 parentPivot) {
    if (bone.Keyword() != "bone") bone.Refuse("only bones stand under a bone");
    WordReader words(bone);
    const std::string& name = words.Word();
    // Pivots are written in the model's space, and a bone without "at" shares its parent's.
    const Vec3 pivot = words.Accept("at") ? words.Triple() : parentPivot;
    words.ExpectEnd();
    if (IndexOf(Skeleton.Bones, name, &Bone::Name) >= 0) bone.Refuse(fmt::format("a second bone \"{}\"", name));

    const int index = static_cast<int>(Skeleton.Bones.size());
    // The rest position is relative to the parent, while the matrix undoes the full pivot. A bone
    // at height 1.5 under one at height 1 rests at 0.5, and its matrix shifts by -1.5.
    Skeleton.Bones.push_back({name, parent, {pivot - parentPivot}, BonePose{-pivot}.Matrix()});
    // Children come after their parent is stored, so a parent's index is lower than those of its
    // children.
    for (const Statement& child : bone.Body) AddBone(child, index, pivot);
}

void Rig::AddState(const Statement& state) {
    WordReader words(state);
    AnimatorState& added = Controller.States.emplace_back(AnimatorState{words.Word()});
    // Kept in step with Controller.States, so both are indexed by the same state.
    StateFrames.push_back(words.Count(4));
    words.Expect("frames");
    // The options are optional but their order is fixed; one out of place is refused by ExpectEnd.
    added.Loops = words.Accept("loop");
    if (words.Accept("while")) added.While = words.Word();
    if (words.Accept("on")) added.Trigger = words.Word();
    if (words.Accept("raises")) added.EndEvent = words.Word();
    words.ExpectEnd();
}

void Rig::AddLayer(const Statement& layer, const Statement& definition) {
    const int index = static_cast<int>(Controller.Layers.size());
    Controller.Layers.push_back(WordReader(layer).Word());
    for (int state = 0; state < std::ssize(Controller.States); ++state) {
        const std::string& name = Controller.States[state].Name;
        const Statement* source = FindBlock(layer, "clip", name);
        if (!source) layer.Refuse(fmt::format("this layer has no clip \"{}\"", name));
        std::vector<Track> tracks;
        // Tracks that stand directly in the layer go into each of its clips, and are summed with
        // the clip's own.
        CollectTracks(layer, definition, *this, tracks);
        CollectTracks(*source, definition, *this, tracks);
        if (tracks.empty()) source->Refuse("this clip moves nothing");

        const int frames = StateFrames[state];
        // Clips must be added in this order: with 3 states, state 2 of layer 1 is found at 1 * 3 +
        // 2 = 5. A state of 45 frames lasts 1.5 seconds.
        Clips.push_back({Controller.ClipName(index, state), static_cast<float>(frames) / kFramesPerSecond,
                         SampleTracks(tracks, Skeleton, frames)});
        if (Controller.States[state].Loops) CheckLoopCloses(Clips.back(), Skeleton, *source);
    }
}

int Rig::ReadBone(WordReader& words) const {
    return Require(Skeleton.Bones, words.Word(), words.Source, "bone", &Bone::Name);
}

int Rig::ReadLayer(WordReader& words) const {
    return Require(Controller.Layers, words.Word(), words.Source, "layer");
}

int Rig::ReadState(WordReader& words) const {
    return Require(Controller.States, words.Word(), words.Source, "state", &AnimatorState::Name);
}

int Rig::Opposite(int bone) const {
    std::string name = Skeleton.Bones[bone].Name;
    // Only a capital L or R at the very end counts as a side, and a bone whose counterpart doesn't
    // exist stays its own twin.
    if (name.back() != 'L' && name.back() != 'R') return bone;
    name.back() = name.back() == 'L' ? 'R' : 'L';
    const int twin = IndexOf(Skeleton.Bones, name, &Bone::Name);
    return twin < 0 ? bone : twin;
}

std::vector<Mat4> Rig::ReadPose(WordReader& words) const {
    // The layer is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated, and the words must be taken in order.
    const int layer = ReadLayer(words);
    const AnimationClip& clip = Clip(layer, ReadState(words));
    // The number is a percentage of the clip's length: 50 in a clip of 1.5 seconds samples it at
    // 0.75.
    return Skeleton.SkinMatrices(clip.Sample(Skeleton, clip.Length * words.Number() / 100));
}

}  // namespace pack
