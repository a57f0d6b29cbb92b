#pragma once
// Base of the process-wide managers: one lazily created instance for the whole run.
#include <string>

#include "engine/core/Routine.h"

namespace FrameWork {

namespace detail {
// Routines of managers run on the app root so they outlive scene changes.
void StartOnRoot(engine::Routine routine);
void StartOnRoot(const std::string& methodName);
}  // namespace detail

template <class T>
class Singleton {
public:
    // Created with its default constructor on first access; never released.
    static T& Instance() {
        static T* instance = new T();
        return *instance;
    }

    static void StartCoroutine(engine::Routine routine) { detail::StartOnRoot(std::move(routine)); }
    // The name is looked up on the app root, not on the manager.
    static void StartCoroutine(const std::string& methodName) { detail::StartOnRoot(methodName); }

protected:
    Singleton() = default;
};

}  // namespace FrameWork
