/*
 * Takes the material and its present texture offset in Start, then moves on from there each frame;
 * without a material Update does nothing.
 */
#include "ui/widgets/screen/ScrollOffset.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"

namespace {
const bool registered_ScrollOffset = engine::ComponentRegistry::Register<ScrollOffset>("ScrollOffset");
}

void ScrollOffset::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    if (mat) offset = mat->GetTextureOffset("_MainTex");
}

void ScrollOffset::Update() {
    if (!mat) return;
    // At speed 0.5 a frame of 0.02 seconds lowers x by 0.01; a negative speed scrolls the other
    // way.
    offset.x -= speed * engine::Time::deltaTime();
    mat->SetTextureOffset("_MainTex", offset);
}

void ScrollOffset::Serialize(engine::Fields& f) {
    f.Field("speed", speed);
}
