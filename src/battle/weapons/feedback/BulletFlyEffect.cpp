/*
 * Stores the two ends of a bullet's flight and gives the derived bullet cameras their common
 * steps: hiding and restoring the interface, resetting the time scale and dropping the victim. The
 * interface helpers do nothing when no PVEUIManager exists.
 */
#include "battle/weapons/feedback/BulletFlyEffect.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/audio/UIAudioManager.h"

namespace {
constexpr float kRagdollForce = 25;
}  // namespace

BulletFlyEffect::BulletFlyEffect() { RegisterMethod("ReTime", [this] { ReTime(); }); }

void BulletFlyEffect::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end) {
    _start = start;
    _end = end;
}

// The end action and the victim are dropped here, so an override that needs them must keep them
// itself.
void BulletFlyEffect::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end,
                                  std::function<void()> /*endFuction*/, Pawn* /*_pawn*/) {
    _start = start;
    _end = end;
}

void BulletFlyEffect::ReTime() {
    engine::Time::setTimeScale(1);
    engine::Trace::Line("battle", "final kill: time scale 1");
}

// The interface is shown after the end action, so it ends up visible even if that action hid it.
// The wait needs game time to advance; a time scale of 0 would hold it up.
engine::Routine BulletFlyEffect::ExcuteAnimation(float time, std::function<void()> endFuction) {
    co_await engine::WaitSeconds(time);
    if (endFuction) endFuction();
    ShowBattleScreen(true);
}

void BulletFlyEffect::Serialize(engine::Fields& f) { f.Field("_destroyTime", _destroyTime); }

void BulletFlyEffect::ShowAimDisplays(bool on) {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!ui) return;
    if (CrosshairManager* cross = ui->crosshairMng.get()) cross->gameObject()->SetActive(on);
    if (BattleIndicator* indicator = ui->indicator.get()) indicator->gameObject()->SetActive(on);
}

void BulletFlyEffect::ShowBattleScreen(bool on) {
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!ui) return;
    if (on) ui->Show();
    else ui->Hide();
}

void BulletFlyEffect::FallAsRagdoll(Pawn* victim, const engine::Vector3& direction, const engine::Vector3& at) {
    // A null victim or a pawn that is not an ActionController gives a null body, and then nothing
    // falls.
    auto* body = dynamic_cast<ActionController*>(victim);
    if (RagdollAgent* ragdoll = body ? body->_ragdollAgent.get() : nullptr)
        ragdoll->ShowDead(nullptr, direction, kRagdollForce, at);
}

bool BulletFlyEffect::SoundOn() { return UIAudioManager::Instance().BeEnabled(); }
