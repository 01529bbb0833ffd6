/*
 * Builds each solid as a skin over a run of cross sections. Prism stacks an outline along y, Lathe
 * turns it about y and Tube carries a circle along a path; all three pass their sections to Loft,
 * with cap triangles from Triangulate. Corner n of one section is joined to corner n of the next,
 * and the caps use the same indices, so every section must keep the count and order of the
 * outline's corners. Outlines may run either way, since Loft turns the finished solid outward.
 */
#include "pack/models/Solids.h"

#include <algorithm>
#include <numeric>

#include <glm/gtc/constants.hpp>

namespace pack {

using namespace engine;

namespace {

using Section = std::vector<Vec3>;
using Triangle = std::array<std::size_t, 3>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// 1 for an outline that runs anticlockwise, -1 for one that runs clockwise.
float Winding(const Outline& outline) {
    // The sum is twice the signed area, of which only the sign is used. An outline without area
    // counts as anticlockwise.
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        area += Cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    return area < 0 ? -1 : 1;
}

/// Whether three neighbouring corners turn the outline's way and enclose no other of those that are `left`.
bool IsEar(const Outline& outline, const std::vector<std::size_t>& left, Triangle ear, float winding) {
    // Multiplying by the winding makes the inner side positive for both directions. A point on the
    // edge itself counts as inside, so a corner on a straight line can still be an ear.
    const auto isInside = [&](int edge, Vec2 point) {
        const Vec2 start = outline[ear[edge]];
        return Cross(outline[ear[(edge + 1) % 3]] - start, point - start) * winding >= 0;
    };
    return isInside(0, outline[ear[2]]) && std::ranges::none_of(left, [&](std::size_t other) {
               const Vec2 point = outline[other];
               // Compares positions and not indices, so that a second corner at the same place
               // does not block the ear.
               const bool isCorner = point == outline[ear[0]] || point == outline[ear[1]] || point == outline[ear[2]];
               return !isCorner && isInside(0, point) && isInside(1, point) && isInside(2, point);
           });
}

/// Cuts an outline into triangles by clipping its ears.
std::vector<Triangle> Triangulate(const Outline& outline) {
    const float winding = Winding(outline);
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    for (std::size_t tried = 0; left.size() >= 3;) {
        // The candidate is the corner at the front with its two neighbours, and a rotation brings
        // up the next one. Once every remaining corner has been refused, the next is clipped
        // untested, so the loop ends for any outline. An outline of n corners gives n - 2
        // triangles.
        const Triangle ear{left.back(), left[0], left[1]};
        if (tried++ < left.size() && !IsEar(outline, left, ear, winding)) {
            std::ranges::rotate(left, left.begin() + 1);
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin());
        tried = 0;
    }
    return triangles;
}

/// The outline with every edge moved inward by `distance`.
Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    const float winding = Winding(outline);
    const auto inward = [&](std::size_t edge) {
        const Vec2 along = outline[(edge + 1) % outline.size()] - outline[edge];
        // A quarter turn to the left points inward on an anticlockwise outline, and the winding
        // flips it for a clockwise one. An edge without length has no direction and must not be
        // normalised, as that would divide by zero.
        return along == Vec2(0) ? along : glm::normalize(Vec2(-along.y, along.x)) * winding;
    };
    Outline inset = outline;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 before = inward((corner + outline.size() - 1) % outline.size());
        const Vec2 after = inward(corner);
        // Moves the corner to where the two shifted edges meet. At a right angle the dot product
        // is 0 and the corner moves by `distance` along both normals; on a straight line it is 1
        // and halves the doubled normal. The lower limit on the divisor keeps a sharp corner from
        // shooting far away.
        inset[corner] += (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre);
    }
    return inset;
}

/// Skins a run of cross sections and closes both ends with the triangles of `cap`.
Faces Loft(const std::vector<Section>& sections, const std::vector<Triangle>& cap) {
    constexpr float kLeastSquaredArea = 1e-13f;
    Faces faces;
    // Leaves out triangles of almost no area, which arise where corners coincide, as they do where
    // a lathe's outline touches the axis.
    const auto add = [&faces](Vec3 a, Vec3 b, Vec3 c) {
        if (const Face face{{a, b, c}}; SqrLength(face.AreaVector()) > kLeastSquaredArea) faces.push_back(face);
    };
    for (std::size_t index = 1; index < sections.size(); ++index) {
        const Section& from = sections[index - 1];
        const Section& to = sections[index];
        for (std::size_t corner = 0; corner < from.size(); ++corner) {
            // Wraps round, so that the last corner is joined to the first. Each pair of corners
            // spans a quad of two triangles.
            const std::size_t next = (corner + 1) % from.size();
            add(from[corner], from[next], to[next]);
            add(from[corner], to[next], to[corner]);
        }
    }
    for (const auto& [a, b, c] : cap) {
        // The first cap is reversed because it looks away from the last one. Caps and sides must
        // agree in direction, as the test below reverses all the faces or none.
        add(sections.front()[c], sections.front()[b], sections.front()[a]);
        add(sections.back()[a], sections.back()[b], sections.back()[c]);
    }

    // Adds up signed volumes of the tetrahedra between one fixed point and each face. A negative
    // sum means that the faces look inward.
    float volume = 0;
    for (const Face& face : faces) volume += glm::dot(face.Corners[0] - sections[0][0], face.AreaVector());
    if (volume < 0) std::ranges::for_each(faces, &Face::Reverse);
    return faces;
}

}  // namespace

Faces Prism(const Outline& outline, float height, Vec2 taper, float bevel) {
    // The inset comes before the taper, so the bevel is scaled along with the section. With a
    // taper of 0.5, the section at half height is scaled by 0.75.
    const auto sectionAt = [&](float y, float inset) {
        Section section;
        for (const Vec2 corner : Inset(outline, inset)) {
            const Vec2 tapered = corner * glm::mix(Vec2(1), taper, y / height);
            section.emplace_back(tapered.x, y, tapered.y);
        }
        return section;
    };
    if (bevel == 0) return Loft({sectionAt(0, 0), sectionAt(height, 0)}, Triangulate(outline));
    // Keeps the two middle sections from passing each other. When they meet at half height, the
    // triangles between them have no area and Loft drops them.
    const float rise = std::min(bevel, height / 2);
    return Loft({sectionAt(0, bevel), sectionAt(rise, 0), sectionAt(height - rise, 0), sectionAt(height, bevel)},
                Triangulate(outline));
}

Faces Lathe(const Outline& outline, int sides, float arcDegrees) {
    const bool isWhole = arcDegrees >= 360;
    // Scales the steps to the arc: 12 sides over 90 degrees give 3. A very short arc still gets
    // one step, and so two sections.
    const int steps = std::max(1, static_cast<int>(std::round(sides * arcDegrees / 360)));
    std::vector<Section> sections;
    for (int step = 0; step <= steps; ++step) {
        // A whole turn starts half a step along, so that a side faces forward and not an edge.
        const float angle = glm::radians(isWhole ? 360 * (step % steps + 0.5f) / steps
                                                 : arcDegrees * (static_cast<float>(step) / steps - 0.5f));
        Section& section = sections.emplace_back();
        for (const Vec2 point : outline) {
            section.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    // A whole turn ends on the section it started with and has no open ends. A part turn shows the
    // outline at both ends and needs caps.
    return Loft(sections, isWhole ? std::vector<Triangle>() : Triangulate(outline));
}

Faces Tube(const std::vector<Vec4>& path, int sides) {
    Outline circle;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * (side + 0.5f) / sides;
        circle.emplace_back(std::cos(angle), std::sin(angle));
    }
    std::vector<Section> sections;
    Vec3 across = kRight;
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vec3 centre = path[index];
        // The mean of the directions from the previous point and to the next. At the ends of the
        // path the point stands in for its missing neighbour, which makes that difference zero.
        const Vec3 along = Normalized(Normalized(centre - Vec3(path[index == 0 ? 0 : index - 1])) +
                                      Normalized(Vec3(path[std::min(index + 1, path.size() - 1)]) - centre));
        // Each section keeps as much as it can of the last one's direction, so that the bar does not twist.
        if (std::abs(glm::dot(across, along)) > 0.99f) across = Vec3(across.z, across.x, across.y);
        // Takes away the part that runs along the path, which leaves a direction square to it. If
        // the two were nearly parallel, almost nothing would be left to normalise, hence the swap
        // of axes above.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 above = glm::cross(along, across);
        Section& section = sections.emplace_back();
        for (const Vec2 point : circle)
            section.push_back(centre + (across * point.x + above * point.y) * path[index].w);
    }
    return Loft(sections, Triangulate(circle));
}

}  // namespace pack
