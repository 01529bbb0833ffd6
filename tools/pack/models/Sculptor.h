#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/models/ModelLibrary.h"
#include "pack/models/Shapes.h"

namespace pack {

/// `Coarse` is for models that walk by the hundred: fewer sides, no bevels, and vertices shared between faces.
enum class Detail { Fine, Coarse };

/// Turns the shapes, groups and used parts of a definition into faces.
class Sculptor {
public:
    /// `rig` is null for a model without bones.
    Sculptor(const ModelLibrary& library, const Rig* rig, Detail detail)
        : _library(library), _rig(rig), _detail(detail) {}

    /// The faces of a definition's body. Statements that describe its scene object are passed over.
    Faces Build(const Statement& definition) const { return BuildBody(definition, {}); }

private:
    /// The options that a statement hands down to those under it.
    struct Style {
        pack::Form Form;
        pack::Paint Paint;
        std::map<std::string, pack::Paint> Swaps;
        float Brightness = 1;
        float Jitter = 0;
        float Mottle = 0;
        bool IsSmooth = false;
        int Bone = 0;
        int Depth = 0;
    };

    Faces BuildBody(const Statement& parent, const Style& style) const;
    Faces BuildStatement(const Statement& statement, Style style) const;
    Faces BuildShape(const Shape& shape, const Style& style) const;
    void ReadStyle(WordReader& words, Style& style) const;
    Paint ReadPaint(WordReader& words, const Style& style) const;
    const Rig& RigFor(const Statement& statement) const;

    const ModelLibrary& _library;
    const Rig* _rig;
    Detail _detail;
};

}  // namespace pack
