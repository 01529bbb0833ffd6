#include "engine/core/Slabs.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsesSlabs = false;
#elif defined(__has_feature)
constexpr bool kUsesSlabs = !__has_feature(address_sanitizer);
#else
constexpr bool kUsesSlabs = true;
#endif

constexpr std::size_t kGrain = 16;  ///< Sizes are rounded up to this, which also keeps every block so aligned.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabSize = 256 * 1024;

struct FreeBlock {
    FreeBlock* Next;
};

/// The blocks of one size.
struct Size {
    FreeBlock* Free = nullptr;
    std::byte* Next = nullptr;  ///< The rest of the newest slab.
    std::byte* End = nullptr;
};

/// Blocks may be freed on another thread than took them; each thread keeps the sizes of its own.
thread_local std::array<Size, kLargest / kGrain> sizes;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* Slabs::Take(std::size_t size) {
    if (!kUsesSlabs || size == 0 || size > kLargest) return ::operator new(size);
    Size& blocks = sizes[ClassOf(size)];
    if (FreeBlock* block = blocks.Free) {
        blocks.Free = block->Next;
        return block;
    }
    const std::size_t step = (ClassOf(size) + 1) * kGrain;
    if (static_cast<std::size_t>(blocks.End - blocks.Next) < step) {
        blocks.Next = static_cast<std::byte*>(::operator new(kSlabSize, std::align_val_t(kGrain)));
        blocks.End = blocks.Next + kSlabSize / step * step;
    }
    return std::exchange(blocks.Next, blocks.Next + step);
}

void Slabs::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kUsesSlabs || size == 0 || size > kLargest) return ::operator delete(block);
    Size& blocks = sizes[ClassOf(size)];
    blocks.Free = new (block) FreeBlock{blocks.Free};
}

}  // namespace engine
