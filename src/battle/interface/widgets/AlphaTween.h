#pragma once
// Fades the drawn alpha of an overlay image (and its optional twin) on game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace engine {
class Fields;
}

class AlphaTween : public engine::Behaviour {
public:
    // Jumps to src at once and fades to dst over dur seconds; a running fade is replaced.
    void FadeTo(float src, float dst, float dur);
    void SetAlpha(float alpha);
    // The drawn alpha of the first image (0 without one).
    float Alpha() const;

    void Update() override;
    void Serialize(engine::Fields& fields) override;

    bool isInTween = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> image2;  // optional
    float dstAlpha = 0, srcAlpha = 0;   // srcAlpha is never read
    float duration = 0, currDuration = 0;  // seconds
};
