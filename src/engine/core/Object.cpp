#include "engine/core/Object.h"

namespace engine {
namespace {
int NextId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : alive_(std::make_shared<bool>(true)), id_(NextId()) {}
Object::~Object() { *alive_ = false; }

}  // namespace engine
