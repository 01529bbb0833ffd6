#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Splits a text into a list, skipping empty pieces. A piece that should be a number and is none throws.
class ConvertUtils {
public:
    static std::vector<std::string> GetStringListByString(std::string_view content, char splitChar);
    static std::vector<int> GetIntListByString(std::string_view content, char splitChar);
    static std::vector<float> GetFloatListByString(std::string_view content, char splitChar);
};
