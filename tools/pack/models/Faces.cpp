/*
 * Moves triangles, gives them normals and derives repeatable noise from points. Shade first makes
 * each face flat, then gathers the normals that meet at a corner and blends those within the
 * crease angle. GridCell decides which corners meet, and it also seeds Noise, so corners that
 * share a cell get the same noise.
 */
#include "pack/models/Faces.h"

#include <cstdint>
#include <map>

namespace pack {

using namespace engine;

namespace {

float AngleAt(const Face& face, int corner) {
    const Vec3 toNext = glm::normalize(face.Corners[(corner + 1) % 3] - face.Corners[corner]);
    const Vec3 toLast = glm::normalize(face.Corners[(corner + 2) % 3] - face.Corners[corner]);
    // Rounding can push the dot product just past 1, where acos has no result.
    return std::acos(glm::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f));
}

std::uint32_t Scrambled(std::uint32_t bits) {
    bits = (bits ^ (bits >> 15)) * 0x9E3779B1u;
    bits = (bits ^ (bits >> 13)) * 0x9E3779B1u;
    return bits ^ (bits >> 16);
}

}  // namespace

void Face::Reverse() {
    std::swap(Corners[1], Corners[2]);
    std::swap(Normals[1], Normals[2]);
}

void Transform(std::span<Face> faces, const Mat4& matrix) {
    if (matrix == Mat4(1)) return;
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular under uneven scaling, so the matrix must
    // be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (Face& face : faces) {
        for (Vec3& corner : face.Corners) corner = linear * corner + Vec3(matrix[3]);
        for (Vec3& normal : face.Normals) normal = glm::normalize(forNormals * normal);
        // Mirroring turns the winding round, and swapping two corners makes the area vector point
        // outward again.
        if (mirrors) face.Reverse();
    }
}

void Shade(Faces& faces, float creaseDegrees) {
    for (Face& face : faces) face.Normals.fill(glm::normalize(face.AreaVector()));
    if (creaseDegrees == 0) return;

    struct Neighbour {
        Vec3 Normal;
        float Angle;
    };
    std::map<std::array<int, 3>, std::vector<Neighbour>> meeting;
    for (const Face& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            // The angle is the weight, so a square corner counts as 90 degrees whether one
            // triangle fills it or two of 45 do.
            meeting[GridCell(face.Corners[corner])].push_back({face.Normals[corner], AngleAt(face, corner)});
        }
    }
    const float leastAgreement = std::cos(glm::radians(creaseDegrees));
    for (Face& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            Vec3 sum{0};
            for (const auto& [normal, angle] : meeting[GridCell(face.Corners[corner])]) {
                // Both normals are still the flat ones here: the map holds copies, and a corner is
                // overwritten only after its own sum is complete.
                if (glm::dot(normal, face.Normals[corner]) >= leastAgreement) sum += normal * angle;
            }
            if (SqrLength(sum) > 0) face.Normals[corner] = glm::normalize(sum);
        }
    }
}

std::array<int, 3> GridCell(Vec3 point) {
    constexpr float kCellsPerUnit = 4093;
    // 0.1 and 0.10001 both land in cell 409, while 0.1001 lands in 410.
    const Vec3i cell = glm::round(point * kCellsPerUnit);
    return {cell.x, cell.y, cell.z};
}

Vec3 Noise(Vec3 point) {
    std::uint32_t bits = 1;
    for (const int coordinate : GridCell(point)) bits = Scrambled(bits + coordinate);
    // Scrambled(0) is 0, so without the 1 a zero would repeat for ever. The braces below fix the
    // order of the three calls.
    const auto next = [&bits] { return (bits = Scrambled(bits + 1)) / 2147483648.0f - 1; };
    return {next(), next(), next()};
}

}  // namespace pack
