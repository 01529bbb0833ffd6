#include "engine/core/Slabs.h"

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
/// A size that has filled so many slabs goes on in large ones, each one of the processor's large pages: a crowd of
/// thousands spreads over more small pages than the processor keeps the addresses of, and it then spends part of each
/// walk finding them again. A game of ordinary size never gets there, and so never rounds memory up to a large page.
constexpr std::size_t kSmallSlabs = 4;
constexpr std::size_t kLargeSlabSize = 2 << 20;

struct FreeBlock {
    FreeBlock* Next;
};

/// The blocks of one size.
struct Size {
    FreeBlock* Free = nullptr;
    std::size_t Slabs = 0;      ///< Taken so far.
    std::byte* Next = nullptr;  ///< The rest of the newest slab.
    std::byte* End = nullptr;
};

/// Blocks may be freed on another thread than took them; each thread keeps the sizes of its own.
thread_local std::array<Size, kLargest / kGrain> sizes;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

/// Aligned to its size, and on Linux advised to be backed by one large page.
std::byte* TakeLargeSlab() {
#if defined(__linux__)
    // Twice the size, so that an aligned one lies inside; the rest goes back at once.
    void* mapped = mmap(nullptr, 2 * kLargeSlabSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kLargeSlabSize - 1) & ~(kLargeSlabSize - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + kLargeSlabSize), start + kLargeSlabSize - aligned);
    madvise(reinterpret_cast<void*>(aligned), kLargeSlabSize, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
#else
    return static_cast<std::byte*>(::operator new(kLargeSlabSize, std::align_val_t(kLargeSlabSize)));
#endif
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
        const bool isLarge = ++blocks.Slabs > kSmallSlabs;
        const std::size_t slab = isLarge ? kLargeSlabSize : kSlabSize;
        blocks.Next =
            isLarge ? TakeLargeSlab() : static_cast<std::byte*>(::operator new(kSlabSize, std::align_val_t(kGrain)));
        blocks.End = blocks.Next + slab / step * step;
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
