#pragma once
// The brain of a vehicle: its seats and passengers, the wave and item that made it, its mounted gun
// and the gun's target, and the report of a vehicle that got away. It runs no tree and no state
// machine; weapons, way-point scripts and the stage treat it like any other agent.
#include <string>
#include <vector>

#include "battle/actors/bases/AIAgent.h"
#include "engine/core/Routine.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;
class AIPlayer;
class SpawnWaveConfig;
class TaskLevel;
class VehicleController;
class VehicleItem;
class VehiclePart;

// Handed to passengers when they leave, and compared by the vehicle objective.
enum class VehicleType { None = 0, Truck = 1, Hummar = 2, Helicopter = 3, Panzer = 4, Tank = 5, Elevator = 6 };
// AUTO fills the right side, as RIGHT does.
enum class SeatType { AUTO = 0, LEFT = 1, RIGHT = 2 };

class Vehicle : public Wexlo::AIAgent {
public:
    struct SeatInfo {
        engine::Ref<engine::SceneObject> seatPositionObject;  // a helicopter seat has a "rope" child
        engine::Ref<ActionController> passenger;
    };

    // --- passengers (virtual, in slot order) ---
    // Kills every passenger and empties the seats.
    virtual void LeaveAllPassengers();
    virtual void PopupPassengers();
    // Into the first free seat of the seat side; nothing when that side is full.
    virtual void LoadPassenger(ActionController* passenger);
    virtual void OnPopupPassengers() {}
    virtual void PlayPause();
    virtual void PlayMove();

    // The local player's character into the first free seat, then to that seat's cover.
    void LoadupPassenger(AIPlayer* player);
    // The larger side, not the sum.
    int MaxPassengerCount() const;

    // --- fire ---
    void StopFire() override;
    void StartFire() override;
    // The first vehicle weapon among the children aims at the local player; `priority` is not used.
    void SelectTarget(int priority);

    // --- life ---
    void OnBorn() override;
    void OnRetreatSuccess();
    // Velocity, parts and passengers carried to their seats; run every frame.
    void UpdateVehicle();

    // --- properties ---
    VehicleType VHType() const { return _vhType; }
    SpawnWaveConfig* MyWave() const { return _myWave; }
    void MyWave(SpawnWaveConfig* w) { _myWave = w; }
    TaskLevel* MyLevel() const { return _myLevel.get(); }
    void MyLevel(TaskLevel* l);
    VehicleItem* SpawnConfig() const { return _spawnConfig; }
    void SpawnConfig(VehicleItem* item) { _spawnConfig = item; }
    VehicleController* Owner() const { return _owner.get(); }
    void Owner(VehicleController* c);
    const engine::Vector3& velocity() const { return _velocity; }
    void velocity(const engine::Vector3& v) { _velocity = v; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    std::vector<SeatInfo> LeftSeats, RightSeats;
    SeatType SeatSide = SeatType::AUTO;
    std::vector<engine::Ref<VehiclePart>> parts;
    engine::Ref<engine::SceneObject> weaponPosition;  // where the mounted weapon sits

protected:
    std::vector<SeatInfo>& SeatsOfSide();
    // The seat of every passenger still aboard, left side first.
    template <class Fn>
    void ForEachSeat(Fn fn) {
        for (auto& s : LeftSeats) fn(s);
        for (auto& s : RightSeats) fn(s);
    }
    void EnableWeapon(HWeapon* weapon);
    // Helicopters and elevators: after `firstWait`, each seat in turn (left, then right) lets its
    // passenger out, shown with its panel on, and is emptied; 0.3 s a seat, empty seats included.
    engine::Routine ReleaseInTurn(float firstWait);

    VehicleType _vhType = VehicleType::None;
    SpawnWaveConfig* _myWave = nullptr;  // waves live as long as their level
    engine::Ref<TaskLevel> _myLevel;
    VehicleItem* _spawnConfig = nullptr;  // an item of _myWave, or of a spawn point
    engine::Ref<VehicleController> _owner;
    engine::Vector3 _velocity{0, 0, 0};  // displacement since the last update step
    engine::Vector3 _lastPosition{0, 0, 0};
};

// A truck drives and stops its own animation.
class Truck : public Vehicle {
public:
    void Awake() override;
    void PlayMove() override;
    void PlayPause() override;
    void PlayShakeCar();
};
