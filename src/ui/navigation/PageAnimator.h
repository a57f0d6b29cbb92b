#pragma once
// The entrance of an info panel: the backgrounds fade in first, then its icons and texts. Runs when
// the object starts, and again each time it is enabled after that.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PageAnimator : public engine::Behaviour {
public:
    // The images of the first list that are not in the second, in their order.
    static std::vector<engine::Ref<engine::Image>> getimage(
        const std::vector<engine::Ref<engine::Image>>& images,
        const std::vector<engine::Ref<engine::Image>>& excluded);

    void Start() override;
    void OnEnable() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<engine::Image>> bg;        // the panel's backgrounds
    std::vector<engine::Ref<engine::Image>> infoicon;  // the images faded in after them
    std::vector<engine::Ref<engine::Text>> infotext;   // the texts faded in after them
    float time = 0.5f;                                 // seconds of each fade (game time)
    bool b = false;                                    // the entrance has run once

private:
    void Play();
};
