#pragma once

#include <future>
#include <type_traits>
#include <vector>

namespace pack {

/// `work(item)` for all items at once. The results come in the items' order, and so does the first exception.
template <class Item, class Work>
auto InParallel(const std::vector<Item>& items, Work work) {
    using Result = std::invoke_result_t<Work, const Item&>;
    std::vector<std::future<Result>> running;
    for (const Item& item : items) running.push_back(std::async(std::launch::async, work, std::cref(item)));
    std::vector<Result> results;
    for (std::future<Result>& result : running) results.push_back(result.get());
    return results;
}

}  // namespace pack
