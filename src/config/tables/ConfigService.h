#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/tables/ACategory.h"

namespace Pellory {

/// The registry of config tables. Rows never change and stay where they are for the whole run.
class ConfigService {
public:
    static ConfigService& sharedInstance();

    /// Registers every table of the archive `Config`.
    void PreLoad();

    /// Null when the table has no such row. Throws when there is no such table.
    template <class T>
    const T* Get(int id) const {
        return static_cast<const T*>(Require(typeid(T)).TryGet(id));
    }

    /// A row that must exist: throws, naming table and id, when it does not.
    template <class T>
    const T& At(int id) const {
        return static_cast<const T&>(RequireRow(typeid(T), id));
    }

    /// Null when there is no such row or no such table.
    template <class T>
    const T* TryGet(int id) const {
        return GetCategory(typeid(T)) ? Get<T>(id) : nullptr;
    }

    /// Every row, in the designer's order. Throws when there is no such table.
    template <class T>
    const std::vector<T>& GetAll() const {
        return static_cast<const Category<T>&>(Require(typeid(T))).Data;
    }

    template <class T>
    std::vector<T> GetAllList() const {
        return GetAll<T>();
    }

    /// The table asset of a class, such as `AwardConfigCategory`. Throws when there is none.
    template <class Asset>
    const Asset& Table() const {
        return static_cast<const Asset&>(Require(typeid(typename Asset::RowType)));
    }

    const ACategory* GetCategory(std::type_index rowType) const;

private:
    const ACategory& Require(std::type_index rowType) const;
    const IConfig& RequireRow(std::type_index rowType, int id) const;

    std::map<std::type_index, std::shared_ptr<const ACategory>> allConfig;
};

/// Short for `ConfigService::sharedInstance()`.
inline const ConfigService& Tables() {
    return ConfigService::sharedInstance();
}

}  // namespace Pellory
