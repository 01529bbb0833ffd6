/*
 * Turns the words after a shape keyword into a function that builds the shape's faces later.
 * ReadShape finds the keyword's reader in kShapes, and the reader takes its measures from the
 * WordReader at once and captures them by value. The function it returns runs when a Form is
 * known, and hands an outline or path to Prism, Lathe or Tube; the sheet alone writes its
 * triangles itself. Words are consumed as they are read, so the order of reads in each reader is
 * the order of measures in a model source.
 */
#include "pack/models/Shapes.h"

#include <algorithm>

#include "pack/models/Solids.h"

namespace pack {

using namespace engine;

namespace {

// Peeks before reading, so that a refusal quotes the offending word. A missing word or one that is
// no number counts as 0 and is refused too.
float ReadLength(WordReader& words) {
    if (words.PeekNumber().value_or(0) <= 0) words.RefuseNext("a length above 0");
    return words.Number();
}

/// Points of a circle about `centre`, from one angle to another; 0 degrees is outward and 90 is up.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    // Both ends are included, so `steps` steps give steps + 1 points. Over 360 degrees the last
    // point falls on the first again, which is how Sweep knows a closed profile.
    Outline arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        arc.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return arc;
}

/// Sweeps a profile that is either closed, ending where it starts, or else joined to the axis at both ends.
Faces Sweep(Outline profile, const Form& form) {
    // Needed because the sine and cosine of 360 degrees differ from those of 0 by a rounding
    // error.
    constexpr float kSamePoint = 1e-5f;
    if (glm::distance(profile.front(), profile.back()) < kSamePoint) {
        profile.pop_back();
    } else {
        // The back is joined before the front so that the outline runs on without crossing itself:
        // (1, 0), (1, 2) becomes (1, 0), (1, 2), (0, 2), (0, 0).
        if (profile.back().x > kSamePoint) profile.emplace_back(0, profile.back().y);
        if (profile.front().x > kSamePoint) profile.emplace_back(0, profile.front().y);
    }
    return Lathe(profile, form.Sides, form.Arc);
}

Shape Box(WordReader& words) {
    const float x = ReadLength(words) / 2;
    const float height = ReadLength(words);
    const float z = ReadLength(words) / 2;
    return [=](const Form& form) {
        // The factor 0.9 keeps opposite cuts from meeting. A box 1 wide with a bevel of 2 is cut
        // by 0.45 and keeps a side of 0.1.
        const float cut = std::min({form.Bevel, x * 0.9f, z * 0.9f});
        const Outline square{{x, z}, {-x, z}, {-x, -z}, {x, -z}};
        const Outline cornersCut{{x, z - cut},  {x - cut, z},  {cut - x, z},  {-x, z - cut},
                                 {-x, cut - z}, {cut - x, -z}, {x - cut, -z}, {x, cut - z}};
        return Prism(cut > 0 ? cornersCut : square, height, form.Taper, cut);
    };
}

Shape Cylinder(WordReader& words) {
    const float radius = ReadLength(words);
    const float height = ReadLength(words);
    return [=](const Form& form) {
        const float top = radius * form.Taper.x;
        // No cut may pass half the height or either radius, or the profile would fold over itself.
        // A top tapered to 0 makes the cut 0 and so takes the plain profile.
        const float cut = std::min({form.Bevel, height / 2, radius, top});
        if (cut == 0) return Sweep({{radius, 0}, {top, height}}, form);
        return Sweep({{radius - cut, 0}, {radius, cut}, {top, height - cut}, {top - cut, height}}, form);
    };
}

Shape Cone(WordReader& words) {
    // Braced lists are evaluated from left to right, so the radius is read before the height.
    const Outline profile{{ReadLength(words), 0}, {0, ReadLength(words)}};
    return [=](const Form& form) { return Sweep(profile, form); };
}

Shape Sphere(WordReader& words) {
    return [radius = ReadLength(words)](const Form& form) {
        // Runs from the lower pole to the upper one, in half as many steps as there are sides: 12
        // sides give 6 steps of 30 degrees.
        return Sweep(Arc({0, 0}, radius, -90, 90, std::max(2, (form.Sides + 1) / 2)), form);
    };
}

Shape Dome(WordReader& words) {
    return [radius = ReadLength(words)](const Form& form) {
        return Sweep(Arc({0, 0}, radius, 0, 90, std::max(2, form.Sides / 4)), form);
    };
}

Shape Torus(WordReader& words) {
    const float radius = ReadLength(words);
    const float thickness = ReadLength(words);
    return [=](const Form& form) {
        return Sweep(Arc({radius, 0}, thickness, 0, 360, std::clamp(form.Sides / 2, 3, 8)), form);
    };
}

Shape Turned(WordReader& words) {
    return [profile = words.Vectors<Vec2>(2)](const Form& form) { return Sweep(profile, form); };
}

Shape Slab(WordReader& words) {
    const float height = ReadLength(words);
    return [=, outline = words.Vectors<Vec2>(3)](const Form& form) {
        return Prism(outline, height, form.Taper, form.Bevel);
    };
}

Shape Plate(WordReader& words) {
    const float depth = ReadLength(words);
    return [=, outline = words.Vectors<Vec2>(3)](const Form& form) {
        // The columns are the images of x, y and z: the outline's second coordinate becomes up,
        // and the prism's height becomes the depth, centred on the origin.
        const Mat4 swapYAndZ(Vec4(kRight, 0), Vec4(kForward, 0), Vec4(kUp, 0), Vec4(0, 0, -depth / 2, 1));
        Faces faces = Prism(outline, depth, form.Taper, form.Bevel);
        Transform(faces, swapYAndZ);
        return faces;
    };
}

Shape Bar(WordReader& words) {
    return [path = words.Vectors<Vec4>(2)](const Form& form) { return Tube(path, form.Sides); };
}

Shape Sheet(WordReader& words) {
    const float x = ReadLength(words) / 2;
    const float z = ReadLength(words) / 2;
    return [=](const Form&) {
        const Vec3 near{-x, 0, -z};
        const Vec3 far{x, 0, z};
        return Faces{{{near, Vec3(-x, 0, z), far}}, {{near, far, Vec3(x, 0, -z)}}};
    };
}

constexpr std::pair<std::string_view, Shape (*)(WordReader&)> kShapes[] = {
    {"box", Box},      {"cylinder", Cylinder}, {"cone", Cone},   {"sphere", Sphere}, {"dome", Dome},   {"torus", Torus},
    {"lathe", Turned}, {"slab", Slab},         {"plate", Plate}, {"tube", Bar},      {"sheet", Sheet},
};

}  // namespace

// When no keyword matches, no word has been consumed, so the reader can still be used for
// something else.
Shape ReadShape(WordReader& words) {
    for (const auto& [keyword, read] : kShapes) {
        if (keyword == words.Source.Keyword()) return read(words);
    }
    return nullptr;
}

}  // namespace pack
