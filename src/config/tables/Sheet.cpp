/*
 * Turns tab-separated text into typed config tables and gives the row classes their reading,
 * copying and writing. Sheet::Parse finds the Kind for a table name, cuts the text into lines and
 * hands them to a SheetReader, which takes the first as the header and later ones as rows. A row's
 * cells are put into the order of the class's described fields before DeSerialize converts them. A
 * conversion error gains the column name in DeSerialize and the line number in Parse, and ends the
 * read.
 */
#include "config/tables/Sheet.h"

#include <cmath>

#include <fmt/format.h>

#include "config/tables/ADTaskConfig.h"
#include "config/tables/AIRolePropertyConfig.h"
#include "config/tables/AchievementConfig.h"
#include "config/tables/AchievementItemConfig.h"
#include "config/tables/AdGroup.h"
#include "config/tables/AdScene.h"
#include "config/tables/AdUnit.h"
#include "config/tables/AwardConfig.h"
#include "config/tables/EquipEntityConfig.h"
#include "config/tables/LanguageConfig.h"
#include "config/tables/LevelInfoConfig.h"
#include "config/tables/PayConfig.h"
#include "config/tables/PlayerRolePropertyConfig.h"
#include "config/tables/PropConfig.h"
#include "config/tables/SignInConfig.h"
#include "config/tables/SkinConfig.h"
#include "config/tables/SoundConfig.h"
#include "engine/core/Json.h"
#include "framework/text/Parse.h"

using namespace engine;

// clang-format off
#define EACH_ROW_CLASS(Do) \
    Do(ADTaskConfig) Do(AIRolePropertyConfig) Do(AchievementConfig) Do(AchievementItemConfig) Do(AdGroup) Do(AdScene) \
    Do(AdUnit) Do(AwardConfig) Do(EquipEntityConfig) Do(LanguageConfig) Do(LevelInfoConfig) Do(PayConfig) \
    Do(PlayerRolePropertyConfig) Do(PropConfig) Do(SignInConfig) Do(SkinConfig) Do(SoundConfig)
// clang-format on

namespace Pellory {
namespace {

// Keeps empty pieces, so "a||b" gives three and an empty text gives one; the result is never
// empty. The pieces point into the given text, which must outlive them.
Cells Split(std::string_view text, char separator) {
    Cells pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

void ReadCell(std::string_view cell, std::string& text) {
    // Lines are split before cells are read, so a cell cannot hold a real line break and spells it
    // as a backslash and an n.
    constexpr std::string_view kLineBreak = "\\n";
    text = cell;
    for (std::size_t at = 0; (at = text.find(kLineBreak, at)) != std::string::npos;) {
        text.replace(at, kLineBreak.size(), "\n");
    }
}

template <class Value>
void ReadCell(std::string_view cell, Value& value) {
    // An empty cell means the default value, which for a list is no elements rather than one zero.
    if (cell.empty()) {
        value = {};
    } else if constexpr (NamedEnum<Value>) {
        // An enumerator may be given by number or by name; a number is turned into its name first
        // so that both pass the same check.
        const std::optional<int> number = TryParse<int>(cell);
        const auto known = ParseEnum<Value>(number ? EnumName(static_cast<Value>(*number)) : cell);
        if (!known) Fail("\"{}\" is not a known value", cell);
        value = *known;
    } else if constexpr (std::is_arithmetic_v<Value>) {
        value = Parse<Value>(cell);
        if (!std::isfinite(value)) Fail("\"{}\" is not a number", cell);
    } else {
        value.clear();
        // Each piece follows the rules for a single cell, so "1||3" in a list of numbers becomes
        // 1, 0, 3.
        for (std::string_view piece : Split(cell, '|')) ReadCell(piece, value.emplace_back());
    }
}

template <class Value>
std::string WriteCell(const Value& value) {
    return fmt::format("{}", value);
}

template <class Value>
std::string WriteCell(const std::vector<Value>& values) {
    return fmt::format("{}", fmt::join(values, "|"));
}

/// Calls `visit(name, field)` for the id and then for each column.
template <class T, class Visitor>
void ForEachCell(T& row, Visitor visit) {
    visit("Id", row.Id);
    ForEachField(row, visit);
}

/// How to make the table of one row class.
struct Kind {
    std::string_view Name;
    std::vector<std::string_view> Columns;
    std::shared_ptr<ACategory> (*MakeTable)();
    IConfig& (*AddRow)(ACategory& table);
};

template <class Table>
Kind KindOf(std::string_view name) {
    // AddRow casts down without a check, so it must be given a table that came from the MakeTable
    // of the same Kind.
    Kind kind{name,
              {},
              []() -> std::shared_ptr<ACategory> { return std::make_shared<Table>(); },
              [](ACategory& table) -> IConfig& { return static_cast<Table&>(table).Data.emplace_back(); }};
    typename Table::RowType sample;
    // Visiting a sample row with the same walk that DeSerialize makes keeps the positions in
    // Columns equal to the order in which it takes cells.
    ForEachCell(sample, [&](std::string_view column, auto&) { kind.Columns.push_back(column); });
    return kind;
}

const std::vector<Kind>& Kinds() {
#define KIND(RowClass) KindOf<RowClass##Category>(#RowClass),
    // Built on the first call and kept from then on, so the reference that a SheetReader holds
    // stays valid.
    static const std::vector<Kind> kinds{EACH_ROW_CLASS(KIND)};
    return kinds;
}

/// Reads the lines of one sheet: the header, and then the rows.
class SheetReader {
public:
    explicit SheetReader(const Kind& kind) : Result{kind.MakeTable()}, _kind(kind) {}

    // No places yet means that the header is still to come; a header that passes fills at least
    // one, for Id.
    void Read(const Cells& cells, int line) { _places.empty() ? ReadHeader(cells) : ReadRow(cells, line); }

    Sheet Result;

private:
    void ReadHeader(const Cells& names) {
        if (names.front() != "Id") Fail("the header must begin with Id");
        for (std::string_view name : names) {
            const auto column = std::ranges::find(_kind.Columns, name);
            if (column == _kind.Columns.end()) Fail("{} has no column \"{}\"", _kind.Name, name);
            if (std::ranges::count(names, name) > 1) Fail("the column {} is named twice", name);
            _places.push_back(column - _kind.Columns.begin());
        }
    }

    void ReadRow(const Cells& cells, int line) {
        if (cells.size() > _places.size()) Fail("there are more cells than columns");
        Cells ordered(_kind.Columns.size());
        // For PayConfig and the header Id, PayID, Name, _places is 0, 4, 1, so the cells 7, p1,
        // Gems become 7, Gems, empty, empty, p1. Columns that the sheet omits and cells missing at
        // the end of a line stay empty and take their defaults.
        for (std::size_t index = 0; index < cells.size(); ++index) ordered[_places[index]] = cells[index];
        IConfig& row = _kind.AddRow(*Result.Table);
        row.DeSerialize(ordered);
        // An existing entry is left as it is, so on a duplicate id the message can name the line
        // that had it first.
        const auto [first, isNew] = Result.LineOfId.emplace(row.Id, line);
        if (!isNew) Fail("the id {} is taken by line {}", row.Id, first->second);
    }

    const Kind& _kind;
    std::vector<std::size_t> _places;  ///< For each column of the sheet, its position in the row class.
};

}  // namespace

template <class T>
void Row<T>::DeSerialize(const Cells& cells) {
    if (cells.empty()) return;
    std::size_t next = 0;
    ForEachCell(static_cast<T&>(*this), [&](std::string_view column, auto& field) {
        try {
            ReadCell(next < cells.size() ? cells[next++] : std::string_view(), field);
        } catch (const std::exception& error) {
            Fail("{}: {}", column, error.what());
        }
    });
    // The name is the text of the id cell, not a column of its own.
    ReadCell(cells.front(), ConfigName);
    IsEmpty = false;
}

template <class T>
std::unique_ptr<IConfig> Row<T>::Clone() const {
    auto copy = std::make_unique<T>(static_cast<const T&>(*this));
    copy->IsEmpty = true;
    return copy;
}

template <class T>
std::string Row<T>::CopyValueToExcel() const {
    std::string line;
    ForEachCell(static_cast<const T&>(*this), [&](auto, const auto& field) { line += WriteCell(field) + '\t'; });
    return line + ConfigName;
}

// The member bodies are visible only here, so a row class missing from EACH_ROW_CLASS has no
// definitions to link against, and Parse does not know its name.
#define INSTANTIATE(RowClass) template struct Row<RowClass>;
EACH_ROW_CLASS(INSTANTIATE)

std::vector<std::string> Sheet::Names() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.emplace_back(kind.Name);
    return names;
}

Sheet Sheet::Parse(std::string_view name, std::string_view text) {
    const auto kind = std::ranges::find(Kinds(), name, &Kind::Name);
    if (kind == Kinds().end()) throw SheetError(0, fmt::format("there is no table called {}", name));
    SheetReader reader(*kind);
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Skipped lines count too, so the number in an error is the line's place in the text.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A # marks a comment only as the very first character; after a space it is read as data.
        if (Trim(line).empty() || line.starts_with('#')) continue;
        try {
            reader.Read(Split(line, '\t'), number);
        } catch (const std::exception& error) {
            throw SheetError(number, error.what());
        }
    }
    return reader.Result;
}

}  // namespace Pellory
