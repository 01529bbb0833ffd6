#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Slabs.h"

using namespace engine;

namespace {

// A size that no other test takes, so that its slabs are this test's alone; enough blocks of it for the large slabs.
TEST(Slabs, ACrowdOfBlocksGoesOnIntoLargeSlabsAndKeepsWhatIsWritten) {
    constexpr std::size_t kSize = 1000, kCount = 6000;
    std::vector<void*> blocks;
    for (std::size_t index = 0; index < kCount; ++index) {
        void* block = Slabs::Take(kSize);
        std::memset(block, static_cast<int>(index % 251), kSize);
        blocks.push_back(block);
    }
    std::set<std::uintptr_t> starts;
    for (std::size_t index = 0; index < kCount; ++index) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[index]);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u);
        EXPECT_TRUE(bytes[0] == index % 251 && bytes[kSize - 1] == index % 251) << index;
        starts.insert(reinterpret_cast<std::uintptr_t>(bytes));
    }
    EXPECT_EQ(starts.size(), kCount);
    // Neighbours do not overlap.
    for (auto start = starts.begin(); std::next(start) != starts.end(); ++start) {
        EXPECT_GE(*std::next(start) - *start, kSize);
    }
    for (void* block : blocks) Slabs::Give(block, kSize);
}

}  // namespace
