/*
 * Builds the few objects that a rendering test needs: a camera, a flat mesh, a material, and a
 * renderer that puts them in the scene. CameraAbove and Place return references to components of
 * the objects they create.
 */
#include "support/SimpleScene.h"

using namespace engine;

Camera& CameraAbove(float height) {
    GameObject& object = GameObject::Create("Camera");
    object.SetPosition(kUp * height);
    object.SetEulerAngles({90, 0, 0});
    return object.AddComponent<Camera>();
}

std::shared_ptr<Mesh> Plate(float side) {
    std::vector<Vertex> corners;
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        // The corners lie one unit from the centre on each axis, so a side of 4 doubles them to -2
        // and 2.
        corners.push_back({.Position = corner * side / 2.f, .Side = {1, 0}});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

MeshRenderer& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
    GameObject& object = GameObject::Create("Thing");
    object.SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<Material> MaterialOf(const char* shader) {
    return std::make_shared<Material>(Shader::Find(shader));
}
