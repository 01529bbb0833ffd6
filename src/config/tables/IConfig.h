#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

namespace Pellory {

/// The cells of one line of a sheet: the id, then the columns in the order in which the row describes them.
using Cells = std::vector<std::string_view>;

/// A row of a config table.
struct IConfig {
    virtual ~IConfig() = default;

    /// Fills the row; throws, naming the column, when a cell does not fit it.
    virtual void DeSerialize(const Cells& /*cells*/) {}
    virtual std::unique_ptr<IConfig> Clone() const { return nullptr; }
    /// The id, the columns and `ConfigName`, joined by tabs.
    virtual std::string CopyValueToExcel() const { return {}; }

    int Id = 0;
    std::string ConfigName;
    bool IsEmpty = true;
};

/// Gives a row class its operations from the fields that it describes. Sheet.cpp lists the row classes.
template <class T>
struct Row : IConfig {
    void DeSerialize(const Cells& cells) override;
    std::unique_ptr<IConfig> Clone() const override;
    std::string CopyValueToExcel() const override;
};

}  // namespace Pellory
