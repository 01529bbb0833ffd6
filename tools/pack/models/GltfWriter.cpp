/*
 * Turns a welded mesh, and optionally a rig, into the bytes of a binary glTF file. WriteGlb drives
 * a GltfWriter: surfaces first, then the skin, then the clips, and finally Bytes. All numeric data
 * goes through Add into one shared buffer, and the accessor index it returns is what primitives,
 * skin and samplers refer to. Positions, normals, bones and animation values pass through
 * OtherHanded on the way, so the winding of the triangles has to be swapped too.
 */
#include "pack/models/GltfWriter.h"

#include <map>
#include <sstream>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>
#include <tiny_gltf.h>

#include "engine/animation/Gltf.h"
#include "pack/models/Rig.h"

namespace pack {

using namespace engine;

namespace {

// The buffer view target is for vertex and index data; skin matrices and animation data go without
// one.
constexpr int kNoTarget = 0;

std::vector<double> Numbers(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

tinygltf::Material MaterialOf(SideColor side) {
    tinygltf::Material material;
    material.name = side == SideColor::None    ? "paint"
                    : side == SideColor::Light ? Model::kSideMaterial
                                               : Model::kDarkSideMaterial;
    const Color color = side == SideColor::None ? kWhite : side == SideColor::Light ? kPlayerLight : kPlayerDark;
    // glTF keeps base colour factors linear, while the side colours are sRGB. The factor
    // multiplies the vertex colours, so the white of plain paint leaves those unchanged.
    const Vec4 linear = glm::convertSRGBToLinear(color.ToVec4());
    material.pbrMetallicRoughness.baseColorFactor = {linear.r, linear.g, linear.b, 1};
    material.pbrMetallicRoughness.metallicFactor = 0;
    return material;
}

/// Fills one file. Node 0 holds the mesh, and bone n is node n + 1.
class GltfWriter {
public:
    explicit GltfWriter(const std::string& name) {
        _file.asset.generator = "Marchline pack";
        _file.buffers.resize(1);
        _file.meshes.emplace_back().name = name;
        _file.nodes.emplace_back().mesh = 0;
        _file.nodes[0].name = name;
        _file.scenes.emplace_back().nodes = {0};
        _file.defaultScene = 0;
    }

    // Adds one primitive with a material of its own. The surface needs at least one vertex,
    // because the bounds start from the first. Joints and weights are written only for a skinned
    // mesh.
    void AddSurface(const WeldedMesh::Surface& surface, bool isSkinned) {
        std::vector<Vec3> positions, normals, colors;
        std::vector<glm::u8vec4> joints;
        Vec3 lowest = OtherHanded(surface.Vertices[0].Position);
        Vec3 highest = lowest;
        for (const WeldedMesh::Vertex& vertex : surface.Vertices) {
            positions.push_back(OtherHanded(vertex.Position));
            normals.push_back(OtherHanded(vertex.Normal));
            colors.push_back(glm::convertSRGBToLinear(vertex.Color));
            // A vertex follows a single bone, so the other three slots stay 0 and the weights
            // below are 1, 0, 0, 0. The index is stored in one byte, which limits it to 255.
            joints.emplace_back(vertex.Bone, 0, 0, 0);
            lowest = glm::min(lowest, positions.back());
            highest = glm::max(highest, positions.back());
        }
        std::vector<std::uint32_t> indices = surface.Indices;
        // Changing the handedness turns triangles inside out. Swapping two corners, so that 0, 1,
        // 2 becomes 0, 2, 1, makes them face outward again.
        for (std::size_t corner = 0; corner < indices.size(); corner += 3)
            std::swap(indices[corner + 1], indices[corner + 2]);

        tinygltf::Primitive& primitive = _file.meshes[0].primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // The index is taken before the material is appended, so it is the new material's own.
        primitive.material = static_cast<int>(_file.materials.size());
        _file.materials.push_back(MaterialOf(surface.Side));
        primitive.indices = Add(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["POSITION"] = Add(positions, TINYGLTF_TYPE_VEC3);
        // glTF requires bounds on positions. This must directly follow the Add of the positions,
        // because it marks whichever accessor is last.
        BoundLast(Numbers(lowest), Numbers(highest));
        primitive.attributes["NORMAL"] = Add(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = Add(colors, TINYGLTF_TYPE_VEC3);
        if (!isSkinned) return;
        primitive.attributes["JOINTS_0"] =
            Add(joints, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        primitive.attributes["WEIGHTS_0"] = Add(std::vector(joints.size(), Vec4(1, 0, 0, 0)), TINYGLTF_TYPE_VEC4);
    }

    // Appends one node for each bone. This has to run while the mesh node is the only one, or bone
    // n would not be node n + 1, which AddClip also counts on.
    void AddSkin(const Skeleton& skeleton) {
        tinygltf::Skin& skin = _file.skins.emplace_back();
        std::vector<Mat4> inverseBinds;
        for (const Bone& bone : skeleton.Bones) {
            // The size before the node is appended is the index that the node will get. A parent
            // must come before its children in the skeleton, since its node is looked up here; a
            // bone without a parent goes straight into the scene.
            skin.joints.push_back(static_cast<int>(_file.nodes.size()));
            (bone.Parent < 0 ? _file.scenes[0].nodes : _file.nodes[bone.Parent + 1].children)
                .push_back(skin.joints.back());
            tinygltf::Node& node = _file.nodes.emplace_back();
            node.name = bone.Name;
            // Only the position at rest is written, so the node keeps glTF's default rotation and
            // scale.
            node.translation = Numbers(OtherHanded(bone.Rest.Position));
            inverseBinds.push_back(OtherHanded(bone.InverseBind));
        }
        skin.inverseBindMatrices = Add(inverseBinds, TINYGLTF_TYPE_MAT4, kNoTarget);
        _file.nodes[0].skin = 0;
    }

    // Gives each channel a sampler of its own, although channels with equal times share the
    // accessor of those times.
    void AddClip(const AnimationClip& clip) {
        tinygltf::Animation& animation = _file.animations.emplace_back();
        animation.name = clip.Name;
        for (const AnimationChannel& channel : clip.Channels) {
            tinygltf::AnimationChannel& target = animation.channels.emplace_back();
            target.sampler = static_cast<int>(animation.samplers.size());
            target.target_node = channel.Bone + 1;
            target.target_path = GltfPath(channel.Property);
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = AddTimes(channel.Times);
            sampler.output = AddValues(channel);
        }
    }

    std::string Bytes() const {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, stream, /*prettyPrint=*/false, /*writeBinary=*/true);
        return std::move(stream).str();
    }

private:
    /// Appends elements to the buffer and answers their accessor.
    template <class T>
    int Add(const std::vector<T>& elements, int type, int target = TINYGLTF_TARGET_ARRAY_BUFFER,
            int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& buffer = _file.buffers[0].data;
        tinygltf::BufferView& view = _file.bufferViews.emplace_back();
        view.buffer = 0;
        // glTF wants offsets aligned to the component size. No padding is needed because the
        // element types used here all have sizes that are multiples of 4; a type that breaks this
        // would misalign whatever follows it.
        view.byteOffset = buffer.size();
        view.byteLength = elements.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
        buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor& accessor = _file.accessors.emplace_back();
        accessor.bufferView = static_cast<int>(_file.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        // Counts elements, not bytes or components: 10 positions count as 10, though they fill 120
        // bytes.
        accessor.count = elements.size();
        return static_cast<int>(_file.accessors.size()) - 1;
    }

    void BoundLast(std::vector<double> lowest, std::vector<double> highest) {
        _file.accessors.back().minValues = std::move(lowest);
        _file.accessors.back().maxValues = std::move(highest);
    }

    int AddTimes(const std::vector<float>& times) {
        // Equal lists of times are stored once. Two channels with the times 0, 0.5 and 1 get the
        // same accessor, bounded by 0 and 1.
        const auto [entry, isNew] = _timeAccessors.try_emplace(times);
        if (isNew) {
            entry->second = Add(times, TINYGLTF_TYPE_SCALAR, kNoTarget);
            // glTF requires bounds on key times. Taking the ends as bounds relies on a list that
            // is ascending and not empty.
            BoundLast({times.front()}, {times.back()});
        }
        return entry->second;
    }

    int AddValues(const AnimationChannel& channel) {
        std::vector<Vec4> values;
        for (const Vec4 value : channel.Values) values.push_back(OtherHanded(channel.Property, value));
        // A rotation is a quaternion and needs all four numbers; for the other properties the
        // fourth is dropped.
        if (channel.Property == BoneProperty::Rotation) return Add(values, TINYGLTF_TYPE_VEC4, kNoTarget);
        return Add(std::vector<Vec3>(values.begin(), values.end()), TINYGLTF_TYPE_VEC3, kNoTarget);
    }

    tinygltf::Model _file;
    // Accessors of key times already in the buffer, keyed by the full list of times.
    std::map<std::vector<float>, int> _timeAccessors;
};

}  // namespace

std::string WriteGlb(const std::string& name, const WeldedMesh& mesh, const Rig* rig) {
    GltfWriter writer(name);
    for (const WeldedMesh::Surface& surface : mesh.Surfaces) writer.AddSurface(surface, rig != nullptr);
    if (rig) {
        writer.AddSkin(rig->Skeleton);
        for (const AnimationClip& clip : rig->Clips) writer.AddClip(clip);
    }
    return writer.Bytes();
}

}  // namespace pack
