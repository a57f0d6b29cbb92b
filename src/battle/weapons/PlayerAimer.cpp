/*
 * Turns the battle camera's view into the origin and direction of a shot. The short overload gives
 * the ray through the screen centre. The one with a layer mask also raycasts for the range, keeps
 * it in aimDistance, sends the rounded figure to the scope, then chooses between the centre ray
 * and the ray through the scope's dot.
 */
#include "battle/weapons/PlayerAimer.h"

#include <cmath>

#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "battle/weapons/PVECameraController.h"
#include "data/records/StageRecords.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"

namespace {
constexpr float kAimReach = 10000;  // scene units the range is measured within
constexpr float kMissDistance = 5000;

engine::Camera* BattleCamera() {
    PVECameraController* controller = PVECameraController::Instance();
    return controller ? controller->Core() : nullptr;
}

engine::Ray CentreRay(const engine::Camera& camera) {
    return camera.ScreenPointToRay({engine::Device::ScreenWidth() * 0.5f, engine::Device::ScreenHeight() * 0.5f, 0});
}

void Take_PlayerAimer(const engine::Ray& ray, engine::Vector3& origin, engine::Vector3& direction) {
    origin = ray.origin;
    direction = ray.direction;
}
}  // namespace

// Without a battle camera both outputs keep the values passed in, so a caller has to set them
// beforehand.
void PlayerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) {
    engine::Camera* camera = BattleCamera();
    if (camera) Take_PlayerAimer(CentreRay(*camera), origin, direction);
}

void PlayerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask) {
    engine::Camera* camera = BattleCamera();
    if (!camera) return;
    const engine::Ray centre = CentreRay(*camera);
    engine::RaycastHit hit;
    // A miss counts as 5000 units rather than the full reach, so a hit beyond 5000 measures longer
    // than a miss.
    aimDistance = engine::Physics::Raycast(centre.origin, centre.direction, hit, kAimReach, layerMask) ? hit.distance
                                                                                                      : kMissDistance;
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    const float stageDistance = stage ? stage->distance : 0;
    const float wind = stage ? stage->wind_direction : 0;

    Crosshair_Snipe* scope = ScopeOverlay();
    engine::Vector2 dot(engine::Device::ScreenWidth() * 0.5f, engine::Device::ScreenHeight() * 0.5f);
    // The range goes to the scope before the dot is read, so the ray follows the dot as it stands
    // after that update. With no scope the dot stays at the screen centre and throughDot matches
    // the centre ray.
    if (scope) {
        scope->ChangeDistance(static_cast<int>(RangeInFeet(aimDistance, stageDistance)));
        dot = scope->GetScreenCenter();
    }
    const engine::Ray throughDot = camera->ScreenPointToRay({dot.x, dot.y, 0});

    // The player's progress decides, not the current stage's chapter; the marks stay on once shown.
    const StageManager& stages = StageManager::Instance();
    // The drop case is tested first: when both conditions hold, this call does not switch the wind
    // marks on.
    if (stages.CheckNewChapterUnLocked(2) && stageDistance > 0) {
        if (scope) scope->OpenOrCloseKeDu(true);
        Take_PlayerAimer(throughDot, origin, direction);
    } else if (stages.CheckNewChapterUnLocked(3) && wind != 0) {
        if (scope) scope->ShowWindKeDu(true);
        Take_PlayerAimer(throughDot, origin, direction);
    } else {
        Take_PlayerAimer(centre, origin, direction);
    }
}

float PlayerAimer::RangeInFeet(float aimDistance, float stageDistance) {
    float range = aimDistance * stageDistance;
    if (range < 100) return 0;
    // Rounds up, leaving exact multiples alone: 600 units at 0.75 make 450, over is 50 and the
    // result is 600, while 400 stays 400.
    const float over = std::fmod(range, 200.0f);
    return over == 0 ? range : range - over + 200;
}

Crosshair_Snipe* PlayerAimer::ScopeOverlay() {
    PVEUIManager* ui = PVEUIManager::Instance();
    CrosshairManager* crosshairs = ui ? ui->crosshairMng.get() : nullptr;
    return crosshairs ? dynamic_cast<Crosshair_Snipe*>(crosshairs->GetCrosshair(CrosshairType::SnipeAim)) : nullptr;
}
