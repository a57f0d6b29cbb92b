#pragma once
// Puts the prop page's prop into slot 1 or slot 2: what each slot holds now, and one change an
// opening (the buttons stay off afterwards).
#include <memory>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class EquipPopPage : public PopPageBase {
public:
    // [goods record]
    void Init(const MaybeOptions& options) override;
    void Close() override;
    void ClickItem1() { ClickItem(1); }
    void ClickItem2() { ClickItem(2); }
    void RefreshUi();

    EquipPopPage();
    void Serialize(engine::Fields& f) override;

    Wexlo::PurchaseItem pi;  // the prop to put into a slot
    float Scale = 0.85f;     // resting scale of a slot marker
    float Speed = 0.2f;      // seconds of the marker's settle

    // --- set on the template ---
    engine::Ref<engine::Image> item1icon, item2icon;
    engine::Ref<engine::Text> item1num, item1Name, item2num, item2Name;
    std::shared_ptr<engine::Sprite> defute;  // an empty slot's picture
    std::vector<engine::Ref<engine::Button>> btn;
    engine::Ref<engine::SceneObject> Item1Pos, Item2Pos;

private:
    void ClickItem(int slot);
    void SettleMarker(int slot);
};
