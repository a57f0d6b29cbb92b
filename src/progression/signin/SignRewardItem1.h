#pragma once
// One day of the monthly calendar: the day's item with its count, the VIP badge, the signed mark
// and today's animation. A tap shows the item's detail.
#include <string>

#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SignRewardItem1 : public engine::Behaviour {
public:
    SignRewardItem1();

    // flag: 1 not yet signed, 2 signed, 3 today's (animated). The badge shows "VIP<vipl>X<vipt>"
    // only when both are non-zero.
    void Init(int id, int itemid, int dayCount, int flag, int totalCount, int vipl, int vipt);
    // Sends "UI_Daily_sign" with [prop row, this transform].
    void OnClick();
    // Sends "UI_Daily_sign" with [prop row, this transform, 1]: the detail hides.
    void OnExit();

    void Serialize(engine::Fields& fields) override;

    int _id = 0;
    int _itemid = 0;
    const Wexlo::Props* _props = nullptr;  // none when the item has no "Props" row
    bool _isClick = false;
    engine::Ref<engine::SceneObject> _itemFlag;  // the fragment mark
    engine::Ref<engine::SceneObject> _signFlag;
    engine::Ref<engine::Image> _backGround;
    engine::Ref<engine::Button> _signButton;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Image> _giftIcon;
    engine::Ref<engine::Text> _vipAward;
    engine::Ref<engine::SceneObject> _vipRoot;
    engine::Ref<engine::SceneObject> _imgAni;

private:
    Options Sent() const;
};
