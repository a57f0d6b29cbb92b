/*
 * Keeps a helicopter facing its target and carries hidden passengers until they are let down.
 * Awake picks the local player as first target and SetTarget can replace it; Update turns toward
 * the current target until the mover is dead. PopupPassengers starts two coroutines side by side,
 * one showing ropes and one releasing units, and PlayMove hides the ropes again.
 */
#include "battle/scripting/vehicles/Helicopter.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/vehicles/HelicopterMoveAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/media/LensFlare.h"

#include <glm/geometric.hpp>

namespace {
const bool registered_Helicopter = engine::ComponentRegistry::Register<Helicopter>("Helicopter");

constexpr float kSearchRange_Helicopter = 100;

// A seat without an object, or without a child named rope, is skipped, so ropes are optional per
// seat.
void ShowRope(const Vehicle::SeatInfo& seat, bool on) {
    if (engine::SceneObject* s = seat.seatPositionObject.get())
        if (engine::Transform* rope = s->transform().Find("rope")) rope->gameObject()->SetActive(on);
}

void SetPanel(ActionController* p, bool on) {
    if (UIAgent* bar = p ? p->SelfUIAgent() : nullptr) bar->SetPanelEnable(on);
}
}  // namespace

void Helicopter::Serialize(engine::Fields& f) {
    Vehicle::Serialize(f);
    f.Ref("mLensFlare", mLensFlare);
    f.Field("mLensBrightessFire", mLensBrightessFire);
}

void Helicopter::Awake() {
    Vehicle::Awake();
    _vhType = VehicleType::Helicopter;
    moveAgent = GetComponent<HelicopterMoveAgent>();
    Target(GetTargetByType(1));
    if (engine::LensFlare* flare = mLensFlare.get()) flare->gameObject()->SetActive(true);
}

// --- targets ---

void Helicopter::SetTarget(int type) { Target(GetTargetByType(type)); }

Pawn* Helicopter::GetTargetByType(int type) const {
    switch (type) {
        case 1: return Wexlo::ActorManager::Instance().LocalPlayer();
        case 2: return GetNearnestPawnByType(SPawnType::FriendlyForces);
        case 3: return GetNearnestPawnByType(SPawnType::People);
        default: return nullptr;
    }
}

// Each hit narrows the search radius to its own distance: matching pawns at 120, 40, 25 and 25
// leave the third as the result. Null when none qualifies.
Pawn* Helicopter::GetNearnestPawnByType(SPawnType kind) const {
    const engine::Vector3 here = transform().position();
    Pawn* best = nullptr;
    float bestDistance = kSearchRange_Helicopter;
    for (const auto& ref : Pawn::AlivedPawns()) {
        Pawn* pawn = ref.get();
        if (!pawn || pawn->Type() != kind) continue;
        const float d = engine::Distance(pawn->transform().position(), here);
        if (d < bestDistance) {
            best = pawn;
            bestDistance = d;
        }
    }
    return best;
}

void Helicopter::Update() {
    Vehicle::Update();
    HelicopterMoveAgent* mover = moveAgent.get();
    Pawn* target = Target();
    if (!target || (mover && mover->IsDead())) return;
    const engine::Vector3 to = target->transform().position() - transform().position();
    // The full offset is used, height included, so a lower target tips the nose down. At zero
    // distance there is no direction to look along and the rotation stays.
    if (glm::length(to) > 0) transform().setRotation(engine::LookRotation(to));
}

// --- passengers ---

void Helicopter::LoadPassenger(ActionController* passenger) {
    Vehicle::LoadPassenger(passenger);
    if (!passenger) return;
    passenger->gameObject()->SetActive(false);
    SetPanel(passenger, false);
}

void Helicopter::PopupPassengers() {
    StartCoroutine(RopeRoutine());
    StartCoroutine(ReleaseInTurn(0.5f));
}

// Left seats come before right ones, and only an occupied seat costs half a second: with left
// seats full, empty, full, the ropes show at 0 and 0.5 s.
engine::Routine Helicopter::RopeRoutine() {
    for (auto* side : {&LeftSeats, &RightSeats}) {
        for (size_t i = 0; i < side->size(); ++i) {
            if (!(*side)[i].passenger) continue;
            ShowRope((*side)[i], true);
            co_await engine::WaitSeconds(0.5f);
        }
    }
}

void Helicopter::HideRope() {
    ForEachSeat([](SeatInfo& seat) { ShowRope(seat, false); });
}

// --- animation and fire ---

void Helicopter::PlayMove() {
    HideRope();
    // The leading :: picks the AniAgent class, because the member function of the same name hides
    // it here.
    if (::AniAgent* ani = AniAgent(); ani && ani->animator) ani->Play("mov_loop", 0);
}

void Helicopter::PlayDie() {
    if (::AniAgent* ani = AniAgent(); ani && ani->animator) ani->Play("Die", 0);
}

void Helicopter::StartFire() {
    Vehicle::StartFire();
    if (engine::LensFlare* flare = mLensFlare.get()) flare->brightness = mLensBrightessFire;
}
