/*
 * Fills one gift cell from its row and flag, and reports taps on the cell over the event bus. Init
 * keeps the row pointer and the flag, and OnClick sends those two, so a tap carries whatever the
 * last Init call stored.
 */
#include "progression/signin/SignRewardItem0.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_SignRewardItem0 =
    engine::ComponentRegistry::Register<SignRewardItem0>("SignRewardItem0");
}

SignRewardItem0::SignRewardItem0() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void SignRewardItem0::Init(const Wexlo::SignAccAward* row, int dayCount, int flag) {
    _award = row;
    _flag = flag;
    _id = row ? row->id : 0;
    // Switched off up front because only the flag 1 branch turns it on again; a cell filled a
    // second time would otherwise keep animating.
    if (_imgAni) _imgAni->SetActive(false);
    if (_day) _day->setText(Assert::Format(Wexlo::Localization::GetText("shop031"), {std::to_string(dayCount)}));
    engine::Transform* parent = _signFlag ? _signFlag->transform().parent() : nullptr;
    engine::SceneObject* taken = parent ? parent->gameObject() : nullptr;
    if (flag == 1) {
        if (taken) taken->SetActive(false);
        if (_backGround) _backGround->setOverrideSprite(Wexlo::ResUtil::LoadSpriteWithPath(_highLight));
        if (_imgAni) _imgAni->SetActive(true);
        return;
    }
    // For 0 and 2 the parent is shown, and the mark inside it only for 2.
    if (taken) taken->SetActive(true);
    if (_signFlag) _signFlag->SetActive(flag == 2);
    // Clears the override an earlier flag 1 call may have left.
    if (_backGround) _backGround->setOverrideSprite(nullptr);
}

void SignRewardItem0::OnClick() {
    EventDispatcher::SendEvent("UI_Total_sign", Options{std::any(_award), std::any(_flag)});
}

void SignRewardItem0::Serialize(engine::Fields& fields) {
    fields.Ref("_reawrdTime", _reawrdTime);
    fields.Ref("_day", _day);
    fields.Ref("_signFlag", _signFlag);
    fields.Ref("_backGround", _backGround);
    fields.Ref("_signButton", _signButton);
    fields.Asset("_highLight", _highLight);
    fields.Ref("_imgAni", _imgAni);
}
