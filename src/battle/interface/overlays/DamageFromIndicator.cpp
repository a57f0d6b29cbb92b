/*
 * Keeps an arrow for each added enemy and turns it around the screen centre towards that enemy,
 * relative to where the local player faces. Add creates the arrow hidden; Show or either of the
 * two rotating passes switches it on. Both passes take their yaws and the above/below choice from
 * Angles and handle only Falcrest pawns. ShowDirect also tests the view angle and places the icon,
 * while RotateIconDirect does neither.
 */
#include "battle/interface/overlays/DamageFromIndicator.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattleLocals.h"
#include "battle/weapons/HWeapon.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_DamageFromIndicator =
    engine::ComponentRegistry::Register<DamageFromIndicator>("DamageFromIndicator");

float Yaw(const engine::Quaternion& q) { return engine::EulerAngles(q).y; }

// One step of ±360 into 0 ... 360.
float Wrap(float angle) {
    // -90 becomes 270, while 0 and 360 stay as they are; a single step is enough only for input
    // from -360 to 720.
    if (angle < 0) return angle + 360;
    if (angle > 360) return angle - 360;
    return angle;
}
}  // namespace

DamageFromIndicator* DamageFromIndicator::Current() {
    BattleIndicator* indicator = BattleIndicator::Current();
    return indicator ? indicator->damageFromIndicator.get() : nullptr;
}

void DamageFromIndicator::Awake() {
    _canvasTransform = gameObject();
    playerWeapon = battleui::LocalMasterWeapon();
}

void DamageFromIndicator::Add(Pawn* enemy) {
    if (!enemy || !indicateDirection) return;
    // Each agent is added once per birth; a second birth keeps the arrow it has.
    if (ArrowOf(enemy)) return;
    engine::SceneObject* arrow = engine::Instantiate(indicateDirection.get(), _canvasTransform.get(), false);
    arrow->SetActive(false);
    _DamageFromIndicator.emplace_back(enemy, arrow);
}

void DamageFromIndicator::Remove(Pawn* enemy) {
    std::erase_if(_DamageFromIndicator, [enemy](auto& e) { return e.first.get() == enemy; });
}

void DamageFromIndicator::Show(Pawn* enemy) {
    if (engine::SceneObject* arrow = ArrowOf(enemy)) arrow->SetActive(true);
}

engine::SceneObject* DamageFromIndicator::ArrowOf(Pawn* enemy) const {
    // Testing pawn first keeps a null enemy from matching an entry whose own reference is empty.
    for (auto& [pawn, arrow] : _DamageFromIndicator)
        if (pawn && pawn.get() == enemy) return arrow.get();
    return nullptr;
}

bool DamageFromIndicator::Angles(Pawn* pawn, float& a, float& b, float& angle, bool& below) {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!player) return false;
    // Awake may have run before there was a weapon, so the lookup is repeated until one is found.
    if (!playerWeapon) playerWeapon = battleui::LocalMasterWeapon();
    const engine::Vector3 from = player->transform().position();
    const engine::Vector3 to = pawn->transform().position();
    a = Yaw(engine::LookRotation(to - from));
    b = Yaw(player->transform().rotation());
    HWeapon* weapon = playerWeapon.get();
    const engine::Vector3 d = weapon ? weapon->Direction() : engine::Vector3(0, 0, 0);
    const engine::Vector3 o = weapon ? weapon->Origin() : engine::Vector3(0, 0, 0);
    angle = engine::Angle(d, to - o);
    // Comparing unit vectors leaves distance out: true means the weapon points higher than the
    // line from its origin to the enemy.
    below = engine::Normalize(d).y > engine::Normalize(to - o).y;
    return true;
}

void DamageFromIndicator::ShowDirect() {
    engine::Camera* cam = engine::Camera::main();
    const float halfFov = cam ? cam->fieldOfView / 2 : 30;
    for (auto& [ref, arrowRef] : _DamageFromIndicator) {
        Pawn* pawn = ref.get();
        engine::SceneObject* arrow = arrowRef.get();
        if (!pawn || !arrow || pawn->Type() != SPawnType::Falcrest) continue;
        float a = 0, b = 0, angle = 0;
        bool below = false;
        // Angles fails only without a local player, which holds for every entry, so the pass ends
        // here.
        if (!Angles(pawn, a, b, angle, below)) return;
        // With a field of view of 60, an enemy at 30 degrees is skipped and one at 31 gets its
        // arrow.
        if (angle <= halfFov) continue;
        arrow->SetActive(true);
        engine::Transform* icon = arrow->transform().Find("from0Icon");
        if (below) {
            if (icon) icon->setLocalEulerAngles({0, 0, 180}), icon->setLocalPosition({0, -360, 0});
            // The icon now sits under the centre, so the sign flips to keep the side right: for a
            // = 90 and b = 0, +90 here and -90 in the other branch both carry the icon to the
            // right.
            arrow->transform().setEulerAngles({0, 0, a - b});
        } else {
            if (icon) icon->setLocalEulerAngles({0, 0, 0}), icon->setLocalPosition({0, 360, 0});
            arrow->transform().setEulerAngles({0, 0, b - a});
        }
    }
}

void DamageFromIndicator::RotateIconDirect() {
    for (auto& [ref, arrowRef] : _DamageFromIndicator) {
        Pawn* pawn = ref.get();
        engine::SceneObject* arrow = arrowRef.get();
        if (!pawn || !arrow || pawn->Type() != SPawnType::Falcrest) continue;
        float a = 0, b = 0, angle = 0;
        bool below = false;
        if (!Angles(pawn, a, b, angle, below)) return;
        a = Wrap(a);
        b = Wrap(b);
        arrow->SetActive(true);
        arrow->transform().setEulerAngles({0, 0, below ? a - b : b - a});
    }
}

void DamageFromIndicator::Serialize(engine::Fields& fields) { fields.Ref("indicateDirection", indicateDirection); }
