/*
 * Holds one end action that can be fired in two ways: by the animation calling AniEvent, or by
 * this object's own flight reaching its end point. Add and MoveInit write the same slot, so the
 * later call replaces the earlier action. The flight runs on unscaled time and therefore keeps
 * moving while the world is slowed or frozen.
 */
#include "battle/weapons/feedback/BulletFlyEffect_AnimationEvent.h"

#include <cmath>

#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/objects/BombListener.h"
#include "battle/stage/SectionManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
const bool registered_BulletFlyEffect_AnimationEvent =
    engine::ComponentRegistry::Register<BulletFlyEffect_AnimationEvent>("BulletFlyEffect_AnimationEvent");
constexpr int kFirstTutorialStage_BulletFlyEffect_AnimationEvent = 100001;
constexpr float kTutorialBulletSpeed = 30;

float Length(const engine::Vector3& v) { return std::sqrt(engine::SqrMagnitude(v)); }
}  // namespace

BulletFlyEffect_AnimationEvent::BulletFlyEffect_AnimationEvent() {
    RegisterMethod("AniEvent", [this] { AniEvent(); });
    RegisterMethod("AniEventTime", [this] { AniEventTime(); });
}

void BulletFlyEffect_AnimationEvent::AniEvent() {
    if (_AniEvent) _AniEvent();
    if (PVEUIManager* ui = PVEUIManager::Instance()) {
        ui->Show();
        // Hidden after Show, so the control panel stays off even if Show turns it on.
        if (engine::SceneObject* control = ui->ControlObject()) control->SetActive(false);
    }
}

void BulletFlyEffect_AnimationEvent::AniEventTime() { engine::Time::setTimeScale(0.2f); }

void BulletFlyEffect_AnimationEvent::MoveInit(const engine::Vector3& _end, std::function<void()> Event) {
    end = _end;
    _AniEvent = std::move(Event);
    IsMove = true;
    if (SectionManager::Instance().subLevelId == kFirstTutorialStage_BulletFlyEffect_AnimationEvent)
        BulletSpeed = kTutorialBulletSpeed;
}

// Flies straight along its own forward axis without steering, so it must be aimed at `end`
// beforehand.
void BulletFlyEffect_AnimationEvent::Update() {
    if (!IsMove) return;
    const float t = engine::Time::unscaledDeltaTime();
    // Adds BulletSpeed once per second of real time, so a start from rest takes about a second to
    // reach full speed.
    if (speed <= BulletSpeed) speed += BulletSpeed * t;
    const float before = Length(end - transform().position());
    transform().setPosition(transform().position() + transform().forward() * (speed * t));
    const float after = Length(end - transform().position());
    // Stops within one and a half frames of full-speed travel, or once a step leads away from the
    // end. At 30 m/s and 0.02 s per frame that is 0.9 m. The second test ends a flight that has
    // passed its target.
    if (before < BulletSpeed * t * 1.5f || after > before) {
        IsMove = false;
        if (_AniEvent) _AniEvent();
    }
}

void BulletFlyEffect_AnimationEvent::OnTriggerEnter(engine::Collider* other) {
    // Touching an object on layer 0 sends the bomb listener's event with no options; other layers
    // are ignored.
    if (other && other->gameObject()->layer() == 0) EventDispatcher::SendEvent(BombListener::_Event, std::nullopt);
}

void BulletFlyEffect_AnimationEvent::Serialize(engine::Fields& f) {
    f.Field("BulletSpeed", BulletSpeed);
    f.Ref("mCamera", mCamera);
}
