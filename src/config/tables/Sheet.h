#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/ACategory.h"

namespace Pellory {

/// A mistake on one line of a sheet; line 0 is the sheet as a whole.
struct SheetError : std::runtime_error {
    SheetError(int line, const std::string& what) : std::runtime_error(what), Line(line) {}

    int Line;
};

/// A table read from tab-separated text, as docs/tables.md describes it.
struct Sheet {
    /// In an archive the table of a row class is the class's name and this.
    static constexpr std::string_view kFileEnding = "Category.table";

    /// The names of all row classes.
    static std::vector<std::string> Names();
    /// Throws a `SheetError`.
    static Sheet Parse(std::string_view name, std::string_view text);

    std::shared_ptr<ACategory> Table;
    std::unordered_map<int, int> LineOfId;
};

}  // namespace Pellory
