#pragma once
// A camera: looks along its object's +Z with its object's up, perspective (vertical field of view)
// or orthographic (half height). Nothing is drawn; the projections are real maths from the
// transform, the field of view and the screen's aspect. Screen points are pixels from the bottom
// left with z the depth in front of the camera; viewport points run 0 ... 1. Points behind the
// camera get a negative depth; a point on the camera's plane gives infinite or NaN coordinates.
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Camera : public Behaviour {
public:
    // --- settings (serialized) ---
    float fieldOfView = 60;       // vertical, degrees
    float nearClipPlane = 0.3f;   // world units
    float farClipPlane = 1000;    // world units
    float depth = 0;              // drawing order: higher draws later
    bool orthographic = false;
    float orthographicSize = 5;   // half the view's height, world units

    // --- the cameras of the scene ---
    // The first enabled camera on an active object tagged "MainCamera"; none without one.
    static Camera* main();
    // Live cameras, creation order (disabled ones included).
    static const std::vector<Camera*>& allCameras();

    // --- the view ---
    int pixelWidth() const;   // the device's screen
    int pixelHeight() const;
    float aspect() const;     // width / height
    // World to camera space, the camera's own axes: +Z in front, scale ignored.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;

    // --- projections ---
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // z is the distance in front of the camera, along its forward axis.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (the screen centre is the aim).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    Camera();
    ~Camera() override;
    void Serialize(Fields& f) override;
};

}  // namespace engine
