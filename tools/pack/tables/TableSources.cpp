/*
 * Loads the known tables and files each under the type of its rows, the key by which Rows, Find
 * and Require reach it.
 */
#include "pack/tables/TableSources.h"

#include "engine/core/Files.h"

namespace fs = std::filesystem;
using Pellory::Sheet;

namespace pack {

TableSources::TableSources(const Job& job) {
    const std::vector<std::string> names = Sheet::Names();
    for (const fs::path& file : job.Sources("tables")) {
        // Without this, a misspelt sheet would be passed over and its table taken for one without
        // a sheet.
        if (file.extension() == ".tsv" && std::ranges::count(names, file.stem().string()) == 0) {
            throw ContentError(file, 0, "there is no table of this name");
        }
    }
    for (const std::string& name : names) {
        Source source{name, job.Content / "tables" / (name + ".tsv")};
        // A missing sheet still gets an entry, so looking up its type does not throw.
        if (fs::exists(source.File)) source.Text = engine::ReadFile(source.File);
        try {
            source.Sheet = Sheet::Parse(name, source.Text);
        } catch (const Pellory::SheetError& error) {
            throw ContentError(source.File, error.Line, error.what());
        }
        source.Sheet.Table->BeginInit();
        const std::type_index rowType = source.Sheet.Table->ConfigType();
        _sources.emplace(rowType, std::move(source));
    }
}

}  // namespace pack
