#include "engine/core/Object.h"

#include "engine/core/SlabPool.h"

namespace engine {

void* Object::operator new(std::size_t size) { return SlabPool::Take(size); }

void Object::operator delete(void* p, std::size_t size) { SlabPool::Give(p, size); }

namespace {
int NextId() {
    static int next = 0;
    return ++next;
}
}  // namespace

// The flag beside its object's neighbours': every Ref reads it.
Object::Object() : alive_(std::allocate_shared<bool>(SlabPool::Allocator<bool>(), true)), id_(NextId()) {}
Object::~Object() { *alive_ = false; }

}  // namespace engine
