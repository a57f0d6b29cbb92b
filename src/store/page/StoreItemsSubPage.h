#pragma once
// The store's items sub-page: inner tabs for weapons, aides, skins and consumables, each showing
// its own shelf scroll. The inner tab chosen travels back to the store page as its parameter.
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "store/page/StoreItemsScroll.h"
#include "ui/widgets/WidgetBase.h"

class StoreItemsSubPage : public WidgetBase {
public:
    enum class WidgetBtnTag { Weapon = 0, Aide = 1, Skin = 2, Consumable = 3 };

    StoreItemsSubPage();

    // [inner tab (a WidgetBtnTag or its number)], none for the first: every scroll is hidden and
    // the chosen one shows at the end of the frame.
    void Init(const MaybeOptions& options) override;
    // The inner tab buttons: the chosen tab again does nothing.
    void SubWidgetBtnClicked(int tag);

    int CurrentTag() const { return _curWidgetTag; }

    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<StoreItemsScroll>> itemsScrolls;  // by inner tab
    std::vector<engine::Ref<engine::Image>> subBtnImgs;       // the inner buttons, by inner tab
    // The first inner button has sprites of its own; the others share a pair.
    std::string firstBtnSpriteNormal, firstBtnSpriteLight, otherBtnSpriteNormal, otherBtnSpriteLight;

private:
    StoreItemsScroll* ScrollAt(int tag) const;
    void ShowScroll(int tag);
    void DrawButtons();

    int _preWidgetTag = -1;
    int _curWidgetTag = 0;
};
