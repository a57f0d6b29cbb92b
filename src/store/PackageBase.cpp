/*
 * Turns the save's two service replies into one yes-or-no callback for the packages.
 */
#include "store/PackageBase.h"

#include "progression/UserRoleManager.h"
#include "services/module_state.h"

namespace Package {

void PackageBase::UpdateSaveData(const PlayerModuleStatus& record, const ResultCallback& callback) {
    auto role = UserRoleManager::Instance().userRoleInfo;
    // Without a signed-in role the save still goes out, under player id 0.
    const int playerId = role ? role->srvData.id : 0;
    ServiceSuccess succ = [callback](const nlohmann::json&) {
        if (callback) callback(true);
    };
    ServiceFail fail = [callback](int) {
        if (callback) callback(false);
    };
    module_state::UpdateModule_State(playerId, &record, succ, fail);
}

}  // namespace Package
