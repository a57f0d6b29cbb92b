// Camera projections: there and back, the aim ray through the centre, points behind, the main camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ExpectNear.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using engine_test::ExpectNear;

namespace {

// A camera at (1, 2, 3) turned 30 degrees to the right and 10 degrees down, on a 1920 x 1080 screen.
Camera* TurnedCamera() {
    // Screen points are in pixels of this size, which puts the centre at (960, 540) for the tests
    // that use this camera.
    Device::SetScreenSize(1920, 1080);
    auto* o = SceneObject::Create("Cam");
    o->transform().setPosition({1, 2, 3});
    o->transform().setRotation(Euler(10, 30, 0));
    auto* cam = o->AddComponent<Camera>();
    cam->fieldOfView = 50;
    return cam;
}

TEST(Camera, ProjectsThereAndBack) {
    Camera* cam = TurnedCamera();
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vector3 world : {Vector3{4, 1, 12}, Vector3{-2, 5, 30}, Vector3{1.5f, 2, 4}}) {
            // The z of a screen point is its depth along the view. The way back needs it, since x
            // and y alone fix no more than a line in space.
            Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_GT(screen.z, 0);
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
        }
    }
}

TEST(Camera, ViewportEdgesFollowTheFieldOfViewAndAspect) {
    Device::SetScreenSize(1920, 1080);
    auto* cam = SceneObject::Create("Cam")->AddComponent<Camera>();
    cam->fieldOfView = 90;  // half height at depth d is d
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1, 10});
    // The half width is the half height times the aspect, 10 * 16 / 9 at depth 10, so this point
    // lies on the left edge.
    ExpectNear(cam->WorldToViewportPoint({-10 * 16.0f / 9.0f, 0, 10}), {0, 0.5f, 10});
    // Five units down is half of the lower half: viewport y is 0.5 - 0.25 = 0.25, and 0.25 * 1080
    // = 270.
    ExpectNear(cam->WorldToScreenPoint({0, -5, 10}), {960, 270, 10});
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // In orthographic mode the half height is orthographicSize at any depth, so y = 2 is the top
    // edge at depth 7 too.
    ExpectNear(cam->WorldToViewportPoint({0, 2, 7}), {0.5f, 1, 7});
}

TEST(Camera, CentreRayRunsAlongTheViewFromTheNearPlane) {
    Camera* cam = TurnedCamera();
    Ray ray = cam->ScreenPointToRay({960, 540, 0});
    Vector3 forward = Forward(cam->transform().rotation());
    ExpectNear(ray.direction, forward);
    ExpectNear(ray.origin, cam->transform().position() + forward * cam->nearClipPlane);
    // An off-centre ray passes through the point it was aimed at.
    Vector3 target{3, 0, 20};
    Ray aimed = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
    // The dot product with the ray's direction gives the distance to the point nearest the target;
    // if the ray passes through the target, GetPoint returns the target itself.
    float along = Dot(target - aimed.origin, aimed.direction);
    ExpectNear(aimed.GetPoint(along), target);
}

TEST(Camera, PointBehindGetsNegativeDepth) {
    Camera* cam = TurnedCamera();
    Vector3 behind = cam->transform().position() - Forward(cam->transform().rotation()) * 5.0f;
    Vector3 screen = cam->WorldToScreenPoint(behind);
    EXPECT_NEAR(screen.z, -5, 1e-3f);
    // On the camera's own plane the projection has no finite answer.
    auto* flat = SceneObject::Create("Flat")->AddComponent<Camera>();
    // This camera keeps its default place and rotation, so the point has depth 0 and the
    // perspective divide by it gives no finite x.
    EXPECT_FALSE(std::isfinite(flat->WorldToViewportPoint({1, 0, 0}).x));
}

TEST(Camera, MainIsTheFirstEnabledTaggedCamera) {
    auto* untagged = SceneObject::Create("A")->AddComponent<Camera>();
    auto* off = SceneObject::Create("B");
    off->setTag("MainCamera");
    off->AddComponent<Camera>()->setEnabled(false);
    // Neither candidate qualifies: one is enabled but has no tag, the other has the tag but is
    // disabled.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* tagged = SceneObject::Create("C");
    tagged->setTag("MainCamera");
    auto* cam = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // The camera added last stands at the end of the list.
    EXPECT_EQ(Camera::allCameras().back(), cam);
    (void)untagged;
}

}  // namespace

namespace {

TEST(Camera, ACameraSpaceCanvasLiesOnItsCamerasPlane) {
    Camera* cam = TurnedCamera();
    auto* canvas = SceneObject::Create("Screen")->AddComponent<Canvas>();
    canvas->setPlaneDistance(20);
    EXPECT_EQ(canvas->ScreenToWorldPoint({960, 540}), Vector3(960, 540, 0));  // overlay: the screen itself
    canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(cam);
    Vector3 centre = canvas->ScreenToWorldPoint({960, 540});
    // The centre of the screen maps to the point straight ahead of the camera at the plane
    // distance of 20.
    ExpectNear(centre, cam->transform().position() + Forward(cam->transform().rotation()) * 20.0f);
    Vector2 back = canvas->WorldToScreenPoint(canvas->ScreenToWorldPoint({100, 900}));
    // The tolerance is in pixels, wide enough for the float rounding of a trip to world space and
    // back.
    EXPECT_NEAR(back.x, 100, 1e-2f);
    EXPECT_NEAR(back.y, 900, 1e-2f);
}

}  // namespace
