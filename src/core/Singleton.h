#pragma once
// Base of the process-wide managers: one lazily created instance for the whole run.
#include <string>
#include <utility>

#include "engine/core/Routine.h"

namespace FrameWork {

namespace detail {
// Routines of managers run on the app root so they outlive scene changes; an empty handle while the
// app quits (there is no root to run on).
engine::RoutineHandle StartOnRoot(engine::Routine routine);
void StartOnRoot(const std::string& methodName);
// Notes how to delete an instance just made, for ResetSingletons.
void Track(void (*release)());
}  // namespace detail

// Tests: deletes every instance made so far, newest first, so the next access builds a fresh one
// and one process can run test after test.
void ResetSingletons();

template <class T>
class Singleton {
public:
    // Created with its default constructor on first access; released only by ResetSingletons.
    static T& Instance() {
        if (!instance_) {
            instance_ = new T();
            detail::Track(&Release);
        }
        return *instance_;
    }

    static void StartCoroutine(engine::Routine routine) { detail::StartOnRoot(std::move(routine)); }
    // The name is looked up on the app root, not on the manager.
    static void StartCoroutine(const std::string& methodName) { detail::StartOnRoot(methodName); }

protected:
    Singleton() = default;

private:
    static void Release() { delete std::exchange(instance_, nullptr); }
    static inline T* instance_ = nullptr;
};

}  // namespace FrameWork
