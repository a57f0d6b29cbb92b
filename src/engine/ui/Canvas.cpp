/*
 * Answers a canvas's sorting, scale and camera questions by walking up the transform parents to
 * other canvases. Scale and the camera conversions read the topmost canvas, so a nested canvas's
 * own values for them are ignored there, while sorting stops at the first overriding canvas. The
 * chain is walked again on each call, so a reparented canvas follows its new ancestors at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_Canvas = ComponentRegistry::Register<Canvas>("Canvas");
}

Vector2 Canvas::ScreenSize() {
    return {static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
}

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
}

Canvas* Canvas::parentCanvas() const {
    // Starts at the parent, so a canvas never finds itself and rootCanvas's climb ends.
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (auto* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // Order 5 without override, under an overriding canvas of order 3, gives 3 whatever the root
    // holds.
    while (!c->overrideSorting_) {
        const Canvas* p = c->parentCanvas();
        if (!p) break;
        c = p;
    }
    return c->sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (auto* p = parentCanvas()) return const_cast<Canvas*>(p)->rootCanvas()->scaleFactor_;
    return scaleFactor_;
}

void Canvas::setScaleFactor(float factor) {
    // Zero, negative and NaN factors fail this test and leave the old value.
    if (factor > 0) scaleFactor_ = factor;
}

Camera* Canvas::RenderCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera_.get();
}

Vector3 Canvas::ScreenToWorldPoint(const Vector2& screen) const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (Camera* camera = RenderCamera()) return camera->ScreenToWorldPoint({screen.x, screen.y, root->planeDistance_});
    return {screen.x, screen.y, 0};
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    if (Camera* camera = RenderCamera()) return Vector2(camera->WorldToScreenPoint(world));
    return {world.x, world.y};
}

void Canvas::Serialize(Fields& f) {
    f.Field("sortingOrder", sortingOrder_);
    f.Field("overrideSorting", overrideSorting_);
    float factor = scaleFactor_;
    f.Field("scaleFactor", factor);
    // Goes through the setter so that a bad loaded factor cannot replace the current one.
    if (f.reading()) setScaleFactor(factor);
    f.Field("renderMode", renderMode_);
    f.Ref("worldCamera", worldCamera_);
    f.Field("planeDistance", planeDistance_);
}

}  // namespace engine
