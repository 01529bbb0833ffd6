/*
 * Gathers the renderers that join into one dense list, each pointing at a group that holds the
 * mesh, materials and shadow flag it shares with others. Joining finds or fills a group, and
 * leaving gives it up again. Submitting walks the list once, asks a test whether each owner is
 * shown, and adds one entry to the draw list for each part of its group.
 */
#include "engine/render/Crowds.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Crowds::Join(MeshRenderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    // The shorter of the two counts rules: a mesh of three parts with two materials draws only its
    // first two parts, and a surplus material is ignored.
    const std::size_t parts = std::min(renderer.Mesh->Parts().size(), materials.size());
    const auto drawsAlike = [&](const Group& group) {
        // The test on the count keeps free groups from matching. `std::equal` is given both ends,
        // so lists of different lengths differ as well.
        return group.Members > 0 && group.Mesh == renderer.Mesh && group.CastsShadows == renderer.CastsShadows &&
               std::equal(group.Materials.begin(), group.Materials.end(), materials.begin(),
                          materials.begin() + static_cast<std::ptrdiff_t>(parts));
    };
    auto group = std::ranges::find_if(_groups, drawsAlike);
    if (group == _groups.end()) {
        group = std::ranges::find(_groups, 0u, &Group::Members);
        // Growing a deque at its end leaves its elements where they are, so the pointers that
        // members hold stay good.
        if (group == _groups.end()) group = _groups.emplace(_groups.end());
        group->Mesh = renderer.Mesh;
        group->Materials.assign(materials.begin(), materials.begin() + static_cast<std::ptrdiff_t>(parts));
        group->CastsShadows = renderer.CastsShadows;
    }
    ++group->Members;
    renderer._isInCrowd = true;
    // The index is how `Leave` finds the member without a search, so it must be the place that the
    // push below fills.
    renderer.RunningIndex = _members.size();
    _members.push_back({&renderer.Owner(), &renderer.Properties, &*group, &renderer});
}

void Crowds::Leave(MeshRenderer& renderer) {
    Member& leaving = _members.at(renderer.RunningIndex);
    // This must come before the slot is overwritten, as the group is reached through it. Clearing
    // the last member's group lets go of its mesh and materials and marks it free.
    if (--leaving.Draws->Members == 0) *leaving.Draws = {};
    // The last member fills the gap, and its renderer learns the new index. Where the leaving
    // member is itself the last, these lines change nothing and the pop removes it.
    leaving = _members.back();
    leaving.Renderer->RunningIndex = renderer.RunningIndex;
    _members.pop_back();
    renderer._isInCrowd = false;
}

void Crowds::Submit(DrawList& list, int hiddenLayer) const {
    SubmitIf(list, [hiddenLayer](const GameObject& owner) { return owner.Layer() != hiddenLayer; });
}

void Crowds::SubmitWithin(DrawList& list, const GameObject& root) const {
    SubmitIf(list, [&root](const GameObject& owner) { return owner.IsWithin(root); });
}

template <class Shows>
void Crowds::SubmitIf(DrawList& list, Shows shows) const {
    // Far enough ahead for memory to answer in time; the members themselves come in order.
    constexpr std::size_t kAhead = 8;
    // The count of a soldier's part's values and the first three: a colour, a dark colour and the time of its pose.
    constexpr std::size_t kFirstValuesBytes = 2 * sizeof(std::size_t) + 3 * sizeof(PropertyBlock::Entry);
    for (std::size_t index = 0; index < _members.size(); ++index) {
        if (index + kAhead < _members.size()) {
            const Member& coming = _members[index + kAhead];
            coming.Owner->PrefetchPlacement();
            Prefetch<kFirstValuesBytes>(coming.Values);
        }
        // Half as far, the object whose matrix a part at its origin has: the soldier, whom his parts share.
        if (index + kAhead / 2 < _members.size()) {
            if (const GameObject* above = _members[index + kAhead / 2].Owner->Parent())
                Prefetch<sizeof(Transform)>(above);
        }
        const Member& member = _members[index];
        // Tested before the matrix is asked for, so a member that is not shown costs no more than
        // this.
        if (!shows(*member.Owner)) continue;
        const Group& group = *member.Draws;
        const Mat4& toWorld = member.Owner->LocalToWorld();
        for (std::size_t part = 0; part < group.Materials.size(); ++part) {
            list.Add(*group.Mesh, part, *group.Materials[part], toWorld, *member.Values, group.CastsShadows);
        }
    }
}

}  // namespace engine
