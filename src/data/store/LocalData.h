#pragma once

#include <string>
#include <vector>

#include "data/store/DataSaveHelper.h"
#include "data/store/StoredValueText.h"

/// One key of the save as a typed value. It loads on its first read and writes through to the save object at once.
template <class T>
class LocalData {
public:
    explicit LocalData(std::string key, T defaultValue = T())
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

    const T& Value() const { return Cached(); }
    void SetValue(T value) {
        _value = std::move(value);
        DataSaveHelper::Set(Key, _value);
    }

    /// For plain values; `format` is as `StoredValueText` takes it.
    std::string ToString(std::string_view format = {}) const { return StoredValueText(Value(), format); }

    const std::string Key;
    const T DefaultValue;

protected:
    T& Cached() const {
        if (DataSaveHelper::CheckGetData(_isGetData)) {
            _isGetData = DataSaveHelper::IsGetDataValue();
            _value = DataSaveHelper::Get(Key, DefaultValue);
        }
        return _value;
    }

private:
    mutable T _value{};
    mutable int _isGetData = 0;
};

/// A stored container or record: change its `Value` in place, then call `Save`.
template <class T>
class LocalDataGroup : public LocalData<T> {
public:
    using LocalData<T>::LocalData;
    using LocalData<T>::Value;

    T& Value() { return this->Cached(); }
    void Save() { DataSaveHelper::Set(this->Key, Value()); }
};

using LocalDataInt = LocalData<int>;
using LocalDataBool = LocalData<bool>;
using LocalDataString = LocalData<std::string>;
using LocalDataDouble = LocalData<double>;
template <class T>
using LocalDataList = LocalDataGroup<std::vector<T>>;
template <class K, class V>
using LocalDataDic = LocalDataGroup<engine::OrderedMap<K, V>>;
template <class T>
using LocalDataCus = LocalDataGroup<T>;
