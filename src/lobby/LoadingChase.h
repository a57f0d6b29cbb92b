#pragma once
// A scene script that jumps into the third tutorial scene, without the loading page.
#include "engine/core/Behaviour.h"

class LoadingChase : public engine::Behaviour {
public:
    static constexpr int ChaseSubLevel = 1030;

    // LoadNextScene after 0.1 s.
    void Start() override;
    void LoadNextScene();
};
