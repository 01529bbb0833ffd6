#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include <boost/container/small_vector.hpp>

namespace engine {

class DrawList;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
template <std::size_t Capacity>
class PropertyValues;
using PropertyBlock = PropertyValues<6>;

/// The running renderers of crowds, such as a battle's soldiers. A walk over renderers reads each of them whole in
/// every frame; the draw list goes through these in a list of their own, which holds what they draw, and reads of
/// each only its owner's place and its values, so that a crowd of thousands takes a fraction of the memory.
/// They come in the order they joined, so that the parts of one soldier follow one another and share his place.
class Crowds {
public:
    /// From now on draws this running renderer, with its mesh, materials and shadows as they are now.
    void Join(MeshRenderer& renderer);
    void Leave(MeshRenderer& renderer);

    /// Adds the members that are not on `hiddenLayer`.
    void Submit(DrawList& list, int hiddenLayer) const;
    /// Adds the members that stand within `root`.
    void SubmitWithin(DrawList& list, const GameObject& root) const;
    std::size_t size() const { return _members.size(); }

private:
    /// What members draw alike: the same mesh in the same materials, with or without shadows. It holds them, so that
    /// a member that changes them without regrouping draws what it had.
    struct Group {
        std::shared_ptr<const engine::Mesh> Mesh;
        boost::container::small_vector<std::shared_ptr<const Material>, 2> Materials;  ///< One for each part drawn.
        bool CastsShadows = false;
        std::size_t Members = 0;
    };
    struct Member {
        const GameObject* Owner;
        const PropertyBlock* Values;
        Group* Draws;
        MeshRenderer* Renderer;  ///< Told its new place when another member leaves and this one takes its place.
    };

    template <class Shows>
    void SubmitIf(DrawList& list, Shows shows) const;

    std::deque<Group> _groups;  ///< Never moves them, as members point at theirs. An empty one is free.
    std::vector<Member> _members;
};

}  // namespace engine
