/*
 * Controls an enemy that walks a route to a bomb site and sets off a barrel when its countdown
 * ends. Birth hands the route to the behaviour tree and hooks the round indicator's finish; a
 * way-point trigger then starts the ring, and its finish fires the barrel. Dying first unhooks and
 * cancels the ring, so the blast never comes.
 */
#include "battle/actors/units/BotAgent_FixBomb.h"

#include <any>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/TreeVariables.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_BotAgent_FixBomb =
    engine::ComponentRegistry::Register<BotAgent_FixBomb>("BotAgent_FixBomb");
constexpr float kDefaultCountdown_BotAgent_FixBomb = 15;  // seconds, when the way point gives none
constexpr float kBlastRadius = 100, kBlastDamage = 10000;

// Accepts float, double or int because any_cast matches the exact stored type only. An empty list
// or another type gives the fallback.
float FirstFloat(const Options& options, float fallback) {
    if (options.empty()) return fallback;
    const std::any& a = options[0];
    if (const float* f = std::any_cast<float>(&a)) return *f;
    if (const double* d = std::any_cast<double>(&a)) return static_cast<float>(*d);
    if (const int* i = std::any_cast<int>(&a)) return static_cast<float>(*i);
    return fallback;
}
}  // namespace

void BotAgent_FixBomb::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Ref("barrel", barrel);
}

void BotAgent_FixBomb::OnBorn() {
    BotAgent::OnBorn();
    SpawnPoint* spawn = spawnPos.get();
    Route* route = spawn ? spawn->path.get() : nullptr;
    // The tree restarts only if the variable was set, so that it runs from the start with the
    // route in place.
    if (unitvars::SetObject(CurBt(), "WalkRoute", route ? route->gameObject() : nullptr)) CurBt()->Restart();
    ActionController* owner = AcOwner();
    UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr;
    if (!bar) return;
    bar->InitRoundIndicator();
    _indicator = bar->RoundIndicator();
    // Zero means not hooked; the check keeps a second birth from adding a second callback and
    // firing twice.
    if (RoundIndicator* ring = _indicator.get(); ring && _timeOverHandler == 0) {
        engine::Ref<BotAgent_FixBomb> self = this;
        _timeOverHandler = ring->AddOnFinished([self] {
            if (self) self->OnTimeOver();
        });
    }
}

void BotAgent_FixBomb::OnWayPointTrigger(WayPointTriggerType type, WayPoint* point, const Options& options) {
    if (type != WayPointTriggerType::StartTimmer) return;
    const float seconds = FirstFloat(options, kDefaultCountdown_BotAgent_FixBomb);
    // Snaps the bot onto the point, so the countdown runs at the exact spot and facing.
    if (point) {
        transform().setPosition(point->GetPosition());
        transform().setRotation(point->transform().rotation());
    }
    ActionController* owner = AcOwner();
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr) bar->ShowRoundIndicator();
    if (BotSndEffect* snd = botSndEffect.get()) snd->PlayBeepSound();
    if (RoundIndicator* ring = _indicator.get()) ring->Begin(seconds);
    engine::Trace::Line("battle", "bomb setter " + gameObject()->name() + ": ring " + engine::Format::General(seconds) + " s");
}

void BotAgent_FixBomb::OnTimeOver() {
    BarrelController* bomb = barrel.get();
    if (!bomb) return;
    // Owner, radius and damage must be set before Fire.
    bomb->_acOwner = AcOwner();
    bomb->_damageRadius = kBlastRadius;
    bomb->_damage = kBlastDamage;
    engine::Trace::Line("battle", "bomb setter " + gameObject()->name() + ": barrel fired");
    bomb->Fire();
}

void BotAgent_FixBomb::OnDie(bool isSuicide) {
    BotAgent::OnDie(isSuicide);
    if (RoundIndicator* ring = _indicator.get()) {
        // Unhooked before Cancel, so nothing the ring reports while stopping can reach OnTimeOver.
        ring->RemoveOnFinished(_timeOverHandler);
        ring->Cancel();
        engine::Trace::Line("battle", "bomb setter " + gameObject()->name() + ": ring cancelled");
    }
    // Back to zero, so a rebirth can hook the ring again.
    _timeOverHandler = 0;
    _indicator = nullptr;
}
