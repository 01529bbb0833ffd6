/*
 * Reads the placing options of a statement and later applies them to its faces. Moves are stored
 * as plain values, while each repeat option becomes a function that answers a list of matrices,
 * and Apply runs these functions in written order. They hold their numbers by value, since the
 * words are read long before the faces exist.
 */
#include "pack/models/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "pack/models/Rig.h"

namespace pack {

using namespace engine;

namespace {

using Copies = std::vector<Mat4>;
using Repeat = std::function<Copies(Vec3 position)>;

Mat4 Shift(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

/// A copy at an offset on the ground, turned and sized about its own foot by chance, as plants and stones are.
Mat4 Strewn(Vec3 position, Vec2 offset) {
    constexpr float kSizeSpread = 0.2f;
    const Vec3 spot = position + Vec3(offset.x, 0, offset.y);
    const Vec3 chance = Noise(spot);
    // Read from right to left: the foot goes to the origin, is sized and turned there, and then
    // lands on its spot.
    return BonePose{spot, FromEuler(kUp * chance.x * 180.0f), Vec3(1 + chance.y * kSizeSpread)}.Matrix() *
           Shift(-position);
}

Repeat Mirror(WordReader& words) {
    // The flip is across x unless "z" follows. The identity in the list keeps the original beside
    // its mirror image.
    const Vec3 flip = words.Accept("z") ? Vec3(1, 1, -1) : Vec3(-1, 1, 1);
    return [=](Vec3) { return Copies{Mat4(1), glm::scale(Mat4(1), flip)}; };
}

Repeat Ring(WordReader& words) {
    const int count = words.Count();
    // Without a step the copies share a full circle, so 6 copies stand 60 degrees apart. They turn
    // about the model's vertical axis, not about the statement's position.
    const float stepDegrees = words.NumberOr(360.0f / count);
    return [=](Vec3) {
        Copies copies;
        for (int copy = 0; copy < count; ++copy)
            copies.push_back(glm::mat4_cast(FromEuler({0, stepDegrees * copy, 0})));
        return copies;
    };
}

Repeat Row(WordReader& words) {
    const int count = words.Count();
    // With a count of 3 and a step of (2, 0, 0), the copies are shifted by 0, 2 and 4 along x.
    return [count, step = words.Triple()](Vec3) {
        Copies copies;
        for (int copy = 0; copy < count; ++copy) copies.push_back(Shift(step * static_cast<float>(copy)));
        return copies;
    };
}

Repeat Spots(WordReader& words) {
    // The original is not kept as such: even an offset of (0, 0) gives a strewn copy.
    return [offsets = words.Vectors<Vec2>(1)](Vec3 position) {
        Copies copies;
        for (const Vec2 offset : offsets) copies.push_back(Strewn(position, offset));
        return copies;
    };
}

Repeat Scatter(WordReader& words) {
    const int count = words.Count();
    return [count, area = words.Pair()](Vec3 position) {
        Copies copies;
        for (int copy = 0; copy < count; ++copy) {
            // The copy's number is part of the noise input, so that copies of one statement get
            // different offsets.
            copies.push_back(Strewn(position, Vec2(Noise(position + Vec3(area, copy))) * area / 2.0f));
        }
        return copies;
    };
}

constexpr std::pair<std::string_view, Repeat (*)(WordReader&)> kRepeats[] = {
    {"mirror", Mirror}, {"ring", Ring}, {"row", Row}, {"spots", Spots}, {"scatter", Scatter},
};

Faces Repeated(const Faces& faces, const Copies& copies, const Rig* rig) {
    Faces all;
    for (const Mat4& matrix : copies) {
        all.insert(all.end(), faces.begin(), faces.end());
        // The span is taken after the insert, which may move the whole vector in memory.
        const std::span<Face> copy = std::span(all).last(faces.size());
        Transform(copy, matrix);
        // A negative determinant marks a mirroring matrix, and only then does a left arm become a
        // right one.
        if (!rig || glm::determinant(matrix) > 0) continue;
        for (Face& face : copy) face.Bone = rig->Opposite(face.Bone);
    }
    return all;
}

}  // namespace

bool Placement::AcceptMove(WordReader& words) {
    if (words.Accept("at")) {
        Position = words.Triple();
    } else if (words.Accept("turn")) {
        Angles = words.Triple();
    } else if (words.Accept("scale")) {
        Scale = Vec3(words.Number());
        // One number scales all three axes; if more follow, the first is x and the next two are y
        // and z.
        if (words.PeekNumber()) Scale = Vec3(Scale.x, words.Pair());
        if (Scale.x * Scale.y * Scale.z == 0) words.Source.Refuse("a scale cannot be 0");
    } else {
        return false;
    }
    return true;
}

bool Placement::AcceptRepeat(WordReader& words) {
    for (const auto& [option, read] : kRepeats) {
        if (!words.Accept(option)) continue;
        _repeats.push_back(read(words));
        return true;
    }
    return false;
}

Faces Placement::Apply(Faces faces, const Rig* rig) const {
    Transform(faces, BonePose{Position, FromEuler(Angles), Scale}.Matrix());
    // Each repeat works on the result of the one before: "mirror" and then a row of 3 gives 6
    // copies, with the mirrored pair stepping along together, while the reverse order mirrors the
    // finished row.
    for (const Repeat& repeat : _repeats) faces = Repeated(faces, repeat(Position), rig);
    return faces;
}

}  // namespace pack
