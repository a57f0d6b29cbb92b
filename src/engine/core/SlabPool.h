#pragma once
// The pool of what the frame reads: engine objects, their alive flags, the physics' slots and Bullet's
// own objects. What is made one after another lies side by side, apart from the rest of the heap. Past
// a small game's worth the pool's memory comes on huge pages, and so does the C library's heap, so the
// frame's passes over a crowd need a page-table entry per 2 MiB rather than per 4 KiB.
#include <cstddef>
#include <cstdint>

namespace engine::SlabPool {

// The sanitizer builds use the plain heap for everything, to catch stray pointers.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPlainHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPlainHeap = true;
#else
inline constexpr bool kPlainHeap = false;
#endif
#else
inline constexpr bool kPlainHeap = false;
#endif

// Blocks of up to this size come from the pool; larger ones from the heap.
inline constexpr std::size_t kLargest = 1024;

// A block of `size` bytes (16-byte aligned), handed back with the same size.
void* Take(std::size_t size);
void Give(void* p, std::size_t size);

// For a caller that does not know the size when it frees (Bullet, whose allocator the physics sets to
// these): any size and alignment. Outside the pool a block keeps the layout of Bullet's own aligned
// allocator, so GiveAny also frees what Bullet made before it was pointed here.
void* TakeAny(std::size_t size, int alignment);
void GiveAny(void* p);

// What the pool holds, in bytes (its slabs, and once on huge pages their whole chunks), and how much of
// it was asked for on huge pages.
struct Usage {
    std::size_t reserved = 0;
    std::size_t huge = 0;
};
// Past this much, new memory comes on huge pages.
inline constexpr std::size_t kHugeFrom = 8 * 1024 * 1024;
Usage Used();

// An allocator for standard containers and shared blocks that belong with the objects.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace engine::SlabPool
