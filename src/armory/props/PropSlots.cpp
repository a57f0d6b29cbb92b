/*
 * Answers questions about battle props by reading the data records, the consumable cache and the
 * player's role afresh on each call, so a screen sees a slot or count change without telling this
 * class. It keeps no state itself; Request is the one method that asks for a change.
 */
#include "armory/props/PropSlots.h"

#include <algorithm>

#include "armory/StorageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"
#include "store/PriceType.h"

const Wexlo::PurchaseItem* PropSlots::Goods(int goodsId) {
    return goodsId == 0 ? nullptr : Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId);
}

std::optional<Wexlo::PurchaseItem> PropSlots::GoodsOption(const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const std::any& first = options->front();
    // The record is copied out in both cases, so the result does not depend on the options staying
    // alive. A null pointer counts as no goods.
    if (const auto* goods = std::any_cast<Wexlo::PurchaseItem>(&first)) return *goods;
    if (const auto* goods = std::any_cast<const Wexlo::PurchaseItem*>(&first); goods && *goods) return **goods;
    return std::nullopt;
}

std::shared_ptr<PropInfo> PropSlots::Held(int propId) {
    const auto* entry = StorageManager::Instance().consumableDict.Find(propId);
    return entry ? *entry : nullptr;
}

int PropSlots::HeldCount(int propId, int cap) {
    const auto held = Held(propId);
    const int count = held ? held->count : 0;
    // With 120 held, a cap of 99 gives 99 and a cap of 0 gives 120.
    return cap > 0 ? std::min(count, cap) : count;
}

std::string PropSlots::Name(int goodsId) {
    const Wexlo::PurchaseItem* goods = Goods(goodsId);
    return goods ? Wexlo::Localization::GetText(goods->name) : std::string();
}

int PropSlots::SlotProp(int slot) {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Without a role the slots read as empty, the same as an unknown slot number.
    if (!role) return 0;
    switch (slot) {
        case 1: return role->srvData.primarySkill;
        case 2: return role->srvData.secondarySkill;
        case 3: return role->srvData.tertiaryskill;
        default: return 0;
    }
}

int64_t PropSlots::Money(int priceType) {
    return UserRoleManager::Instance().GetMoneyWithType(static_cast<PriceType>(priceType));
}

void PropSlots::Request(const std::string& page, int propId, int slot, int count, const Done& done) {
    engine::Trace::Line("page", page + ": slot request {" + std::to_string(propId) + ", slot " + std::to_string(slot) +
                                    ", " + std::to_string(count) + "}");
    StorageManager::Instance().ReqItemSkillChange(
        propId, ServiceUtil::CurrentPlayerId(), slot, count, [done] {
            if (done) done();
        },
        [](int) {});
}
