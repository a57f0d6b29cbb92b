/*
 * Fills one medal cell from an options list. Refresh checks the whole input before changing
 * anything, then keeps a copy of the record and sets title, icon and "new" mark from it.
 */
#include "lobby/player/MedalHallItem.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "ui/widgets/Label.h"

namespace {
const bool registered_MedalHallItem = engine::ComponentRegistry::Register<MedalHallItem>("MedalHallItem");

// Accepts a record by value or by pointer to const; a pointer to non-const is another type to
// any_cast and gives null. A stored null pointer also comes back as null, which Refresh refuses.
const Wexlo::Achivement* AchievementOf(const std::any& value) {
    if (const auto* row = std::any_cast<Wexlo::Achivement>(&value)) return row;
    if (const auto* ptr = std::any_cast<const Wexlo::Achivement*>(&value)) return *ptr;
    return nullptr;
}
}  // namespace

void MedalHallItem::Refresh(const MaybeOptions& options) {
    if (!options || options->size() < 2) return;
    const int* playerId = std::any_cast<int>(&(*options)[0]);
    const Wexlo::Achivement* row = AchievementOf((*options)[1]);
    if (!playerId || !row) return;
    _playerId = *playerId;
    _data = *row;
    if (_lbName) {
        // The title is a text key: a label on the same object follows language changes.
        if (auto* label = _lbName->gameObject()->GetComponent<Label>())
            label->Key(_data.title);
        else
            _lbName->setText(Wexlo::Localization::GetText(_data.title));
    }
    if (_icon) _icon->setSprite(Wexlo::ResUtil::GetAchievementIcon(_data.icon));
    const auto& users = UserRoleManager::Instance();
    // The new-medal list belongs to the local player, so the id is tested first; another player's
    // medal is never marked, even if its id is in the list.
    const bool isNew = users.IsPlayerId(_playerId) && users.userRoleInfo->NewMedallArray().contains(_data.id);
    if (_imgNew) _imgNew->SetActive(isNew);
}

void MedalHallItem::Serialize(engine::Fields& f) {
    f.Ref("_lbName", _lbName);
    f.Ref("_icon", _icon);
    f.Ref("_imgNew", _imgNew);
}
