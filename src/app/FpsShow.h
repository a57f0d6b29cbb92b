#pragma once
// A frame-rate label that survives scene changes; one per run.
#include <cstdint>
#include <string>

#include "app/GuiStyle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class FpsShow : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;
    // The immediate-mode pass: this engine draws nothing, the label's text is in LabelText.
    void OnGUI() {}

    // The frames per second with one decimal, then the saved quality name when asked for.
    std::string LabelText() const;

    // --- set in the scene ---
    int32_t mTargetFps = 0;          // engine frame rate to ask for; 0 leaves it
    bool mIsShow = false;            // off: the object removes itself
    bool mIsShowQuality = false;     // add the saved quality name to the label
    engine::Vector2 Position{0, 0};  // label place as fractions of the screen width and height
    GuiStyle mStyle;                 // the label's text style

    // --- own state ---
    static inline engine::Ref<FpsShow> mInstance;  // the live label
    engine::Vector2 mPosition{0, 0};               // label place in screen pixels
    int32_t mFrameCount = 0;                       // frames since the last reading
    int64_t mLastFrameTime = 0;                    // milliseconds of the device clock at the last reading
    static inline int64_t mLastFps = 0;

private:
    bool started_ = false;  // the first frame sets the reading time
};
