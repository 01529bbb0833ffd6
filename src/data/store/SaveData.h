#pragma once

#include <string>

/// Texts kept in the platform's preferences, outside the save file, with name and value ciphered under the setting
/// "preferences.key".
class SaveData {
public:
    static void SetSecretString(const std::string& key, const std::string& data);
    /// `defaultData` when the value is absent, empty or does not decipher.
    static std::string GetSecretString(const std::string& key, const std::string& defaultData);

    static std::string ConductEncryption(const std::string& input);
    /// Throws when the text does not decipher.
    static std::string ConductDecrypt(const std::string& valueDense);
};
