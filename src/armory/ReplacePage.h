#pragma once
// The item replace pop-up: puts one battle item into the first or the second item slot, each slot
// button showing the item that sits there now. Opened with [prop id, type]; only type 1 acts.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/navigation/PopPageBase.h"

class ReplacePage : public PopPageBase {
public:
    ReplacePage();

    void Init(const MaybeOptions& options) override;
    void RefreshUI();
    void LeftBtnClick() { PlaceInto(1); }
    void RightBtnClick() { PlaceInto(2); }
    void OnClickClose() { Close(); }

    void Serialize(engine::Fields& fields) override;

    int _id = 0;    // prop id of the item to place
    int _type = 0;  // only type 1 is handled
    engine::Ref<engine::Image> _leftBtnImage, _rightBtnImage;

private:
    // Asks for the item in `slot`; the buttons redraw once it is there.
    void PlaceInto(int slot);
};
