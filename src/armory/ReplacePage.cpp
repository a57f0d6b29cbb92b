/*
 * Puts one battle item into a slot through StorageManager and shows the icons of the items the
 * role record holds now. Init reads the options and draws once. A slot button then sends a request
 * through PlaceInto, and its success callback draws again, so the icons follow the role data and
 * not the click itself.
 */
#include "armory/ReplacePage.h"

#include "armory/StorageManager.h"
#include "armory/WidgetOptions.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_ReplacePage = engine::ComponentRegistry::Register<ReplacePage>("ReplacePage");

// The big icon of the item in a slot; an empty slot (no "Props" row) shows no sprite.
std::shared_ptr<engine::Sprite> SlotIcon(int propId) {
    const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(propId);
    return props ? Wexlo::ResUtil::GetItemBigIconById(props->icon) : nullptr;
}
}  // namespace

ReplacePage::ReplacePage() {
    RegisterMethod("LeftBtnClick", [this] { LeftBtnClick(); });
    RegisterMethod("RightBtnClick", [this] { RightBtnClick(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void ReplacePage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Options that are left out read as 0, and with _type 0 neither RefreshUI nor PlaceInto does
    // anything.
    _id = armory::OptionOr(options, 0, 0);
    _type = armory::OptionOr(options, 1, 0);
    RefreshUI();
}

void ReplacePage::RefreshUI() {
    if (_type != 1) return;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    if (_leftBtnImage) _leftBtnImage->setSprite(SlotIcon(role->srvData.primarySkill));
    if (_rightBtnImage) _rightBtnImage->setSprite(SlotIcon(role->srvData.secondarySkill));
}

void ReplacePage::PlaceInto(int slot) {
    if (_type != 1) return;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // ReqItemSkillChange ignores this argument and sends ServiceUtil::CurrentPlayerId(), so the 0
    // used without a role never reaches the service.
    const int playerId = role ? role->srvData.id : 0;
    engine::Trace::Line("popup", "ReplacePage item " + std::to_string(_id) + " into slot " + std::to_string(slot));
    // The page may be gone when the reply comes, so the callback tests this reference before it
    // redraws.
    engine::Ref<ReplacePage> self(this);
    // A refused request changes nothing here: the data layer shows its error pop-up.
    StorageManager::Instance().ReqItemSkillChange(
        _id, playerId, slot, 1, [self] { if (self) self->RefreshUI(); }, nullptr);
}

void ReplacePage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_leftBtnImage", _leftBtnImage);
    fields.Ref("_rightBtnImage", _rightBtnImage);
}
