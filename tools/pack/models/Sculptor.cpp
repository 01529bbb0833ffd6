/*
 * Turns the statements of a model, object or part into painted faces. BuildBody and BuildStatement
 * call each other down the nested statements, and Style is handed down by value, so options reach
 * what is nested but not what stands beside it. Each statement builds its own shape or part, adds
 * what is nested in it, and only then poses and places the whole.
 */
#include "pack/models/Sculptor.h"

#include <algorithm>

#include <fmt/core.h>

#include "pack/models/Placement.h"

namespace pack {

using namespace engine;

namespace {

// Lines of a model or object that make no faces of this body; BuildBody passes over them.
constexpr std::string_view kObjectKeywords[] = {"object", "copy",     "component",  "layer",
                                                "tag",    "material", "shadowless", "glb"};

Form Coarsened(Form form) {
    constexpr int kFewestSides = 4;
    constexpr int kMostSides = 8;
    // Halves the sides within 4 to 8 but never adds any: 24 becomes 8, 6 becomes 4, and 3 stays 3.
    form.Sides = std::min(form.Sides, std::clamp(form.Sides / 2, kFewestSides, kMostSides));
    form.Bevel = 0;
    return form;
}

}  // namespace

Faces Sculptor::BuildBody(const Statement& parent, const Style& style) const {
    const bool isObject = parent.Keyword() == "model" || parent.Keyword() == "object";
    Faces faces;
    for (const Statement& statement : parent.Body) {
        if (isObject && std::ranges::count(kObjectKeywords, statement.Keyword()) > 0) continue;
        const Faces built = BuildStatement(statement, style);
        faces.insert(faces.end(), built.begin(), built.end());
    }
    return faces;
}

Faces Sculptor::BuildStatement(const Statement& statement, Style style) const {
    constexpr int kDeepestNesting = 40;
    // The depth travels in the copied style, so it counts nesting and not the number of
    // statements. A part that uses itself would otherwise recurse without end.
    if (++style.Depth > kDeepestNesting) statement.Refuse("a part cannot use itself");

    WordReader words(statement);
    const Shape shape = ReadShape(words);
    const Statement* part = statement.Keyword() == "use" ? &_library.ReadPart(words) : nullptr;
    if (!shape && !part && statement.Keyword() != "group") {
        statement.Refuse(fmt::format("expected a shape, \"group\" or \"use\", found \"{}\"", statement.Keyword()));
    }

    Placement placement;
    std::vector<Mat4> pose;
    while (!words.AtEnd()) {
        // A statement meant for the other level of detail is dropped with everything nested in it,
        // and its remaining words are not read.
        if (words.Accept(_detail == Detail::Fine ? "coarse" : "fine")) return {};
        if (words.Accept("coarse") || words.Accept("fine")) continue;
        if (words.Accept("pose")) {
            pose = RigFor(statement).ReadPose(words);
        } else if (!placement.AcceptMove(words) && !placement.AcceptRepeat(words)) {
            // Must be tried last, because ReadStyle takes any word it doesn't know for a colour
            // and refuses it if there is none.
            ReadStyle(words, style);
        }
    }

    Faces faces = shape ? BuildShape(shape, style) : part ? BuildBody(*part, style) : Faces();
    // Shapes attached to a shape inherit its number of sides, but not its bevel, taper or arc.
    // Paint, bone and the rest of the style still carry over; a group or "use" hands on its form
    // too.
    if (shape) style.Form = {.Sides = style.Form.Sides};
    const Faces attached = BuildBody(statement, style);
    faces.insert(faces.end(), attached.begin(), attached.end());
    if (!pose.empty()) {
        // Nested faces are already in the list and are posed as well, each by its own bone.
        // Placement follows, so it moves the posed result.
        for (Face& face : faces) Transform({&face, 1}, pose[face.Bone]);
    }
    return placement.Apply(std::move(faces), _rig);
}

Faces Sculptor::BuildShape(const Shape& shape, const Style& style) const {
    constexpr float kSmoothCrease = 62;
    constexpr float kCoarseCrease = 125;
    Faces faces = shape(_detail == Detail::Coarse ? Coarsened(style.Form) : style.Form);
    for (Face& face : faces) {
        // One value per face. The small step along the face's direction gives faces that start at
        // the same corner different inputs.
        const float mottle = style.Mottle * Noise(Normalized(face.AreaVector()) * 0.01f + face.Corners[0]).x;
        face.Paint = {glm::clamp(style.Paint.Color * (style.Brightness + mottle), 0.0f, 1.0f), style.Paint.Side};
        face.Bone = style.Bone;
        // The shift depends on the corner's position and not on its face, so that faces sharing a
        // corner can move it alike.
        for (Vec3& corner : face.Corners) corner += Noise(corner) * style.Jitter;
    }
    // Runs after the jitter, to work from the final corners. Coarse meshes use their wide angle
    // even where the style says "flat".
    Shade(faces, _detail == Detail::Coarse ? kCoarseCrease : style.IsSmooth ? kSmoothCrease : 0);
    return faces;
}

void Sculptor::ReadStyle(WordReader& words, Style& style) const {
    if (words.Accept("sides")) {
        style.Form.Sides = words.Count(3);
    } else if (words.Accept("bevel")) {
        style.Form.Bevel = words.Number();
    } else if (words.Accept("taper")) {
        style.Form.Taper.x = words.Number();
        style.Form.Taper.y = words.NumberOr(style.Form.Taper.x);
    } else if (words.Accept("arc")) {
        style.Form.Arc = glm::clamp(words.Number(), 1.0f, 360.0f);
    } else if (words.Accept("smooth")) {
        style.IsSmooth = true;
    } else if (words.Accept("flat")) {
        style.IsSmooth = false;
    } else if (words.Accept("jitter")) {
        style.Jitter = words.Number();
    } else if (words.Accept("mottle")) {
        style.Mottle = words.Number();
    } else if (words.Accept("shade")) {
        // Multiplies where other options replace: 0.5 inside a group with 0.8 gives 0.4.
        style.Brightness *= words.Number();
    } else if (words.Accept("on")) {
        style.Bone = RigFor(words.Source).ReadBone(words);
    } else if (words.Accept("swap")) {
        const std::string& name = words.Word();
        if (!_library.FindPaint(name, words.Source))
            words.Source.Refuse(fmt::format("there is no colour \"{}\"", name));
        // The new colour is itself read through the swaps in force. If red is already swapped for
        // blue, swapping green for red makes green blue.
        style.Swaps.insert_or_assign(name, ReadPaint(words, style));
    } else {
        style.Paint = ReadPaint(words, style);
    }
}

Paint Sculptor::ReadPaint(WordReader& words, const Style& style) const {
    const std::string& word = words.Word();
    // Swaps come before the library, and the paint found is final; it isn't looked up again.
    if (const auto swapped = style.Swaps.find(word); swapped != style.Swaps.end()) return swapped->second;
    if (const auto paint = _library.FindPaint(word, words.Source)) return *paint;
    words.Source.Refuse(fmt::format("\"{}\" is neither an option nor a colour", word));
}

const Rig& Sculptor::RigFor(const Statement& statement) const {
    if (!_rig) statement.Refuse("bones and poses need a model with a rig");
    return *_rig;
}

}  // namespace pack
