#pragma once

#include <cstddef>

namespace engine {

/// Memory for the many small things that a frame walks: scene objects, components and the flags behind `Ref`. Blocks
/// of one size are cut in turn from large slabs, so things made one after another lie side by side, and a system that
/// walks them in that order reads memory in sequence instead of jumping about the heap. A freed block goes back to its
/// size and is handed out again before the slab grows. Slabs are never given back; under AddressSanitizer every block
/// comes from the ordinary heap, so that a use after destruction is still caught.
class Slabs {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

/// Derive from this to have `new` and `delete` of the class and all below it use `Slabs`.
struct OnSlabs {
    static void* operator new(std::size_t size) { return Slabs::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Slabs::Give(block, size); }
};

}  // namespace engine
