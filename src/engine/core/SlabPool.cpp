#include "engine/core/SlabPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace engine::SlabPool {
namespace {

constexpr std::size_t kStep = 16;
// A size class's run of blocks. Not a power of two: slabs side by side in an aligned chunk would each
// begin on the same cache sets, and a frame's first objects of every class would evict each other.
constexpr std::size_t kSlab = 64 * 1024 - 4096 - 5 * 64;
constexpr std::size_t kChunk = 2 * 1024 * 1024;  // a huge page
// Up to kHugeFrom the slabs come from the heap, where a small game's freed memory is reused; past it,
// from chunks on huge pages, which commit their whole 2 MiB at the first touch. 8 MiB is what the
// core's page-table cache covers in 4 KiB pages (2,048 entries): more objects than that, read every
// frame, would walk the page tables on every few. The lobby and a battle of the sample stage hold 4.
static_assert(kHugeFrom % kChunk == 0);
constexpr int kCollapse = 25;  // MADV_COLLAPSE (Linux 6.1), which the C library's headers may lack

std::size_t ClassOf(std::size_t size) { return std::max<std::size_t>((size + kStep - 1) / kStep, 1); }

// The C library's heap holds the rest of what a crowd reads each frame (containers, strings): once the
// pool is on huge pages, so is the heap, marked up to its top each time the pool takes a chunk.
class HugeHeap_SlabPool {
public:
    void Follow() {
        if (end_ == 0 && !Find()) return;
        auto top = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kChunk - 1);
        if (top <= end_) return;
        void* from = reinterpret_cast<void*>(end_);
        if (madvise(from, top - end_, MADV_HUGEPAGE) == 0) madvise(from, top - end_, kCollapse);
        end_ = top;
    }

private:
    // The heap's first huge page: the start of "[heap]" in the process's map, rounded up.
    bool Find() {
        FILE* maps = std::fopen("/proc/self/maps", "r");
        if (!maps) return false;
        char line[512];
        unsigned long low = 0, high = 0;
        while (std::fgets(line, sizeof line, maps))
            if (std::strstr(line, "[heap]") && std::sscanf(line, "%lx-%lx", &low, &high) == 2) break;
        std::fclose(maps);
        if (high == 0) return false;
        end_ = (low + kChunk - 1) & ~(kChunk - 1);
        return true;
    }

    std::uintptr_t end_ = 0;  // the heap is marked up to here
};

class Pool {
public:
    void* Take(std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        return TakeLocked(ClassOf(size));
    }
    void Give(void* p, std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        GiveLocked(p, ClassOf(size));
    }
    // Back to its size class, found from its slab; false for memory the pool did not hand out.
    bool GiveUnsized(void* p) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto at = reinterpret_cast<std::uintptr_t>(p);
        auto it = SlabAfter(at);
        if (it == slabs_.begin() || at >= (--it)->base + kSlab) return false;
        GiveLocked(p, it->cls);
        return true;
    }
    Usage Used() {
        std::lock_guard<std::mutex> lock(mutex_);
        return usage_;
    }

private:
    struct Block {
        Block* next;
    };
    struct SizeClass {
        Block* free = nullptr;
        char* next = nullptr;
        std::size_t left = 0;
    };
    struct Slab {
        std::uintptr_t base;
        std::size_t cls;
    };

    std::vector<Slab>::iterator SlabAfter(std::uintptr_t at) {
        return std::upper_bound(slabs_.begin(), slabs_.end(), at,
                                [](std::uintptr_t a, const Slab& s) { return a < s.base; });
    }
    void* TakeLocked(std::size_t cls) {
        auto& c = classes_[cls];
        if (c.free) {
            Block* b = c.free;
            c.free = b->next;
            return b;
        }
        const std::size_t bytes = cls * kStep;
        if (c.left < bytes) {
            c.next = NewSlab(cls);
            c.left = kSlab;
        }
        void* p = c.next;
        c.next += bytes;
        c.left -= bytes;
        return p;
    }
    void GiveLocked(void* p, std::size_t cls) {
        auto* b = static_cast<Block*>(p);
        b->next = classes_[cls].free;
        classes_[cls].free = b;
    }
    char* NewSlab(std::size_t cls) {
        char* base;
        if (usage_.reserved < kHugeFrom) {
            base = static_cast<char*>(::operator new(kSlab));
            usage_.reserved += kSlab;
        } else {
            if (chunkLeft_ < kSlab) NewChunk();
            base = chunkNext_;
            chunkNext_ += kSlab;
            chunkLeft_ -= kSlab;
        }
        auto at = reinterpret_cast<std::uintptr_t>(base);
        slabs_.insert(SlabAfter(at), Slab{at, cls});
        return base;
    }
    void NewChunk() {
        // Twice the size, trimmed to an aligned 2 MiB, so one huge page can back it.
        void* area = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED) throw std::bad_alloc();
        auto start = reinterpret_cast<std::uintptr_t>(area);
        std::uintptr_t base = (start + kChunk - 1) & ~(kChunk - 1);
        if (base > start) munmap(area, base - start);
        if (std::uintptr_t end = start + 2 * kChunk; end > base + kChunk)
            munmap(reinterpret_cast<void*>(base + kChunk), end - (base + kChunk));
        if (madvise(reinterpret_cast<void*>(base), kChunk, MADV_HUGEPAGE) == 0) usage_.huge += kChunk;
        usage_.reserved += kChunk;
        chunkNext_ = reinterpret_cast<char*>(base);
        chunkLeft_ = kChunk;
        heap_.Follow();
    }

    std::mutex mutex_;
    SizeClass classes_[kLargest / kStep + 1];
    std::vector<Slab> slabs_;  // by address; slabs live for the run
    char* chunkNext_ = nullptr;  // what is left of the last huge-page chunk
    std::size_t chunkLeft_ = 0;
    HugeHeap_SlabPool heap_;
    Usage usage_;
};

Pool& Get_SlabPool() {
    static auto* pool = new Pool();  // never destroyed: objects may outlive static teardown
    return *pool;
}

// Outside the pool, Bullet's blocks keep the layout of Bullet's own allocator (the block the heap gave
// just before the aligned one), so what it made before the pool served it is freed the same way.
void* TakeFromHeap_SlabPool(std::size_t size, int alignment) {
    const std::size_t align = static_cast<std::size_t>(std::max(alignment, 1));
    void* real = std::malloc(size + sizeof(void*) + align - 1);
    if (!real) return nullptr;
    auto at = (reinterpret_cast<std::uintptr_t>(real) + sizeof(void*) + align - 1) & ~(align - 1);
    reinterpret_cast<void**>(at)[-1] = real;
    return reinterpret_cast<void*>(at);
}

void GiveToHeap_SlabPool(void* p) {
    if (p) std::free(reinterpret_cast<void**>(p)[-1]);
}

}  // namespace

void* Take(std::size_t size) {
    if (!kPlainHeap && size <= kLargest) return Get_SlabPool().Take(size);
    return ::operator new(size);
}

void Give(void* p, std::size_t size) {
    if (!kPlainHeap && size <= kLargest) return Get_SlabPool().Give(p, size);
    ::operator delete(p);
}

void* TakeAny(std::size_t size, int alignment) {
    if (!kPlainHeap && size <= kLargest && alignment <= static_cast<int>(kStep)) return Get_SlabPool().Take(size);
    return TakeFromHeap_SlabPool(size, alignment);
}

void GiveAny(void* p) {
    if (!p || (!kPlainHeap && Get_SlabPool().GiveUnsized(p))) return;
    GiveToHeap_SlabPool(p);
}

Usage Used() { return kPlainHeap ? Usage{} : Get_SlabPool().Used(); }

}  // namespace engine::SlabPool
