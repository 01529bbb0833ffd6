#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The running components of one sort, for the system that walks them every frame. Adding and removing take constant
/// time; the order is repeatable but changes on removal, so never walk it across a call into game code.
/// `T` has a `std::size_t RunningIndex` that only the set touches.
template <class T>
class RunningSet {
public:
    void Add(T& item) {
        item.RunningIndex = _items.size();
        _items.push_back(&item);
    }
    void Remove(T& item) {
        T* last = _items.back();
        last->RunningIndex = item.RunningIndex;
        _items[item.RunningIndex] = last;
        _items.pop_back();
    }

    std::size_t size() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

}  // namespace engine
