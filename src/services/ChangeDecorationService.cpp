/*
 * Parses a list of slot and decoration pairs, checks it against the player's decorations and
 * writes it into the player row. Parsing and checking finish before the first slot is set, so a
 * request is applied as a whole or refused as a whole.
 */
#include "services/ChangeDecorationService.h"

#include <vector>

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

ChangeDecorationService& ChangeDecorationService::Instance() {
    return FrameWork::KeptInstance<ChangeDecorationService>([] { return new ChangeDecorationService(); });
}

namespace {

// The pieces as (slot, decoration id); nothing when a piece is not "integer=integer" or a slot
// repeats, so a malformed request never reaches the splitter's programming-error checks.
std::optional<std::vector<std::pair<int, int>>> Pieces(const std::string& text) {
    // "1=12,2=0" gives (1, 12) and (2, 0). Empty parts are skipped, so a trailing comma does no
    // harm, while "1=5,1=6" is refused because it would leave open which id counts.
    std::vector<std::pair<int, int>> pieces;
    for (const auto& part : ToolUtil::Split(text, ',')) {
        if (part.empty()) continue;
        const auto halves = ToolUtil::Split(part, '=');
        if (halves.size() != 2) return std::nullopt;
        // Wrapping each half as a one-key request applies the same integer rules as for the other
        // parameters.
        const auto slot = ServiceUtil::RequiredInt({{"v", halves[0]}}, "v");
        const auto id = ServiceUtil::RequiredInt({{"v", halves[1]}}, "v");
        if (!slot || !id) return std::nullopt;
        for (const auto& [s, _] : pieces)
            if (s == *slot) return std::nullopt;
        pieces.emplace_back(*slot, *id);
    }
    return pieces;
}

}  // namespace

void ChangeDecorationService::changeDecoration(const ServiceRequest& request, const ServiceSuccess& succ,
                                               const ServiceFail&, const ServiceFail&) {
    const std::string name = "ChangeDecorationService.changeDecoration";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!ServiceUtil::Present(request, "id") || !pid) return error(ServiceErrorCode::BadParameter);
    // at() throws on a missing key, so the presence check above has to stay in front of it.
    const auto pieces = Pieces(request.at("id"));
    if (!pieces) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    for (const auto& [slot, id] : *pieces) {
        // 0 stands for an empty slot and has no decoration row to look for.
        if (id == 0) continue;
        if (!Wexlo::DAO<T_PlayerDecoration>::GetInfoWithCondition(
                Constant::tbl_player_decoration, {std::string("player_id"), *pid, std::string("prop_id"), id}))
            return error(ServiceErrorCode::DecorationNotOwned);
    }
    // A separate loop from the ownership check: merged into one, a later unowned piece would be
    // found after earlier slots were already changed. A slot other than 1, 2 or 3 sets nothing.
    for (const auto& [slot, id] : *pieces) {
        if (slot == 1) player->Skin(id);
        if (slot == 2) player->Hat(id);
        if (slot == 3) player->Mask(id);
    }
    nlohmann::json update = nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player, *player)});
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", update}}}}, succ);
}
