#pragma once
// A shared record of lifecycle callbacks for the engine's lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine_test {

inline std::vector<std::string> journal;

// Notes "<tag>.<callback>" for every lifecycle callback but the per-frame ones.
struct LifecycleRecorder : engine::Behaviour {
    std::string tag = "r";
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

// The same, with Update and LateUpdate noted too.
struct FrameRecorder : LifecycleRecorder {
    void Update() override { journal.push_back(tag + ".Update"); }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
};

}  // namespace engine_test
