/*
 * Stores texts in the preferences, with name and value encrypted by AES and written as Base64. A
 * lookup encrypts the name again, so a name must give the same text each time.
 */
#include "data/store/SaveData.h"

#include "engine/core/Application.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

/// Its 32 characters are the 32 bytes of an AES-256 key.
std::string CipherKey() {
    constexpr std::size_t kLength = 32;
    // Changing this setting leaves earlier entries unfound or unreadable, and they then answer
    // their default.
    std::string key = App().Settings.Text("preferences.key");
    if (key.size() != kLength) throw FatalError("The setting preferences.key must be 32 characters");
    return key;
}

}  // namespace

void SaveData::SetSecretString(const std::string& key, const std::string& data) {
    Shared<Preferences>().SetString(ConductEncryption(key), ConductEncryption(data));
}

std::string SaveData::GetSecretString(const std::string& key, const std::string& defaultData) {
    const std::string stored = Shared<Preferences>().GetString(ConductEncryption(key));
    try {
        const std::string data = stored.empty() ? "" : ConductDecrypt(stored);
        return data.empty() ? defaultData : data;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogWarning("The preference {} reads as its default: {}", key, error.what());
        return defaultData;
    }
}

std::string SaveData::ConductEncryption(const std::string& input) {
    return ToBase64(AesEncrypt(input, CipherKey()));
}

std::string SaveData::ConductDecrypt(const std::string& valueDense) {
    return AesDecrypt(FromBase64(valueDense), CipherKey());
}
