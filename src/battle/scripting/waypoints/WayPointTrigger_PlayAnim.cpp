/*
 * Arrival starts three separate timers, one each for the camera lock, the animation and the scene
 * change. Awake binds the names that Invoke uses, so it has to run before the first arrival. The
 * animator found on arrival is kept in a field because the step that uses it runs later.
 */
#include "battle/scripting/waypoints/WayPointTrigger_PlayAnim.h"

#include "battle/weapons/PVECameraController.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_PlayAnim =
    engine::ComponentRegistry::Register<WayPointTrigger_PlayAnim>("WayPointTrigger_PlayAnim");
}

void WayPointTrigger_PlayAnim::Awake() {
    RegisterMethod("LockCamera", [this] { LockCamera(); });
    RegisterMethod("PlayAnim", [this] { PlayAnim(); });
    RegisterMethod("LoadScene", [this] { LoadScene(); });
}

bool WayPointTrigger_PlayAnim::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    anim = sender ? sender->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // The delays set the order, not these lines: with a lock delay of 1, an animation delay of 2
    // and a loading delay of 5, the steps run 1, 2 and 5 seconds after arrival.
    Invoke("LockCamera", lockCamraDelay);
    Invoke("PlayAnim", playAnimDelay);
    Invoke("LoadScene", loadingSceneDelay);
    return true;
}

void WayPointTrigger_PlayAnim::LockCamera() {
    if (PVECameraController* rig = PVECameraController::Instance()) rig->LockCamera();
}

void WayPointTrigger_PlayAnim::PlayAnim() {
    if (engine::Animator* animator = anim.get(); animator && !animName.empty()) animator->Play(animName);
}

void WayPointTrigger_PlayAnim::LoadScene() {
    // The chase's own loading scene, whose script jumps on into the chase.
    engine::SceneManager::LoadScene("LoadingChase");
}

void WayPointTrigger_PlayAnim::Serialize(engine::Fields& f) {
    f.Field("playAnimDelay", playAnimDelay);
    f.Field("lockCamraDelay", lockCamraDelay);
    f.Field("loadingSceneDelay", loadingSceneDelay);
    f.Field("animName", animName);
}
