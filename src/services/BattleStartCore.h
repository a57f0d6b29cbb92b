#pragma once
// The one flow of every battle start service: check the request and the player, charge the
// energy, make sure the mode's result row exists and answer with both rows.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/ServiceUtil.h"

class BattleStartCore {
public:
    // Energy a start costs by its charge mode ("mode", 0 when absent).
    using Charge = std::function<int(int mode)>;
    // The sync entries of the mode's own rows, in order; they precede the player row.
    using ModeRows = std::function<nlohmann::json(int playerId, int stageId)>;

    // `operation` names the request in the trace ("StageStartService.stageStart"). With
    // `waitView` the wait indicator opens first and closes again on an error (on success the
    // scene change closes it). A null `charge` is the advert variant: nothing is taken.
    static void Run(const std::string& operation, bool waitView, const Charge& charge, const ModeRows& rows,
                    const ServiceRequest& request, const ServiceSuccess& succ);

    // The energy the last start took (0 for a free or advert start), forgotten as it is read: a
    // stage whose scene then fails to load gives it back.
    static int TakeLastCharge();

    // The stage that never costs energy: the first tutorial stage.
    static constexpr int FreeStageId = 100001;
};
