/*
 * Runs a vehicle's seats, mounted gun and per-frame step. Awake links it with its
 * VehicleController and weapon manager, OnBorn requests the gun, and EnableWeapon arms it once it
 * has loaded. UpdateVehicle then measures the movement, steps the parts and pins the passengers to
 * their seats, so a passenger follows the vehicle until its seat is emptied. Loading fills one
 * side, chosen by SeatSide, while unloading goes through both. Truck replaces the move and pause
 * animation.
 */
#include "battle/scripting/vehicles/Vehicle.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehiclePart.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_Vehicle = engine::ComponentRegistry::Register<Vehicle>("Vehicle") &&
                                engine::ComponentRegistry::Register<Truck>("Truck");

// Seats are stored as a plain list of their position objects. Passengers are not stored: reading
// rebuilds the list with every seat empty, while writing returns before the seats are touched.
void SeatList(engine::Fields& f, const std::string& name, std::vector<Vehicle::SeatInfo>& seats) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (auto& s : seats) objects.push_back(s.seatPositionObject);
    f.RefList(name, objects);
    if (!f.reading()) return;
    seats.clear();
    for (auto& o : objects) seats.push_back({o, nullptr});
}
}  // namespace

void Vehicle::Serialize(engine::Fields& f) {
    AIAgent::Serialize(f);
    SeatList(f, "LeftSeats", LeftSeats);
    SeatList(f, "RightSeats", RightSeats);
    f.Ref("weaponPosition", weaponPosition);
}

// --- creation ---

void Vehicle::Awake() {
    // Not the agent base's step: a vehicle has no state machine and no buffs.
    HObject::Awake();
    if (Pawn* pawn = AcOwner()) pawn->_aiAgent = this;
    // The side comes from the object's name: "police_car" anywhere in it, as in
    // "police_car(Clone)", makes the vehicle friendly, and any other name makes it an enemy.
    _groupId = gameObject()->name().find("police_car") != std::string::npos ? Wexlo::GROUP_ID::FriendlyForces
                                                                             : Wexlo::GROUP_ID::Enemy;
    // VehicleController::Awake makes the same link from its end, so the pair is joined whichever
    // Awake runs first.
    Owner(GetComponent<VehicleController>());
    AniAgent(GetComponent<::AniAgent>());
    _weaponManager = gameObject()->GetComponentInChildren<PVEWeaponManager>();
    if (PVEWeaponManager* wm = _weaponManager.get())
        wm->Init(_owner.get(), weaponPosition ? &weaponPosition->transform() : nullptr);
}

void Vehicle::Owner(VehicleController* c) {
    _owner = c;
    if (c) c->_aiAgent = this;
}

void Vehicle::MyLevel(TaskLevel* l) { _myLevel = l; }

void Vehicle::Start() {
    for (auto& p : parts)
        if (VehiclePart* part = p.get()) part->Init(this);
    // Without this start value the first velocity would be measured from the origin: a vehicle
    // standing at x = 100 would seem to have moved 100 in one step.
    _lastPosition = transform().position();
    if (VehicleController* owner = _owner.get()) owner->PlayMoveAudio();
}

void Vehicle::OnBorn() {
    AIAgent::OnBorn();
    VehicleController* owner = _owner.get();
    PVEWeaponManager* wm = _weaponManager.get();
    if (wm && owner && owner->ConfigData() && !owner->ConfigData()->botWeaponIds.empty()) {
        wm->Init(owner, weaponPosition ? &weaponPosition->transform() : nullptr);
        // The weapon may load frames later; it is armed when it is there, never before.
        engine::Ref<Vehicle> self(this);
        // The callback holds a Ref and not a bare pointer, so a vehicle that is gone when the load
        // ends is skipped.
        wm->CreateWeapon(owner->ConfigData()->botWeaponIds.front(), [self](HWeapon* weapon) {
            if (Vehicle* v = self.get()) v->EnableWeapon(weapon);
        });
    }
    if (owner) {
        // A spawn point may join the same vehicle too; JoinAlivedPawns keeps a single entry.
        owner->JoinAlivedPawns();
        if (UIAgent* bar = owner->SelfUIAgent()) {
            if (PVEUIManager* ui = PVEUIManager::Instance()) bar->CanvasTransfrom(ui->gameObject());
            bar->Init(owner);
            if (const ActorData* data = owner->ConfigData().get())
                bar->SetBotName(Wexlo::Localization::GetText(data->name), data->level, data->titleColor);
        }
    }
}

void Vehicle::EnableWeapon(HWeapon* weapon) {
    VehicleController* owner = _owner.get();
    PVEWeaponManager* wm = _weaponManager.get();
    if (!weapon || !owner || !wm || !owner->ConfigData()) return;
    const ActorData& data = *owner->ConfigData();
    weapon->SetBotWeaponParam(static_cast<float>(data.weaponDamage), static_cast<int>(data.aiHitPercent));
    wm->EnableMaster();
    // The list is searched again now that the weapon exists, and replaces the earlier one;
    // UpdateVehicle steps these parts.
    parts.clear();
    for (VehiclePart* p : gameObject()->GetComponentsInChildren<VehiclePart>()) parts.emplace_back(p);
}

// --- seats ---

int Vehicle::MaxPassengerCount() const {
    // With 3 left and 5 right seats this gives 5, because loading uses one side at a time.
    return static_cast<int>(std::max(LeftSeats.size(), RightSeats.size()));
}

std::vector<Vehicle::SeatInfo>& Vehicle::SeatsOfSide() {
    return SeatSide == SeatType::LEFT ? LeftSeats : RightSeats;
}

void Vehicle::LoadPassenger(ActionController* passenger) {
    if (!passenger) return;
    for (auto& seat : SeatsOfSide()) {
        if (seat.passenger) continue;
        seat.passenger = passenger;
        // Only the rotation is set here; UpdateVehicle brings the position on its next step.
        if (seat.seatPositionObject) passenger->transform().setRotation(seat.seatPositionObject->transform().rotation());
        return;
    }
}

void Vehicle::LoadupPassenger(AIPlayer* player) {
    ActionController* pawn = player ? player->AcOwner() : nullptr;
    if (!pawn) return;
    for (auto& seat : SeatsOfSide()) {
        if (seat.passenger) continue;
        seat.passenger = pawn;
        engine::SceneObject* obj = seat.seatPositionObject.get();
        // The seat stays taken even without a position object; the player then gets no rotation
        // and no cover.
        if (!obj) return;
        pawn->transform().setRotation(obj->transform().rotation());
        player->GotoBunker0(obj->GetComponent<Bunker>());
        return;
    }
}

void Vehicle::PopupPassengers() {
    // The hook runs while the seats are still filled, so an override can still reach the
    // passengers.
    OnPopupPassengers();
    const int type = static_cast<int>(_vhType);
    ForEachSeat([type](SeatInfo& seat) {
        if (ActionController* p = seat.passenger.get())
            if (Wexlo::AIAgent* agent = p->AIAgent()) agent->OnNotifyTakeOff(type);
        seat.passenger = nullptr;
    });
}

engine::Routine Vehicle::ReleaseInTurn(float firstWait) {
    if (firstWait > 0) co_await engine::WaitSeconds(firstWait);
    for (auto* side : {&LeftSeats, &RightSeats}) {
        for (size_t i = 0; i < side->size(); ++i) {
            // The seat is looked up by index after each wait, and the size is checked again, so no
            // reference to a seat is held across a suspension.
            SeatInfo& seat = (*side)[i];
            if (ActionController* p = seat.passenger.get()) {
                p->gameObject()->SetActive(true);
                if (Wexlo::AIAgent* agent = p->AIAgent()) agent->OnNotifyTakeOff(static_cast<int>(_vhType));
                if (UIAgent* bar = p->SelfUIAgent()) bar->SetPanelEnable(true);
                engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " drops " + p->gameObject()->name());
            }
            seat.passenger = nullptr;
            // Two left and three right seats take five waits, 1.5 s after firstWait, and the last
            // seat is released at 1.2 s.
            co_await engine::WaitSeconds(0.3f);
        }
    }
}

void Vehicle::LeaveAllPassengers() {
    ForEachSeat([](SeatInfo& seat) {
        if (ActionController* p = seat.passenger.get()) p->killSelf();
        seat.passenger = nullptr;
    });
}

void Vehicle::PlayPause() {
    if (::AniAgent* ani = AniAgent()) ani->Play("stop", 0);
}

void Vehicle::PlayMove() {
    if (VehicleController* owner = _owner.get()) owner->PlayMoveAudio();
    if (::AniAgent* ani = AniAgent()) ani->Play("move", 0);
}

// --- fire ---

void Vehicle::StartFire() {
    PVEWeaponManager* wm = _weaponManager.get();
    HWeapon* weapon = wm ? wm->MasterWeapon() : nullptr;
    // A wreck holds its fire: its gun part still turns to fire once the wreck stops moving.
    if (!weapon || !Target() || IsFiring || (_owner && _owner->IsDead())) return;
    // The target is set before firing starts. IsFiring takes the weapon's answer, so a refused
    // start can be tried again on a later call.
    weapon->SetTarget(Target()->gameObject());
    IsFiring = weapon->StartFire();
    if (IsFiring)
        engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " fires at " + Target()->gameObject()->name());
}

void Vehicle::StopFire() {
    PVEWeaponManager* wm = _weaponManager.get();
    if (!wm) return;
    // The flag is cleared even when there is no master weapon, so StartFire is not held back by a
    // burst that has no gun left.
    if (HWeapon* weapon = wm->MasterWeapon()) weapon->StopFire(false);
    IsFiring = false;
}

void Vehicle::SelectTarget(int /*priority*/) {
    // Without a vehicle weapon the current target is left as it was.
    auto* weapon = gameObject()->GetComponentInChildren<VehicleWeapon>();
    if (!weapon) return;
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Target(local);
    weapon->NeedAim(true);
}

// --- life ---

void Vehicle::OnRetreatSuccess() {
    // The event data lives on the stack, so the pointer is good only during the call.
    TaskEventData e;
    e.victim = _owner.get();
    TaskManager::Instance().OnTargetEscape(&e);
}

void Vehicle::Update() { UpdateVehicle(); }

void Vehicle::UpdateVehicle() {
    const engine::Vector3 here = transform().position();
    // This is the distance moved in one step, not per second: from x = 10 to x = 10.2 gives 0.2. A
    // paused game gives zero.
    _velocity = engine::Time::timeScale() == 0 ? engine::Vector3(0, 0, 0) : here - _lastPosition;
    // Updated during a pause as well, so the first step after it does not report a jump.
    _lastPosition = here;
    for (auto& p : parts)
        if (VehiclePart* part = p.get()) part->UpdatePart();
    // This comes after the position was read and the parts were stepped, and overwrites any
    // movement the passengers made themselves. Seats lacking a passenger or a position object are
    // skipped.
    ForEachSeat([](SeatInfo& seat) {
        ActionController* p = seat.passenger.get();
        engine::SceneObject* obj = seat.seatPositionObject.get();
        if (!p || !obj) return;
        p->transform().setPosition(obj->transform().position());
        p->transform().setRotation(obj->transform().rotation());
    });
}

// --- truck ---

void Truck::Awake() {
    Vehicle::Awake();
    // Set after the base step; this is the value passengers receive when they are let out.
    _vhType = VehicleType::Truck;
}

void Truck::PlayMove() {
    if (::AniAgent* ani = AniAgent()) {
        // PlayPause pauses the animation instead of playing a stop clip, so moving again has to
        // resume it first. Unlike the base version, this does not restart the owner's move sound.
        ani->Resume();
        ani->Play("move", 0);
    }
}

void Truck::PlayPause() {
    if (::AniAgent* ani = AniAgent()) ani->Pause();
}

void Truck::PlayShakeCar() {
    if (::AniAgent* ani = AniAgent()) ani->Play("shake", 0);
}
