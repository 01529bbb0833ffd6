#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/OrderedMap.h"

/// The player's whole state: one JSON object in memory, read from the save file at start-up and written back whole.
/// A getter answers its default, without storing it, when the key is absent or, with an error, of the wrong kind.
class DataSaveHelper {
public:
    static std::filesystem::path SavePath();
    static std::filesystem::path defaultFile();

    /// A file that cannot be used is kept aside, and the game goes on from the previous save or else a new one.
    static void LoadData();
    /// Does nothing before `LoadData`. A failure is logged and leaves the last save as it was.
    static void SaveData();
    /// Deletes the save and empties the object. Stored values keep what they have cached.
    static void ClearData();
    /// Replaces the object and the file by a text that `GetSaveData` gave; throws when it is not one.
    static void ReWriteAllData(const std::string& data);
    /// The text of the file as it would be written now.
    static std::string GetSaveData();

    /// The generation of the object: a stored value that loaded in an earlier one loads again.
    static int IsGetDataValue();
    static void ReGetData();
    static bool CheckGetData(int isGetData) { return isGetData < IsGetDataValue(); }

    static bool IsHaveKey(const std::string& key);

    /// Numbers, booleans and texts are plain members. Lists, dictionaries and records are members that hold their own
    /// JSON as a text. SavedKinds.cpp lists the types.
    template <class T>
    static T Get(const std::string& key, const T& defaultValue);
    template <class T>
    static void Set(const std::string& key, const T& value);

    static int GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { Set(key, value); }
    static bool GetBool(const std::string& key, bool defaultValue) { return Get(key, defaultValue); }
    static void SetBool(const std::string& key, bool value) { Set(key, value); }
    static double GetDouble(const std::string& key, double defaultValue) { return Get(key, defaultValue); }
    static void SetDouble(const std::string& key, double value) { Set(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Get(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    template <class T>
    static std::vector<T> GetList(const std::string& key, const std::vector<T>& defaultValue = {}) {
        return Get(key, defaultValue);
    }
    template <class T>
    static void SetList(const std::string& key, const std::vector<T>& value) {
        Set(key, value);
    }
    template <class K, class V>
    static engine::OrderedMap<K, V> GetDic(const std::string& key, const engine::OrderedMap<K, V>& defaultValue = {}) {
        return Get(key, defaultValue);
    }
    template <class K, class V>
    static void SetDic(const std::string& key, const engine::OrderedMap<K, V>& value) {
        Set(key, value);
    }

private:
    static engine::Json& GameSaveData();
};
