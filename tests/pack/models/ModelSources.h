#pragma once

#include <string>

#include "engine/animation/Model.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/MeshRenderer.h"
#include "pack/Packer.h"
#include "pack/models/PackModels.h"
#include "support/EngineTest.h"

/// A test that writes a model source and gets its objects the way the game does. Its models go "in toys".
class ModelSources : public EngineTest {
protected:
    pack::Job Write(const std::string& source) const {
        engine::ReplaceFile(Data.Path / "content/models/toys.model", source);
        return {Data.Path / "content", Data.Path};
    }

    void Pack(const std::string& source) const {
        pack::Job job = Write(source);
        pack::PackModels(job);
        for (const auto& [name, files] : job.Archives) engine::Shared<engine::Assets>().Mount(name, files);
    }

    static engine::GameObject& Spawn(const std::string& name) {
        engine::Archive& toys = engine::Shared<engine::Assets>().Open("toys");
        return engine::GameObject::Instantiate(*toys.Load<engine::GameObject>(name + ".object"));
    }

    static const engine::Mesh& MeshOf(const engine::GameObject& object) {
        return *object.GetComponent<engine::MeshRenderer>().Mesh;
    }

    /// The middle of the box round the object's mesh, as it is posed now.
    static engine::Vec3 CentreOf(const engine::GameObject& object) {
        engine::Vec3 lowest{1e9};
        engine::Vec3 highest{-1e9};
        for (const engine::Vertex& vertex : MeshOf(object).Vertices()) {
            lowest = glm::min(lowest, vertex.Position);
            highest = glm::max(highest, vertex.Position);
        }
        return (lowest + highest) / 2.0f;
    }
};

MATCHER_P3(IsAbout, x, y, z, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, engine::Vec3(x, y, z)) < 0.02f;
}
