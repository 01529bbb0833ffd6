/*
 * Holds the save as one JSON object shared by the static methods, and moves it between memory and
 * file. Loading or rewriting raises the generation, which makes stored values drop their caches
 * and read the new object.
 */
#include "data/store/DataSaveHelper.h"

#include "data/store/SaveFile.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"

using namespace engine;

namespace {

struct Store {
    SaveFile File{DataSaveHelper::defaultFile()};
    Json Object = Json::object();
    bool IsLoaded = false;
    // Stored values begin at generation 0, so starting at 1 makes their first read load.
    int Generation = 1;
};

}  // namespace

std::filesystem::path DataSaveHelper::SavePath() {
    return App().Host.Device().DataFolder / "PelloryDataSave";
}

std::filesystem::path DataSaveHelper::defaultFile() {
    return SavePath() / "GameDataSave.save";
}

void DataSaveHelper::LoadData() {
    Store& store = Shared<Store>();
    store.Object = store.File.Load();
    store.IsLoaded = true;
    // Whatever was read before this got its default, and must not keep it.
    ReGetData();
}

void DataSaveHelper::SaveData() {
    Store& store = Shared<Store>();
    // Before the load the object lacks what the file holds, and writing it would lose that.
    if (store.IsLoaded) store.File.Write(GetSaveData());
}

void DataSaveHelper::ClearData() {
    Shared<Store>().File.Delete();
    GameSaveData() = Json::object();
}

void DataSaveHelper::ReWriteAllData(const std::string& data) {
    if (!Shared<Store>().IsLoaded) return;
    // Decipher throws before the assignment, so a bad text leaves object and file as they were.
    GameSaveData() = SaveFile::Decipher(data);
    SaveData();
    ReGetData();
}

std::string DataSaveHelper::GetSaveData() {
    return SaveFile::Cipher(GameSaveData());
}

int DataSaveHelper::IsGetDataValue() {
    return Shared<Store>().Generation;
}

void DataSaveHelper::ReGetData() {
    ++Shared<Store>().Generation;
}

bool DataSaveHelper::IsHaveKey(const std::string& key) {
    return GameSaveData().contains(key);
}

Json& DataSaveHelper::GameSaveData() {
    return Shared<Store>().Object;
}
