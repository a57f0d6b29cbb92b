/*
 * Converts points between world, viewport and screen space, and keeps the list of live cameras
 * that main() searches. A world point goes through the inverse camera matrix, is divided by the
 * half size of the view, and is then scaled to pixels; the opposite direction undoes these steps
 * in reverse. Matrices and aspect are worked out anew on each call, so a moved transform or
 * resized screen counts at once.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"

namespace engine {
namespace {
const bool registered_Camera = ComponentRegistry::Register<Camera>("Camera");

// Kept for the whole run: cameras destroyed at exit still leave it.
std::vector<Camera*>& Live_Camera() {
    static auto* all = new std::vector<Camera*>;
    return *all;
}
}  // namespace

Camera::Camera() {
    Live_Camera().push_back(this);
}

// Keeps dangling pointers out of the list; the remaining cameras stay in creation order.
Camera::~Camera() {
    auto& all = Live_Camera();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// This is the list itself, not a copy: creating or destroying a camera while looping over it
// invalidates the loop.
const std::vector<Camera*>& Camera::allCameras() {
    return Live_Camera();
}

Camera* Camera::main() {
    for (Camera* c : Live_Camera())
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::Serialize(Fields& f) {
    f.Field("fieldOfView", fieldOfView);
    f.Field("nearClipPlane", nearClipPlane);
    f.Field("farClipPlane", farClipPlane);
    f.Field("depth", depth);
    f.Field("orthographic", orthographic);
    f.Field("orthographicSize", orthographicSize);
}

int Camera::pixelWidth() const {
    return Device::ScreenWidth();
}

int Camera::pixelHeight() const {
    return Device::ScreenHeight();
}

// A screen without height counts as square, which avoids dividing by zero.
float Camera::aspect() const {
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

// The rotation fills the upper 3x3 part and column 3 takes the position. Leaving scale out keeps
// camera-space depth in world units.
Matrix4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    Matrix4 m = glm::mat4_cast(t.rotation());
    m[3] = Vector4(t.position(), 1);
    return m;
}

Matrix4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Vector3(worldToCameraMatrix() * Vector4(world, 1));
    // In perspective the visible half height grows with depth: at 60 degrees and depth 10 it is 10
    // * tan(30°), about 5.77, so a point 5.77 above the axis lands at viewport y = 1. Orthographic
    // views have the same half height at every depth.
    float halfHeight = orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float z = viewport.z;
    float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * aspect();
    // Moves the centre to 0 and spans both halves: x = 0.75 with a half width of 4 gives 0.25 * 2
    // * 4 = 2 units to the right.
    const Vector3 local((viewport.x - 0.5f) * 2 * halfWidth, (viewport.y - 0.5f) * 2 * halfHeight, z);
    return Vector3(cameraToWorldMatrix() * Vector4(local, 1));
}

// In perspective a z of 0 gives the camera's own position for every pixel, so callers need to set
// a depth.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

// Orthographic rays all run parallel to the forward axis. Perspective rays fan out from the
// camera's position, so nearClipPlane must be above 0 there: at 0 the two points coincide and
// leave no direction to normalise.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {onNear, Forward(transform().rotation())};
    return {onNear, Normalize(onNear - transform().position())};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
