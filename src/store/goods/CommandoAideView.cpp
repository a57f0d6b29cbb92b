/*
 * Resolves a slot index to the aide id stored in the player's role and passes that id to the aide
 * panel. Init and a slot change both set the index and then call RefreshData, which keeps id and
 * panel in step.
 */
#include "store/goods/CommandoAideView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"

namespace {
const bool registered_CommandoAideView =
    engine::ComponentRegistry::Register<CommandoAideView>("CommandoAideView");
}  // namespace

void CommandoAideView::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    if (options && !options->empty())
        if (const int* index = std::any_cast<int>(&(*options)[0])) _slotIndex = *index;
    RefreshData();
}

void CommandoAideView::OnChangeSlotIndex(int index) {
    _slotIndex = index;
    RefreshData();
}

void CommandoAideView::RefreshData() {
    // Cleared first, so no early exit or bad index can leave the previous slot's aide behind.
    _id = 0;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    const auto& slots = role->srvData.slots;
    // With 4 slots, indexes 0 to 3 are read; 4 or -1 is logged, and the panel then receives id 0.
    if (_slotIndex >= 0 && static_cast<size_t>(_slotIndex) < slots.size())
        _id = slots[_slotIndex];
    else
        engine::Log::Error("CommandoAideView: no aide slot " + std::to_string(_slotIndex));
    if (aideInfoWidget) aideInfoWidget->Init(Options{std::any(_id)});
}

void CommandoAideView::Serialize(engine::Fields& fields) {
    fields.Ref("weaponWidget", weaponWidget);
    fields.Ref("aideInfoWidget", aideInfoWidget);
    fields.Ref("aideIcon", aideIcon);
    fields.Ref("skillIcon", skillIcon);
    fields.Ref("skillColorImg", skillColorImg);
    fields.Ref("skillName", skillName);
    fields.Ref("skillDesc", skillDesc);
    fields.Field("_slotIndex", _slotIndex);
    fields.Field("_id", _id);
}
