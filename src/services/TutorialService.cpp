/*
 * Moves a tutorial's existing row on to a new phase and sends the change back as a sync update.
 * The request is checked first, then the row is looked up, and each outcome leaves through the
 * same reply helper.
 */
#include "services/TutorialService.h"

#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/rows/ProgressRows.h"
#include "services/ServiceErrorCode.h"

namespace {
const std::string kService_TutorialService = "TutorialService.RecordTutorial";
const std::string kTable = "player_Tutorial";
}  // namespace

TutorialService& TutorialService::Instance() {
    return FrameWork::KeptInstance<TutorialService>([] { return new TutorialService(); });
}

void TutorialService::RecordTutorial(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                     const ServiceFail&) {
    // Captures by reference, which holds because it is called only before RecordTutorial returns.
    auto reply = [&](const nlohmann::json& answer) {
        ServiceUtil::Reply(kService_TutorialService, request, answer, succ, true);
    };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto tutorialId = ServiceUtil::RequiredInt(request, "tutorial_id");
    const auto phaseId = ServiceUtil::RequiredInt(request, "tutorialphase_id");
    if (!pid || !tutorialId || !phaseId) return reply(ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter));
    // The row is found by tutorial id alone and serves only as proof that it exists; its values
    // are not read.
    auto row = Wexlo::DAO<T_PlayerTutorial>::GetInfoWithCondition(kTable, {std::string("tutorial_id"), *tutorialId});
    // The row is made when a tutorial starts; without it there is nothing to move on.
    if (!row) return reply(ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow));
    // The update is a fresh row given just the id and the new phase.
    T_PlayerTutorial updated;
    updated.InitWithAttributes({{"tutorial_id", *tutorialId}, {"tutorialphase_id", *phaseId}});
    reply({{"ec", ServiceErrorCode::Success},
           {"sync", {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(kTable, updated)})}}}});
}
