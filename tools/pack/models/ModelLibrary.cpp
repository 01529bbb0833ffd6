/*
 * Collects the definitions of all model files into tables that the other steps look names up in.
 * The constructor reads the files, and Define sorts each statement by its keyword into palette,
 * parts, rigs or icons. The tables of parts, models and icons hold pointers into `_definitions`,
 * which therefore must not change after construction.
 */
#include "pack/models/ModelLibrary.h"

#include <fmt/core.h>

#include "engine/core/Color.h"
#include "pack/Packer.h"

namespace pack {
namespace {

Paint ParsePaint(const std::string& text, const Statement& at) {
    try {
        // The alpha is dropped, as a paint has only three components.
        return {engine::Color::Parse(text).ToVec4()};
    } catch (const std::exception&) {
        at.Refuse(fmt::format("\"{}\" is not a colour of the form #RRGGBB", text));
    }
}

template <class Map, class Value>
void AddOnce(Map& map, const std::string& name, Value&& value, const Statement& at) {
    // A taken name leaves the first entry in place, and the new value is not even built, which
    // matters for a Rig.
    if (!map.try_emplace(name, value).second) at.Refuse(fmt::format("the name \"{}\" is taken", name));
}

template <class Map>
const typename Map::mapped_type& ReadEntry(const Map& map, WordReader& words, std::string_view kind) {
    const std::string& name = words.Word();
    const auto found = map.find(name);
    if (found == map.end()) words.Source.Refuse(fmt::format("there is no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

ModelLibrary::ModelLibrary(const Job& job) {
    for (const std::filesystem::path& file : job.Sources("models", ".model")) {
        for (Statement& definition : ReadStatements(file)) _definitions.push_back(std::move(definition));
    }
    // Waits until all files are read, because a growing vector would move the statements that
    // Define keeps pointers to.
    for (const Statement& definition : _definitions) Define(definition);
}

void ModelLibrary::Define(const Statement& definition) {
    const std::string& keyword = definition.Keyword();
    if (keyword == "palette") {
        AddColors(definition);
    } else if (keyword == "part" || keyword == "model") {
        // Parts and models share one set of names, so a model can be used wherever a part can, and
        // neither may take the other's name.
        AddOnce(_parts, WordReader(definition).Word(), &definition, definition);
        if (keyword == "model") Models.push_back(&definition);
    } else if (keyword == "rig") {
        AddOnce(Rigs, WordReader(definition).Word(), definition, definition);
    } else if (keyword == "icon") {
        Icons.push_back(&definition);
    } else {
        definition.Refuse(fmt::format("expected a palette, part, model, rig or icon, found \"{}\"", keyword));
    }
}

void ModelLibrary::AddColors(const Statement& palette) {
    for (const Statement& entry : palette.Body) {
        WordReader words(entry);
        // "side" and "side_dark" are in the palette from the start, so a source that defines them
        // is refused.
        AddOnce(_palette, entry.Keyword(), ParsePaint(words.Word(), entry), entry);
        words.ExpectEnd();
    }
}

std::optional<Paint> ModelLibrary::FindPaint(const std::string& word, const Statement& at) const {
    // A word with "#" is always meant as a colour, so a malformed one is refused here, while an
    // unknown name gives nothing and leaves the decision to the caller.
    if (word.starts_with('#')) return ParsePaint(word, at);
    const auto found = _palette.find(word);
    return found == _palette.end() ? std::nullopt : std::optional(found->second);
}

const Statement& ModelLibrary::ReadPart(WordReader& words) const {
    return *ReadEntry(_parts, words, "part or model");
}

const Rig& ModelLibrary::ReadRig(WordReader& words) const {
    return ReadEntry(Rigs, words, "rig");
}

}  // namespace pack
