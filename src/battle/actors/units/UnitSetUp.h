#pragma once
// Set-up steps the tree-driven unit kinds share: the gun the level draws for them and their ways
// off a vehicle.
namespace Wexlo {
class AIBehaviorAgent;
}
class ActorData;
class PVEWeaponManager;

namespace units {

// The gun the level draws for the first bot-weapon type of `data` (none for type 0). The bot
// parameters reach the master weapon when the load completes, which may be frames later.
void CreateBotGun(PVEWeaponManager& weapons, const ActorData& data);
// The weapon id of that draw; 0 for none.
int DrawBotGun(const ActorData& data);
// That gun as a given weapon id.
void CreateBotGun(PVEWeaponManager& weapons, const ActorData& data, int weaponId);

// Jump (truck), slide (helicopter) or walk (elevator) off a vehicle; other kinds do nothing. After
// the jump "OnTakeOffFinish" is invoked by name 2 s later.
void PlayTakeOff(Wexlo::AIBehaviorAgent& agent, int vehicleType);
void SetRootMotion(Wexlo::AIBehaviorAgent& agent, bool on);

}  // namespace units
