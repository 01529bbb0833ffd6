/*
 * Turns a parsed glTF scene into a single Model, and holds the changes of hand that go with it.
 * GltfReader gathers in its constructor: bones first, then their rest placements and inverse bind
 * matrices, then the meshes, which add to shared lists of vertices, weights and triangles.
 * TakeModel moves those lists out, so it can be called only once, and reads the clips. Positions,
 * normals, rotations and matrices pass through OtherHanded on the way.
 */
#include "engine/animation/Gltf.h"

#include <cstring>
#include <limits>
#include <map>
#include <numeric>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Copies the bytes because they need not be aligned for T. A normalized integer is divided by its
// largest value, so the byte 51 becomes 51 / 255 = 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? static_cast<float>(value) / std::numeric_limits<T>::max() : value;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        default: return ReadNumber<float>(bytes, false);
    }
}

// Numbers that the file leaves out keep those of `vector`: an empty list gives it back whole, and
// three numbers leave its w.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 vector) {
    for (std::size_t axis = 0; axis < numbers.size() && axis < 4; ++axis) vector[axis] = numbers[axis];
    return vector;
}

BonePose RestOf(const tinygltf::Node& node) {
    BonePose rest;
    // A node has either a matrix or separate parts. The matrix changes hands before it is taken
    // apart, so the parts need no change of their own.
    if (node.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        glm::decompose(OtherHanded(Mat4(glm::make_mat4(node.matrix.data()))), rest.Scale, rest.Rotation, rest.Position,
                       skew, perspective);
        return rest;
    }
    const Vec4 rotation = OtherHanded(BoneProperty::Rotation, VectorOr(node.rotation, {0, 0, 0, 1}));
    return {OtherHanded(Vec3(VectorOr(node.translation, Vec4(0)))), Quat(rotation.w, Vec3(rotation)),
            VectorOr(node.scale, Vec4(1))};
}

/// Gathers the nodes of one file into one model. Every node becomes a bone.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : _file(file) {
        // A file that names no default scene has -1 here, and its first scene is taken.
        for (const int root : file.scenes.at(std::max(file.defaultScene, 0)).nodes) AddBone(root, -1);
        const std::vector<Mat4> placements = _skeleton.BoneMatrices(_skeleton.RestPose());
        // Must come before the meshes, since Bind puts the skin's own matrices over these for its
        // joints.
        for (const auto& [node, bone] : _boneOfNode) _skeleton.Bones[bone].InverseBind = glm::inverse(placements[bone]);
        for (const auto& [node, bone] : _boneOfNode) AddMesh(file.nodes[node], bone, placements[bone]);
    }

    std::shared_ptr<Model> TakeModel() {
        const int ownCount = static_cast<int>(_indices.size());
        // Side triangles go behind the others so that each part is one unbroken run: 300 and 60
        // indices give the parts {0, 300} and {300, 60}.
        _indices.insert(_indices.end(), _sideIndices.begin(), _sideIndices.end());
        // Without clips nothing moves the bones, so the mesh stays in one part and brings neither
        // skeleton nor weights.
        if (_file.animations.empty()) return std::make_shared<Model>(std::move(_vertices), std::move(_indices));

        const std::vector<SubMesh> parts{{0, ownCount}, {ownCount, static_cast<int>(_sideIndices.size())}};
        auto model = std::make_shared<Model>(std::move(_vertices), std::move(_indices), parts);
        model->Skeleton = std::move(_skeleton);
        model->Weights = std::move(_weights);
        for (const tinygltf::Animation& animation : _file.animations) model->Clips.push_back(ReadClip(animation));
        return model;
    }

private:
    /// The elements of an accessor, filled up to four numbers with ones; a matrix comes as its four columns.
    std::vector<Vec4> Elements(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = _file.buffers.at(view.buffer).data;
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        // Covers interleaved data and, when the view gives no stride, tightly packed elements; it
        // is not positive when the layout is invalid.
        const int stride = accessor.ByteStride(view);
        if (stride <= 0 || accessor.sparse.isSparse) Fail("accessor {} is of a kind that cannot be read", index);

        std::vector<Vec4> elements;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const std::size_t start = view.byteOffset + accessor.byteOffset + element * stride;
            if (start > bytes.size() || start + components * size > bytes.size())
                Fail("accessor {} is cut short", index);
            for (int component = 0; component < components; ++component) {
                // Components 0, 4, 8 and 12 of a matrix each open a new column; a colour of three
                // numbers keeps 1 as its alpha.
                if (component % 4 == 0) elements.emplace_back(1);
                elements.back()[component % 4] = ReadComponent(&bytes[start + component * size], accessor);
            }
        }
        return elements;
    }

    // A missing attribute becomes `count` copies of the fallback, and a list of another length is
    // cut or filled, so every list can be indexed by vertex.
    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values = found == primitive.attributes.end() ? std::vector<Vec4>() : Elements(found->second);
        values.resize(count, fallback);
        return values;
    }

    void AddBone(int node, int parent) {
        const tinygltf::Node& source = _file.nodes.at(node);
        const int bone = static_cast<int>(_skeleton.Bones.size());
        // A node reached again would need a second bone; refusing it also ends a cycle of
        // children.
        if (!_boneOfNode.emplace(node, bone).second) Fail("node {} has two parents", node);
        // Added before its children, so a parent's index is lower than theirs, as BoneMatrices
        // needs.
        _skeleton.Bones.push_back({source.name, parent, RestOf(source)});
        for (const int child : source.children) AddBone(child, bone);
    }

    /// Answers the bone of each of the skin's joints.
    std::vector<int> Bind(const tinygltf::Skin& skin) {
        const std::vector<Vec4> columns = Elements(skin.inverseBindMatrices);
        std::vector<int> bones;
        for (const int joint : skin.joints) {
            Mat4 inverseBind;
            // The size of `bones` is still this joint's place in the skin: joint 2 reads vectors 8
            // to 11.
            for (int column = 0; column < 4; ++column) inverseBind[column] = columns.at(bones.size() * 4 + column);
            bones.push_back(_boneOfNode.at(joint));
            _skeleton.Bones[bones.back()].InverseBind = OtherHanded(inverseBind);
        }
        return bones;
    }

    // A skinned mesh keeps its own space, since the inverse bind matrices place it and glTF
    // ignores its node's transform. Any other is moved to where its node rests and hangs on that
    // one bone, whose inverse bind undoes the move. AddVertices must run first, because the others
    // work out from the list's growth how many vertices are new.
    void AddMesh(const tinygltf::Node& node, int bone, const Mat4& placement) {
        if (node.mesh < 0) return;
        const bool isSkinned = node.skin >= 0;
        const std::vector<int> bones = isSkinned ? Bind(_file.skins.at(node.skin)) : std::vector{bone};
        for (const tinygltf::Primitive& primitive : _file.meshes.at(node.mesh).primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            const std::size_t first = _vertices.size();
            AddVertices(primitive, isSkinned ? Mat4(1) : placement);
            AddWeights(primitive, bones);
            AddTriangles(primitive, first, !isSkinned && glm::determinant(placement) < 0);
        }
    }

    /// What the primitive's material gives all its vertices; the colour is still linear.
    Vertex SurfaceOf(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0) return {};
        const tinygltf::Material& material = _file.materials.at(primitive.material);
        // Side surfaces give up their material's colour and are marked instead, and AddTriangles
        // sorts by this mark.
        if (material.name == Model::kSideMaterial) return {.Side = {1, 0}};
        if (material.name == Model::kDarkSideMaterial) return {.Side = {0, 1}};
        return {.Color = VectorOr(material.pbrMetallicRoughness.baseColorFactor, Vec4(1))};
    }

    void AddVertices(const tinygltf::Primitive& primitive, const Mat4& placement) {
        const std::vector<Vec4> positions = Elements(primitive.attributes.at("POSITION"));
        const std::vector<Vec4> normals = Attribute(primitive, "NORMAL", positions.size(), Vec4(kUp, 0));
        const std::vector<Vec4> colors = Attribute(primitive, "COLOR_0", positions.size(), Vec4(1));
        const std::vector<Vec4> uvs = Attribute(primitive, "TEXCOORD_0", positions.size(), Vec4(0));
        // The inverse transpose keeps normals square to their surface when the node scales its
        // axes unequally.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
        const Vertex surface = SurfaceOf(primitive);
        for (std::size_t index = 0; index < positions.size(); ++index) {
            // Both colours are multiplied while linear, and only the product goes to sRGB.
            _vertices.push_back({placement * Vec4(OtherHanded(Vec3(positions[index])), 1),
                                 Normalized(forNormals * OtherHanded(Vec3(normals[index]))), uvs[index],
                                 glm::convertLinearToSRGB(colors[index] * surface.Color), surface.Side});
        }
    }

    void AddWeights(const tinygltf::Primitive& primitive, const std::vector<int>& bones) {
        const std::size_t count = _vertices.size() - _weights.size();
        const std::vector<Vec4> joints = Attribute(primitive, "JOINTS_0", count, Vec4(0));
        const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0", count, BoneWeights().Weights);
        for (std::size_t index = 0; index < count; ++index) {
            BoneWeights& added = _weights.emplace_back(BoneWeights{.Weights = weights[index]});
            // Joint numbers count within the skin, so they are looked up in its bone list; the
            // fallback 0 gives a mesh without a skin its single bone.
            for (int slot = 0; slot < 4; ++slot) added.Bones[slot] = bones.at(static_cast<int>(joints[index][slot]));
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t first, bool isMirrored) {
        std::vector<std::uint32_t> corners;
        if (primitive.indices >= 0) {
            // Indices count from the primitive's own first vertex, so they are moved on by
            // `first`.
            for (const Vec4 index : Elements(primitive.indices)) corners.push_back(first + static_cast<int>(index.x));
        } else {
            corners.resize(_vertices.size() - first);
            std::iota(corners.begin(), corners.end(), first);
        }
        std::vector<std::uint32_t>& indices = SurfaceOf(primitive).Side == Vec2(0) ? _indices : _sideIndices;
        for (std::size_t corner = 0; corner + 2 < corners.size(); corner += 3) {
            // The change of hands turns every triangle over, unless its node does so too.
            if (!isMirrored) std::swap(corners[corner + 1], corners[corner + 2]);
            indices.insert(indices.end(), {corners[corner], corners[corner + 1], corners[corner + 2]});
        }
    }

    AnimationChannel ReadChannel(int bone, BoneProperty property, const tinygltf::AnimationSampler& sampler) const {
        // A spline keeps each value between its two tangents.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const std::vector<Vec4> values = Elements(sampler.output);
        AnimationChannel channel{bone, property};
        for (const Vec4 time : Elements(sampler.input)) {
            // For key 2 this takes value 2 * 1 + 0 = 2, or 2 * 3 + 1 = 7 in a spline, whose
            // tangents are dropped.
            channel.Values.push_back(OtherHanded(property, values.at(channel.Times.size() * perKey + perKey / 2)));
            channel.Times.push_back(time.x);
        }
        if (channel.Times.empty()) Fail("an animation channel has no keys");
        return channel;
    }

    AnimationClip ReadClip(const tinygltf::Animation& animation) const {
        AnimationClip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            for (const BoneProperty property : {BoneProperty::Position, BoneProperty::Rotation, BoneProperty::Scale}) {
                // A path that none of the three properties has, such as the weights of morph
                // targets, adds no channel.
                if (channel.target_path != GltfPath(property)) continue;
                clip.Channels.push_back(
                    ReadChannel(_boneOfNode.at(channel.target_node), property, animation.samplers.at(channel.sampler)));
                clip.Length = std::max(clip.Length, clip.Channels.back().Times.back());
            }
        }
        return clip;
    }

    // Only a reference, so the parsed file has to outlive the reader.
    const tinygltf::Model& _file;
    std::map<int, int> _boneOfNode;
    Skeleton _skeleton;
    std::vector<Vertex> _vertices;
    std::vector<BoneWeights> _weights;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sideIndices;
};

}  // namespace

std::shared_ptr<Model> ReadGlb(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) Fail("{}", error);
    return GltfReader(file).TakeModel();
}

// Flips into glTF's hand, applies the matrix and flips back: a move by (5, 0, 0) becomes one by
// (-5, 0, 0). Doing it twice gives the first matrix again.
Mat4 OtherHanded(const Mat4& matrix) {
    const Mat4 flip = BonePose{.Scale = {-1, 1, 1}}.Matrix();
    return flip * matrix * flip;
}

// Mirroring x keeps a rotation's x and w and turns the sign of y and z; scales have no hand.
Vec4 OtherHanded(BoneProperty property, Vec4 value) {
    if (property == BoneProperty::Scale) return value;
    return value * (property == BoneProperty::Position ? Vec4(-1, 1, 1, 1) : Vec4(1, -1, -1, 1));
}

const char* GltfPath(BoneProperty property) {
    // In the order of BoneProperty, whose value is the index.
    constexpr const char* kPaths[] = {"translation", "rotation", "scale"};
    return kPaths[static_cast<int>(property)];
}

}  // namespace engine
