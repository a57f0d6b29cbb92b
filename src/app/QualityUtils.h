#pragma once
// Picks a quality preset from the device model when the app starts.
#include <string>

#include "engine/core/Behaviour.h"

class QualityUtils : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    // The preset the model asks for, or `sceneLevel` when the model says nothing.
    static int LevelForModel(const std::string& model, int sceneLevel);
    // Frame rate 30; above 9 filtering and 2x anti-aliasing, else both off and, at 5 or less,
    // textures at half resolution.
    static void SetQuality(int level);

    static inline bool IsIos = false;
    static inline bool IsIPad = false;
    std::string _deviceName = "unknow";
    int _qualityLvl = 0;  // set in the scene
};
