/*
 * Turns one model statement into the files of its template: the object description, its meshes
 * and, for a rig with baked layers, a second object that plays its animation from textures. The
 * constructor calls DescribeObject, which reads the placement and the members, recurses into child
 * objects, and then has AddMesh build or adopt the mesh. The methods share `Files`, where a "glb"
 * line leaves its bytes for AddMesh to find. Textures of the baked object go into `BakedFiles`,
 * because they belong to another archive.
 */
#include "pack/models/ModelTemplates.h"

#include "engine/animation/Gltf.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Layers.h"
#include "pack/models/BakedAnimation.h"
#include "pack/models/GltfWriter.h"
#include "pack/models/Placement.h"

namespace pack {

using namespace engine;

namespace {

Json MaterialOf(const char* shader) {
    return {{"Shader", shader}, {"_Color", kPlayerLight.ToString()}, {"_DarkColor", kPlayerDark.ToString()}};
}

std::string MeshFile(const std::string& path) {
    return fmt::format("meshes/{}.glb", path);
}

/// Runs `read`, and blames the statement for whatever it throws.
template <class Read>
auto Blaming(const Statement& statement, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        statement.Refuse(error.what());
    }
}

Json ReadValues(WordReader& words) {
    // No values mean an empty object, so a "component" line with just a type still adds that
    // component.
    if (words.AtEnd()) return Json::object();
    return Blaming(words.Source, [&] { return ParseJson(words.Word()); });
}

/// A file name, or values that replace those of the usual material.
Json ReadMaterial(WordReader& words) {
    // Values can only be the last word of the line. They replace whole entries of the "lit"
    // material, so giving just "_Color" keeps its shader and dark colour.
    if (!words.Source.Words.back().starts_with('{')) return words.Word();
    Json material = MaterialOf("lit");
    material.update(ReadValues(words));
    return material;
}

Json ReadPlace(WordReader& words) {
    Placement placement;
    while (placement.AcceptMove(words)) continue;
    // Moves end the line: the first word that is not a move must be the end of it.
    words.ExpectEnd();
    return {{"Position", ToJson(placement.Position)},
            {"Rotation", ToJson(placement.Angles)},
            {"Scale", ToJson(placement.Scale)}};
}

std::string ReadGlbSource(const Statement& line, const std::string& file) {
    return Blaming(line, [&] {
        std::string bytes = ReadFile(line.File.parent_path() / file);
        // The result is dropped; parsing here makes a broken file fail at the line that names it.
        // The bytes themselves are kept unchanged.
        ReadGlb(bytes);
        return bytes;
    });
}

}  // namespace

ModelTemplates::ModelTemplates(const ModelLibrary& library, const Statement& model) : _library(library), _model(model) {
    WordReader words(model);
    const std::string& name = words.Word();
    words.Expect("in");
    // Must be set before the members are read, because DescribeCopy compares it with the archive
    // of the copied model.
    Archive = words.Word();
    const std::string description = DescribeObject(words, name, name).dump();
    Files[name + ".object"] = description;
}

// Describes the object on the current line together with its body. `path` names its files and is
// unique within the model: the second child of "tank" is "tank.1", and that child's first child is
// "tank.1.0".
Json ModelTemplates::DescribeObject(WordReader& words, const std::string& name, const std::string& path) {
    const Statement& source = words.Source;
    const Rig* rig = words.Accept("rig") ? &_library.ReadRig(words) : nullptr;
    const bool isBaked = rig && !rig->BakedLayers.empty();
    Json object{{"Name", name}, {"MeshRenderer", {{"Materials", {MaterialOf(isBaked ? "figure" : "lit")}}}}};
    object.update(ReadPlace(words));
    // Members come before the mesh, since AddMesh looks for the file of a "glb" line and may
    // duplicate the material that a "material" line sets.
    for (const Statement& line : source.Body) ReadMember(line, path, object);
    AddMesh(source, rig, path, object["MeshRenderer"]);
    // An object without a mesh only groups its children, so whatever was set on its renderer goes
    // too. A "component" line that names a mesh keeps the renderer.
    if (!object["MeshRenderer"].contains("Mesh")) object.erase("MeshRenderer");
    if (rig) object["Animator"]["Controller"] = fmt::format("{}:{}.controller", rig->Archive, rig->Name);
    if (isBaked) AddBakedTwin(source, *rig, path + "_gpu");
    return object;
}

/// The other model's template names that model's meshes, so all of its copies are drawn in one call.
Json ModelTemplates::DescribeCopy(WordReader& words) const {
    const Statement& model = _library.ReadPart(words);
    // Copying only from earlier lines also rules out a model that copies itself, directly or
    // through others, so the recursion below comes to an end.
    const bool isEarlier = model.File == _model.File && model.Line < _model.Line;
    if (model.Keyword() != "model" || !isEarlier)
        words.Source.Refuse("only an earlier model of the file can be copied");

    WordReader heading(model);
    const std::string file = heading.Word() + ".object";
    // Builds the other model again just for its description. Its meshes are discarded with it, as
    // the copy refers to them by file name.
    ModelTemplates original(_library, model);
    // Mesh names carry no archive, so they would not be found from another one.
    if (original.Archive != Archive) words.Source.Refuse("a copy stays in its model's archive");
    Json copy = ParseJson(original.Files[file]);
    // Replaces position, rotation and scale together, even where the line gives no moves; the
    // placement on the model's own line is not combined with the copy's.
    copy.update(ReadPlace(words));
    return copy;
}

void ModelTemplates::ReadMember(const Statement& line, const std::string& path, Json& object) {
    WordReader words(line);
    const std::string& keyword = line.Keyword();
    if (keyword == "object") {
        const std::string& name = words.Word();
        // The count before the child is appended is its number, so the first child ends in ".0".
        const std::string childPath = fmt::format("{}.{}", path, object["Children"].size());
        object["Children"].push_back(DescribeObject(words, name, childPath));
    } else if (keyword == "copy") {
        object["Children"].push_back(DescribeCopy(words));
    } else if (keyword == "component") {
        const std::string& type = words.Word();
        // Merges, so several lines for one component add up and the later value of a key wins.
        object[type].update(ReadValues(words));
    } else if (keyword == "layer") {
        object["Layer"] = Blaming(line, [name = words.Word()] { return NameToLayer(name); });
    } else if (keyword == "tag") {
        object["Tag"] = words.Word();
    } else if (keyword == "material") {
        object["MeshRenderer"]["Materials"][0] = ReadMaterial(words);
    } else if (keyword == "shadowless") {
        object["MeshRenderer"]["CastsShadows"] = false;
    } else if (keyword == "glb") {
        Files[MeshFile(path)] = ReadGlbSource(line, words.Word());
    } else {
        // Other keywords are left to the Sculptor, which gets the same body in AddMesh. Returning
        // here skips the check for the end of the line, as the words have not been read.
        return;
    }
    words.ExpectEnd();
}

// Gives the object its mesh, either from its shapes or from the file that a "glb" line stored
// under the same name. With neither, the renderer stays without a mesh and DescribeObject removes
// it.
void ModelTemplates::AddMesh(const Statement& source, const Rig* rig, const std::string& path, Json& renderer) {
    const std::string file = MeshFile(path);
    const Faces faces = Sculptor(_library, rig, Detail::Fine).Build(source);
    const std::string* imported = Files.Find(file);
    if (imported && !faces.empty()) source.Refuse("an object has either shapes or a glb file");
    if (!imported && faces.empty()) return;

    // A model with bones keeps its side's colours in a second part.
    if (imported ? ReadGlb(*imported)->Parts().size() > 1 : rig != nullptr) {
        renderer["Materials"].push_back(Json(renderer["Materials"][0]));
    }
    // An imported file is already stored under this name, so only shapes need writing.
    if (!imported) Files[file] = WriteGlb(path, WeldedMesh(faces), rig);
    renderer["Mesh"] = file;
}

// Builds the coarse version of the model as an object without bones, whose vertices are moved by
// the textures. The file and the textures must come from the same mesh, as each vertex has its own
// column.
void ModelTemplates::AddBakedTwin(const Statement& model, const Rig& rig, const std::string& name) {
    const WeldedMesh mesh(Sculptor(_library, &rig, Detail::Coarse).Build(model));
    if (mesh.Surfaces.empty()) model.Refuse("there are no shapes to bake");
    BakedAnimation baked(mesh, rig);
    // The width is the number of vertices and the height the number of frames, so 2100 vertices
    // are refused even with a few frames.
    if (const Vec2i size = baked.Normals.Size; std::max(size.x, size.y) > BakedAnimation::kLargestSide) {
        model.Refuse(
            fmt::format("{} vertices in {} frames are too many to bake; mark details \"fine\"", size.x, size.y));
    }

    GPUAnimaGlobalConfig& global = baked.Config.GlobalParam;
    Json material = MaterialOf("baked");
    // Stores the picture and puts its address into the material. The address is also returned, so
    // that the configuration names the same texture.
    const auto addTexture = [&](const char* sampler, const Image& image) {
        const std::string file = fmt::format("baked/{}{}.png", name, sampler);
        const std::string address = fmt::format("{}:{}", kBakedArchive, file);
        BakedFiles[file] = image.ToPng();
        material[sampler] = address;
        return address;
    };
    global.PosTex0 = addTexture("_PosTex0", baked.HighBytes);
    global.PosTex1 = addTexture("_PosTex1", baked.LowBytes);
    global.NormalTex = addTexture("_NormalTex", baked.Normals);
    material.update({{"_posMin", global.PositionMin},
                     {"_posMax", global.PositionMax},
                     {"_numOfFrames", global.NumOfFrame},
                     {"_speed", global.Speed}});

    // The configuration is written out only now because `global` refers into it, and the texture
    // names were filled in just above.
    const Json object{
        {"MeshRenderer", {{"Mesh", MeshFile(name)}, {"Material", material}}},
        {"GPUAnimation", {{"Config", ToJson(baked.Config)}, {"CurArmsType", ToJson(GPUAnimaArmsType::DAOBIN)}}}};
    // No rig is passed, so the file has neither joints nor clips.
    Files[MeshFile(name)] = WriteGlb(name, mesh, nullptr);
    Files[name + ".object"] = object.dump();
}

}  // namespace pack
