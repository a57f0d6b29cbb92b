// The pool the frame's objects come from: blocks of a size made one after another lie side by side and
// come back to their size, and a block freed without its size (Bullet's) finds its way whatever made it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SlabPool.h"

using namespace engine;

namespace {

std::uintptr_t At(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

TEST(SlabPool, BlocksOfASizeLieSideBySideAndComeBackToIt) {
    if (SlabPool::kPlainHeap) GTEST_SKIP() << "the sanitizer build uses the plain heap";
    // A size few objects have: what earlier tests freed of it is soon used up, the rest is carved.
    constexpr std::size_t kSize = 1000;
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) blocks.push_back(SlabPool::Take(kSize));
    int adjacent = 0;
    for (size_t i = 1; i < blocks.size(); ++i) adjacent += At(blocks[i]) == At(blocks[i - 1]) + 1008;
    // A slab holds 60 of them.
    EXPECT_GE(adjacent, 150);
    for (void* b : blocks) EXPECT_EQ(At(b) % 16, 0u);
    void* freed = blocks[7];
    SlabPool::Give(freed, kSize);
    EXPECT_EQ(SlabPool::Take(kSize), freed);
    // Freed without its size, as Bullet frees.
    SlabPool::GiveAny(blocks[8]);
    EXPECT_EQ(SlabPool::Take(kSize), blocks[8]);
    for (void* b : blocks) SlabPool::Give(b, kSize);
}

TEST(SlabPool, AnyBlockIsFreedWithoutItsSizeWhateverMadeIt) {
    struct Case {
        std::size_t size;
        int alignment;
    };
    // Pooled, too large for the pool, and aligned beyond the pool's 16 bytes.
    for (Case c : {Case{24, 16}, Case{1024, 16}, Case{1025, 16}, Case{64 * 1024, 16}, Case{100, 64}, Case{8, 1}}) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes aligned to " + std::to_string(c.alignment));
        void* p = SlabPool::TakeAny(c.size, c.alignment);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(At(p) % static_cast<std::uintptr_t>(c.alignment), 0u);
        std::memset(p, 0xab, c.size);
        SlabPool::GiveAny(p);
    }
    // What Bullet's own aligned allocator made before the pool served it: the heap's block is noted
    // just before the aligned one.
    void* real = std::malloc(64 + sizeof(void*) + 15);
    auto aligned = (At(real) + sizeof(void*) + 15) & ~std::uintptr_t(15);
    reinterpret_cast<void**>(aligned)[-1] = real;
    SlabPool::GiveAny(reinterpret_cast<void*>(aligned));  // a leak or a bad free shows under the sanitizers
    SlabPool::GiveAny(nullptr);
}

// A small game's pool stays on the heap's pages; a crowd's goes on huge pages, and only past the mark.
TEST(SlabPool, OnlyWhatComesPastTheMarkIsAskedForOnHugePages) {
    if (SlabPool::kPlainHeap) GTEST_SKIP() << "the sanitizer build uses the plain heap";
    SlabPool::Usage before = SlabPool::Used();
    if (before.reserved < SlabPool::kHugeFrom) EXPECT_EQ(before.huge, 0u);
    std::vector<void*> blocks;
    while (SlabPool::Used().reserved < SlabPool::kHugeFrom + (4u << 20)) blocks.push_back(SlabPool::Take(512));
    SlabPool::Usage after = SlabPool::Used();
    EXPECT_LE(after.huge, after.reserved - SlabPool::kHugeFrom);
    const bool kernelHasThem = std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled");
    if (kernelHasThem) EXPECT_GE(after.huge, 4u << 20);
    // Still blocks of the pool, handed back by size or not.
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i % 2) SlabPool::Give(blocks[i], 512);
        else SlabPool::GiveAny(blocks[i]);
}
