/*
 * Draws a line as separate quads, one for each pair of neighbouring points, so fewer than two
 * points draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Json.h"
#include "engine/render/DrawList.h"

namespace engine {

void LineRenderer::Read(const Json& values, Archive& archive) {
    Renderer::Read(values, archive);
    ReadMember(values, "Width", Width);
}

void LineRenderer::Submit(DrawList& list, const View&) const {
    for (std::size_t end = 1; end < Positions.size(); ++end) {
        const Vec3 along = Positions[end] - Positions[end - 1];
        // Square to both the stretch and the up axis, so the band stays level across even where it
        // climbs.
        const Vec3 across = Normalized(glm::cross(along, kUp)) * Width;
        list.AddQuad(SharedMaterial(), QuadAt(Positions[end] - along / 2.f, along, across), Properties);
    }
}

}  // namespace engine
