#pragma once
// A stat row of an upgrade screen: the title and the current value, and when the value grows an
// arrow and the upgraded value.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class UpgradeLabelExt : public engine::Behaviour {
public:
    void RefreshTitle(const std::string& text);
    // --- each shows the current value, and the upgraded one when it is larger ---
    void RefreshInt(int v, int next);
    void RefreshInt(float v, float next);    // truncated
    void RefreshFloat(float v, float next);  // two decimals
    void RefreshFloatMultiply100(float v, float next);
    void RefreshPercent(float v, float next);  // two decimals and "%"
    void RefreshPercentMultiply100(float v, float next);
    // Shows the upgraded value and the arrow only when v < next.
    bool Check(float v, float next);

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Text> title, value1, value2;
    engine::Ref<engine::SceneObject> arraw;

private:
    template <class T>
    void Show(T v, T next, const std::function<std::string(T)>& format);
    bool ShowGrowth(bool grows);
};
