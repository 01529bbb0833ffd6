#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <typeindex>

#include <fmt/core.h>

#include "config/tables/Sheet.h"
#include "pack/Packer.h"

namespace pack {

/// The sheets of content/tables, read, for a step to look rows up in and to point at.
class TableSources {
public:
    struct Source {
        std::string Name;
        std::filesystem::path File;
        std::string Text;  ///< Empty for a table without a sheet.
        Pellory::Sheet Sheet;
    };

    /// Throws a `ContentError` at the first bad cell or duplicate id.
    explicit TableSources(const Job& job);

    const std::map<std::type_index, Source>& All() const { return _sources; }

    template <class Row>
    const std::vector<Row>& Rows() const {
        return static_cast<const Pellory::Category<Row>&>(*_sources.at(typeid(Row)).Sheet.Table).Data;
    }

    template <class Row>
    const Row* Find(int id) const {
        return static_cast<const Row*>(_sources.at(typeid(Row)).Sheet.Table->TryGet(id));
    }

    /// Throws a `ContentError` at the line of `row` unless something `holds`.
    template <class... Args>
    void Require(bool holds, const Pellory::IConfig& row, fmt::format_string<Args...> what, Args&&... args) const {
        if (holds) return;
        const Source& source = _sources.at(typeid(row));
        throw ContentError(source.File, source.Sheet.LineOfId.at(row.Id),
                           fmt::format(what, std::forward<Args>(args)...));
    }

    /// Requires that the `id` in a column of `row` is a row of the table of `Target`.
    template <class Target>
    void RequireRow(const Pellory::IConfig& row, std::string_view column, int id) const {
        Require(Find<Target>(id), row, "{}: {} has no row {}", column, _sources.at(typeid(Target)).Name, id);
    }

private:
    std::map<std::type_index, Source> _sources;
};

}  // namespace pack
