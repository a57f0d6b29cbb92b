#pragma once
// The floating power-gain text of the armory's part page. The page keeps its instances in the
// class-wide list and reuses an inactive one before making another; the template's float
// animation ends in Descoryobj, which parks the instance again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class TextPower : public engine::Behaviour {
public:
    TextPower();

    // --- showing ---
    // Shows `value` after `time` seconds.
    void Init(float value);
    void OpenText();
    // Hands `value` to the first inactive instance of the list; nothing when all are shown.
    void Open(float value);
    void OpenText1();
    // Hides the text and puts it back where it started.
    void Descoryobj();

    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Vector3 v3{0, 0, 0};  // local position on the first frame
    float time = 2;               // seconds before the text shows
    float v = 0;                  // the value shown
    // Every instance of the screen that uses them; filled and cleared by that screen.
    static inline std::vector<engine::Ref<TextPower>> _text;
};
