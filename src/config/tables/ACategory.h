#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "config/tables/IConfig.h"
#include "engine/scene/Object.h"

namespace Pellory {

/// A config table, whatever its rows are.
class ACategory : public engine::Object {
public:
    virtual std::type_index ConfigType() const = 0;
    /// Every row, in the designer's order.
    virtual std::vector<const IConfig*> GetAll() const = 0;
    /// Null when there is no such row.
    const IConfig* TryGet(int id) const;
    /// Indexes the rows; throws when two share an id.
    void BeginInit();

private:
    std::unordered_map<int, const IConfig*> dict;
};

/// The table of one row class.
template <class T>
class Category : public ACategory {
public:
    using RowType = T;

    std::type_index ConfigType() const override { return typeid(T); }
    std::vector<const IConfig*> GetAll() const override {
        std::vector<const IConfig*> rows;
        for (const T& row : Data) rows.push_back(&row);
        return rows;
    }

    std::vector<T> Data;
};

}  // namespace Pellory
