#pragma once
// An award icon: the item's small icon, count and quality colour, with a detail panel (name, kind
// and description) shown while the icon is held down.
#include <string>

#include "data/records/ItemRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

class ItemIconController : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
public:
    // --- filling ---
    // An id without a "Props" row changes nothing.
    void Init(int id, int count);
    void Init(const Wexlo::Props& record, int count);

    // --- the detail panel follows the pointer ---
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // --- names (kept for templates; nothing here calls them) ---
    static std::string GetIconName(const Wexlo::Props& record);
    static std::string GetTypeName(const Wexlo::Props& record);

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> _bg, _icon, _fragment;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::SceneObject> _detail;
    engine::Ref<engine::Image> _detail_item_bg, _detail_item_icon;
    engine::Ref<engine::Text> _detail_name, _detail_type, _detail_desc;

private:
    void ShowDetail(bool on);
};
