/*
 * Draws a model in software on a canvas with several samples to each pixel. Rasterise turns the
 * faces into the camera's space, finds the matrix that fits them to the samples, and fills them
 * against a depth buffer. Ink then reads the finished depths to find outlines, so it has to follow
 * the last face, and Resolve averages the samples into pixels.
 */
#include "pack/models/Rasteriser.h"

#include <limits>

#include "engine/animation/Skeleton.h"

namespace pack {

using namespace engine;

namespace {

constexpr int kSamples = 3;  // Along each side of a pixel.
// The depth of a sample that no face covers. Ink tells the silhouette from inner edges by it.
constexpr float kNothing = std::numeric_limits<float>::infinity();
constexpr Image::Pixel kInk{0x25, 0x30, 0x4A, 0xFF};

/// A warm sun over the viewer's left shoulder and a cool shade; `normal` is in the camera's space.
Vec3 Lit(Vec3 color, Vec3 normal) {
    constexpr Vec3 kToSun{-0.46f, 0.66f, -0.59f};
    constexpr Vec3 kShade{0.66f, 0.68f, 0.82f};
    constexpr Vec3 kSunlit{1.12f, 1.1f, 1.04f};
    // Full sun is reached a little before a face points straight at it, and a dot product below
    // about -0.31 leaves only shade.
    const float sun = glm::clamp(glm::dot(normal, kToSun) * 0.8f + 0.25f, 0.0f, 1.0f);
    // The sunlit factors exceed 1, so bright colours must be capped before they become bytes.
    return glm::min(color * glm::mix(kShade, kSunlit, sun), 1.0f);
}

/// From the camera's space to samples, counted from the top left.
Mat4 Framing(const Faces& faces, const Shot& shot, const Mat4& toCamera) {
    Vec3 lowest{kNothing};
    Vec3 highest{-kNothing};
    for (const Face& face : faces) {
        for (const Vec3 corner : face.Corners) {
            lowest = glm::min(lowest, corner);
            highest = glm::max(highest, corner);
        }
    }
    const Vec2 size = shot.Size * kSamples;
    // Leaves room for the ink and one more pixel on each side: a size of 256 and an outline of 3.5
    // leave 768 - 27 = 741 samples for the model.
    const Vec2 fit = (size - 2 * kSamples * (shot.Outline + 1)) / Vec2(highest - lowest);
    const float scale = shot.Frame ? size.y / shot.Frame->w : std::min(fit.x, fit.y);
    // The frame's point is given in the model's space, unlike the corners, which are already in
    // the camera's.
    const Vec3 centre = shot.Frame ? Vec3(toCamera * Vec4(Vec3(*shot.Frame), 1)) : (lowest + highest) / 2.0f;
    // Rows count downwards, so y is flipped. Depth is scaled like the other axes, which lets Ink
    // measure gaps in depth in samples too.
    const Vec3 stretch{scale, -scale, scale};
    return BonePose{Vec3(size / 2.0f, 0) - centre * stretch, kNoRotation, stretch}.Matrix();
}

class Canvas {
public:
    explicit Canvas(Vec2i size) : _samples(size), _depths(_samples.Pixels.size(), kNothing) {}

    void Fill(const std::array<Vec3, 3>& corners, const std::array<Vec3, 3>& colors) {
        const auto& [a, b, c] = corners;
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // Twice the signed area: faces turned away or seen edge-on are dropped, which also keeps
        // the divisions below from dividing by 0.
        if (area <= 0) return;
        const Vec2i from = glm::max(Vec2i(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
        const Vec2i to = glm::min(Vec2i(glm::max(a, glm::max(b, c))), _samples.Size - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                // A sample on an edge shared by two faces may come out just outside both through
                // rounding. This tolerance keeps such seams from showing as holes.
                constexpr float kSeam = -1e-5f;
                const float ofB = ((x - a.x) * (c.y - a.y) - (y - a.y) * (c.x - a.x)) / area;
                const float ofC = ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / area;
                const float ofA = 1 - ofB - ofC;
                // Plain linear weights are exact here because there is no perspective.
                const float depth = a.z * ofA + b.z * ofB + c.z * ofC;
                if (ofA < kSeam || ofB < kSeam || ofC < kSeam || depth >= DepthAt(x, y)) continue;
                DepthAt(x, y) = depth;
                _samples.At(x, y) = {(colors[0] * ofA + colors[1] * ofB + colors[2] * ofC) * 255.0f, 255};
            }
        }
    }

    /// Draws round the silhouette, and more thinly wherever one thing stands well in front of another.
    void Ink(float width) {
        constexpr float kInnerWidth = 0.4f;
        const float gap = width * 2.5f;
        for (int y = 1; y + 1 < _samples.Size.y; ++y) {
            for (int x = 1; x + 1 < _samples.Size.x; ++x) {
                // The loops leave out the border so that all four neighbours exist. Dab changes
                // colours but not depths, so ink already drawn cannot create new edges.
                const float behind =
                    std::max({DepthAt(x - 1, y), DepthAt(x + 1, y), DepthAt(x, y - 1), DepthAt(x, y + 1)});
                if (behind <= DepthAt(x, y) + gap) continue;
                // At this depth the disc touches only empty samples, so the wide line grows
                // outwards and leaves the model uncovered. The thin line below goes on whatever
                // lies beyond the gap.
                if (behind == kNothing) Dab({x, y}, width, kNothing);
                Dab({x, y}, width * kInnerWidth, DepthAt(x, y) + gap);
            }
        }
    }

    Image Resolve() const {
        Image image(_samples.Size / kSamples);
        for (int y = 0; y < image.Size.y; ++y) {
            for (int x = 0; x < image.Size.x; ++x) {
                glm::ivec4 sum{0};
                for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                    sum += _samples.At(x * kSamples + sample % kSamples, y * kSamples + sample / kSamples);
                }
                // Colour is divided by the summed alpha, not by the sample count, so edges don't
                // darken. If 3 of 9 samples are covered with a red of 200, red is 600 * 255 / 765
                // = 200 and alpha is 765 / 9 = 85.
                if (sum.a > 0) image.At(x, y) = {Vec3i(sum) * 255 / sum.a, sum.a / (kSamples * kSamples)};
            }
        }
        return image;
    }

private:
    float& DepthAt(int x, int y) { return _depths[y * _samples.Size.x + x]; }

    /// A disc of ink on whatever lies at `depth` or beyond.
    void Dab(Vec2i centre, float radius, float depth) {
        const Vec2i from = glm::max(centre - static_cast<int>(radius), 0);
        const Vec2i to = glm::min(centre + static_cast<int>(radius), _samples.Size - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const int squaredDistance = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
                if (squaredDistance <= radius * radius && DepthAt(x, y) >= depth) _samples.At(x, y) = kInk;
            }
        }
    }

    Image _samples;
    std::vector<float> _depths;
};

}  // namespace

Image Rasterise(Faces faces, const Shot& shot) {
    // The angles turn the camera, so the model is turned by the inverse.
    const Mat4 toCamera = glm::mat4_cast(glm::inverse(FromEuler({shot.Angles, 0})));
    Transform(faces, toCamera);
    const Mat4 toSamples = Framing(faces, shot, toCamera);
    // Indexed by the number of the paint's side, so the order must match that enum. White leaves
    // the paint's own colour as it is.
    const Vec3 sideColors[] = {Vec3(1), shot.Light, shot.Dark};

    Canvas canvas(shot.Size * kSamples);
    for (const Face& face : faces) {
        std::array<Vec3, 3> corners, colors;
        for (int corner = 0; corner < 3; ++corner) {
            corners[corner] = toSamples * Vec4(face.Corners[corner], 1);
            colors[corner] =
                Lit(face.Paint.Color * sideColors[static_cast<int>(face.Paint.Side)], face.Normals[corner]);
        }
        canvas.Fill(corners, colors);
    }
    if (shot.Outline > 0) canvas.Ink(shot.Outline * kSamples);
    return canvas.Resolve();
}

}  // namespace pack
