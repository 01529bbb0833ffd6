#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "framework/util/RandomHelper.h"

namespace Pellory {

/// Draws from, trims and joins lists.
class ListHelper {
public:
    /// A random element; the type's default for an empty list.
    template <class T>
    static T ListRandom(const std::vector<T>& list) {
        return list.empty() ? T{} : list[RandomIndex(list)];
    }
    template <class T>
    static T ArrRandom(const std::vector<T>& arr) {
        return ListRandom(arr);
    }
    /// The index of a random element; -1 for an empty list.
    template <class T>
    static int RandomIndex(const std::vector<T>& list) {
        return list.empty() ? -1 : RandomHelper::RandomNumber(0, static_cast<int>(list.size()));
    }

    /// Moves the elements into a new list in random order, leaving `list` empty.
    template <class T>
    static std::vector<T> RandomSortList(std::vector<T>& list) {
        std::vector<T> shuffled;
        while (!list.empty()) {
            const auto drawn = list.begin() + RandomIndex(list);
            shuffled.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return shuffled;
    }

    template <class T>
    static std::vector<T> DeepCopyList(const std::vector<T>& list) {
        return list;
    }

    /// Removes the last `count` elements, unless that would be all of them.
    template <class T>
    static std::vector<T>& RetainList(std::vector<T>& list, int count) {
        if (count > 0 && count < std::ssize(list)) list.erase(list.end() - count, list.end());
        return list;
    }

    template <class T>
    static std::string ArrToString(const std::vector<T>& list, std::string_view single) {
        std::string text;
        for (std::size_t index = 0; index < list.size(); ++index) {
            text += fmt::format("{}{}", index == 0 ? "" : single, list[index]);
        }
        return text;
    }
    template <class T>
    static std::string ListToString(const std::vector<T>& list, char single) {
        return ArrToString(list, {&single, 1});
    }
};

}  // namespace Pellory
