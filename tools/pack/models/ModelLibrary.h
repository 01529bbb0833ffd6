#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/models/Faces.h"
#include "pack/models/Rig.h"

namespace pack {

class Job;

/// Everything that the model sources define. Names are shared by all files, so their order does not matter.
class ModelLibrary {
public:
    explicit ModelLibrary(const Job& job);
    ModelLibrary(const ModelLibrary&) = delete;

    /// The paint of a palette name, of "side" or "side_dark", or of "#RRGGBB"; nothing for any other word.
    std::optional<Paint> FindPaint(const std::string& word, const Statement& at) const;
    /// The part or model that the next word names.
    const Statement& ReadPart(WordReader& words) const;
    /// The rig that the next word names.
    const Rig& ReadRig(WordReader& words) const;

    std::vector<const Statement*> Models;
    std::vector<const Statement*> Icons;
    std::map<std::string, Rig> Rigs;

private:
    void Define(const Statement& definition);
    void AddColors(const Statement& palette);

    std::vector<Statement> _definitions;
    std::map<std::string, const Statement*> _parts;
    std::map<std::string, Paint> _palette{{"side", {.Side = SideColor::Light}},
                                          {"side_dark", {.Side = SideColor::Dark}}};
};

}  // namespace pack
