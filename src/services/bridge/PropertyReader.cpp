/*
 * Reads a properties text line by line into a map of values and a list that keeps the order, and
 * writes it back from both. Load, Parse and AddLine all end in Add, which keeps the two in step.
 * Code that changes the public List directly breaks that match, and Save then throws for a key
 * without a value.
 */
#include "services/bridge/PropertyReader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

bool IsSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\f';
}

bool IsSign(char letter) {
    return letter == '=' || letter == ':';
}

std::size_t KeyLength(std::string_view line) {
    // A comment is its own key as a whole line, so separators inside it do not split it.
    if (line.starts_with('#')) return line.size();
    bool isEscaped = false;
    const auto end = std::ranges::find_if(line, [&](char letter) {
        const bool separates = !isEscaped && (IsSpace(letter) || IsSign(letter));
        // A backslash that is itself escaped does not escape what follows. In "a\=b=c" the first
        // sign is skipped, the key is "a\=b" with length 4, and the backslash stays in it.
        isEscaped = letter == '\\' && !isEscaped;
        return separates;
    });
    return end - line.begin();
}

/// What follows the white space, and the one sign within it, that `rest` starts with.
std::string_view ValueOf(std::string_view rest) {
    bool hasSign = false;
    // A second sign belongs to the value: " = =x" yields "=x".
    while (!rest.empty() && (IsSpace(rest[0]) || (IsSign(rest[0]) && !hasSign))) {
        hasSign = hasSign || IsSign(rest[0]);
        rest.remove_prefix(1);
    }
    return rest;
}

}  // namespace

PropertyReader::PropertyReader(std::filesystem::path fileName) : _fileName(std::move(fileName)) {
    Load(_fileName);
}

void PropertyReader::Load(const std::filesystem::path& filePath) {
    Parse(engine::ReadFile(filePath));
}

void PropertyReader::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first key.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        AddLine(line);
        text.remove_prefix(line.size());
        // Removes at most one line end, be it "\r\n", "\r" or "\n", so blank lines survive as
        // lines of their own.
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
}

void PropertyReader::AddLine(std::string_view line) {
    const std::size_t keyLength = KeyLength(line);
    // Blank lines and repeated comments would collide as keys, so further "#" signs are appended
    // until the key is new. The first blank line becomes "#" and the second "##".
    std::string key(keyLength == 0 ? "#" : line.substr(0, keyLength));
    while (key.starts_with('#') && _values.contains(key)) key += '#';
    Add(key, std::string(ValueOf(line.substr(keyLength))));
}

void PropertyReader::Add(const std::string& key, std::string value) {
    // The map is tried first, so a duplicate throws before the list has changed.
    if (!_values.emplace(key, std::move(value)).second) engine::Fail("The key {} appears twice", key);
    List.push_back(key);
}

void PropertyReader::Update(const std::string& key, std::string value) {
    const std::string moved = key;  // `key` may be an element of the list.
    // Both places must forget the key, or Add would reject it as a duplicate. A key that was
    // absent is simply added.
    _values.erase(moved);
    std::erase(List, moved);
    Add(moved, std::move(value));
}

void PropertyReader::Save() const {
    std::string text;
    for (const std::string& key : List) {
        const std::string& value = at(key);
        if (key.starts_with('#')) {
            text += value.empty() ? key : value;
        } else {
            text += key + '=' + value;
        }
        text += '\n';
    }
    // Writes to the path given to the constructor. Loading another file does not change that
    // target.
    engine::ReplaceFile(_fileName, text);
}
