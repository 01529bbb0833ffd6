/*
 * Holds triangles that are checked once, when the mesh is made, and copies them to the graphics
 * card on demand. A revision number, raised by each edit, tells whether that copy is out of date.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<SubMesh> parts)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _parts(std::move(parts)) {
    // Vectors built by pushing keep up to twice the room that they need.
    _vertices.shrink_to_fit();
    _indices.shrink_to_fit();
    const int indexCount = static_cast<int>(_indices.size());
    if (_parts.empty()) _parts.push_back({0, indexCount});
    for (const std::uint32_t index : _indices) {
        if (index >= _vertices.size()) Fail("A mesh of {} vertices has the index {}", _vertices.size(), index);
    }
    for (const SubMesh& part : _parts) {
        // Subtracting cannot overflow as adding the two could. Of 6 indices, a part from 3 may
        // have 3 but not 4.
        if (part.FirstIndex < 0 || part.IndexCount < 0 || part.IndexCount > indexCount - part.FirstIndex) {
            Fail("A part of a mesh lies outside its {} indices", indexCount);
        }
    }
    for (const Vertex& vertex : _vertices) _radius = std::max(_radius, glm::length(vertex.Position));
}

std::span<Vertex> Mesh::EditVertices() {
    // Raised before the caller writes, so finish writing before the next Uploaded(); later writes
    // through the same span would not be noticed.
    ++_revision;
    return _vertices;
}

const gl::Geometry& Mesh::Uploaded() const {
    if (!_geometry) {
        _geometry = gl::Geometry(sizeof(Vertex), {{3, offsetof(Vertex, Position)},
                                                  {3, offsetof(Vertex, Normal)},
                                                  {2, offsetof(Vertex, Uv)},
                                                  {4, offsetof(Vertex, Color)},
                                                  {2, offsetof(Vertex, Side)}});
    }
    // Stores the current revision and compares the one before it. That starts at 0 and revisions
    // at 1, so the first call uploads.
    if (std::exchange(_uploadedRevision, _revision) != _revision) _geometry->Upload(_vertices, _indices);
    return *_geometry;
}

}  // namespace engine
