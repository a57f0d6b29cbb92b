#include "engine/core/Object.h"

#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define LONGSHOT_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LONGSHOT_PLAIN_HEAP 1
#endif
#endif

// Size classes of 16 bytes up to 1 KiB, each carved from 64 KiB slabs and recycled through a free
// list; slabs live for the run. Larger objects use the heap.
class SlabPool {
public:
    static constexpr std::size_t kStep = 16, kLargest = 1024, kSlab = 64 * 1024;

    void* Take(std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& cls = classes_[(size + kStep - 1) / kStep];
        if (cls.free) {
            Block* b = cls.free;
            cls.free = b->next;
            return b;
        }
        const std::size_t bytes = (size + kStep - 1) / kStep * kStep;
        if (cls.left < bytes) {
            cls.next = static_cast<char*>(::operator new(kSlab));
            cls.left = kSlab;
            slabs_.push_back(cls.next);
        }
        void* p = cls.next;
        cls.next += bytes;
        cls.left -= bytes;
        return p;
    }
    void Give(void* p, std::size_t size) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& cls = classes_[(size + kStep - 1) / kStep];
        auto* b = static_cast<Block*>(p);
        b->next = cls.free;
        cls.free = b;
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
    std::mutex mutex_;
    SizeClass classes_[kLargest / kStep + 1];
    std::vector<char*> slabs_;  // kept reachable for the run
};

[[maybe_unused]] SlabPool& Pool() {  // unused in the plain-heap build
    static auto* pool = new SlabPool();  // never destroyed: objects may outlive static teardown
    return *pool;
}

}  // namespace

void* Object::operator new(std::size_t size) {
#ifndef LONGSHOT_PLAIN_HEAP
    if (size <= SlabPool::kLargest) return Pool().Take(size);
#endif
    return ::operator new(size);
}

void Object::operator delete(void* p, [[maybe_unused]] std::size_t size) {
#ifndef LONGSHOT_PLAIN_HEAP
    if (size <= SlabPool::kLargest) return Pool().Give(p, size);
#endif
    ::operator delete(p);
}

namespace {
int NextId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : alive_(std::make_shared<bool>(true)), id_(NextId()) {}
Object::~Object() { *alive_ = false; }

}  // namespace engine

// For this source alone: the build joins it with others.
#undef LONGSHOT_PLAIN_HEAP
