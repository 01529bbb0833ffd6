/*
 * Keeps a saved number scrambled in memory: a read unscrambles the cached Holder, and a write
 * renews the cache and stores the plain number. A cache from an older generation of the save is
 * loaded again.
 */
#pragma once

#include <optional>
#include <string>

#include "data/store/DataSaveHelper.h"
#include "data/store/HideValue.h"
#include "data/store/StoredValueText.h"

/// A stored value whose cache is scrambled. The save holds the plain number.
template <class Holder, class T>
class HideLocalData {
public:
    HideLocalData(std::string key, T defaultValue) : Key(std::move(key)), DefaultValue(defaultValue) {}

    T Value() const {
        // _isGetData starts at 0, below the first generation, so _value is filled before it is
        // dereferenced.
        if (DataSaveHelper::CheckGetData(_isGetData)) Hold(DataSaveHelper::Get(Key, DefaultValue));
        return _value->Value();
    }
    void SetValue(T value) {
        Hold(value);
        DataSaveHelper::Set(Key, value);
    }

    std::string ToString(std::string_view format = {}) const { return StoredValueText(Value(), format); }

    const std::string Key;
    const T DefaultValue;

private:
    void Hold(T value) const {
        // Marking the generation here keeps a value set before the first read from being loaded
        // again.
        _isGetData = DataSaveHelper::IsGetDataValue();
        _value.emplace(value);
    }

    mutable std::optional<Holder> _value;
    mutable int _isGetData = 0;
};

using HideLocalDataInt = HideLocalData<HideInt, int>;
using HideLocalDataDouble = HideLocalData<HideDouble, double>;
