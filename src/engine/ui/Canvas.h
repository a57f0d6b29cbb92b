#pragma once
// A canvas: the root of a tree of UI elements, or a nested one that takes its own sorting order.
// Drawn nowhere; its sorting order decides which UI lies in front for raycasts.
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    // The screen in pixels (the device's screen size).
    static Vector2 ScreenSize();

    void Awake() override;

    // --- drawing order ---
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with its own sorting order; otherwise it follows the canvas above.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }
    // The order its elements are sorted by: its own when root or overriding, else the parent's.
    int EffectiveSortingOrder() const;

    // --- scale and mode ---
    // Screen pixels per canvas unit (always above 0; the root's rectangle is screen / factor).
    float scaleFactor() const;
    void setScaleFactor(float factor);
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera a camera-space canvas renders through.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    // Where a screen pixel of this canvas lies in the world: on the camera's plane at the plane
    // distance for a camera-space canvas with a camera, else on the screen plane (z = 0).
    Vector3 ScreenToWorldPoint(const Vector2& screen) const;
    // The screen pixel a world point of this canvas lands on (the inverse of the above).
    Vector2 WorldToScreenPoint(const Vector3& world) const;

    // --- hierarchy ---
    bool isRootCanvas() const;  // no canvas above it
    Canvas* rootCanvas();       // the topmost canvas above it (itself when root)
    Canvas* parentCanvas() const;

    void Serialize(Fields& fields) override;

private:
    Camera* RenderCamera() const;  // the root's camera when it renders through one

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;  // root canvases only
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;   // the camera of a camera-space canvas
    float planeDistance_ = 100;     // camera-space distance, in world units
};

}  // namespace engine
