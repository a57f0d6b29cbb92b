/*
 * Redraws the weapon panel each time it is enabled, from the player's newest unlocked normal stage
 * in chapter 1 and the weapon's table rows. ReafashUI swaps the claim button's material, so it
 * relies on OnAwake having loaded the grey one. The buttons reach Buy and CloseClick through the
 * names registered in the constructor.
 */
#include "store/VipTaskObj.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/BuyFreeVip.h"

namespace {
const bool registered_VipTaskObj = engine::ComponentRegistry::Register<VipTaskObj>("VipTaskObj");
}  // namespace

VipTaskObj::VipTaskObj() {
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("CloseClick", [this] { CloseClick(); });
}

void VipTaskObj::OnAwake() {
    PopPageBase::OnAwake();
    if (!borwPath.empty()) borw = engine::Resources::Load<engine::Material>(borwPath);
}

void VipTaskObj::OnEnable() {
    ReafashUI();
}

void VipTaskObj::Start() {
    SDK::FalcrestSDKMgr::GetInstance().gaManager.VipGiftClick();
}

void VipTaskObj::ReafashUI() {
    const Wexlo::StageLevel* last =
        StageManager::Instance().GetLastUnLockedStageLevelOfChapter(1, ChapterType::Normal);
    const int stageNo = last ? last->stage_no : 0;
    // The newest unlocked stage itself does not count, only those before it: stage 4 gives 3,
    // stage 15 is capped at 10, and no stage gives -1, raised to 0.
    const int progress = std::clamp(stageNo - 1, 0, Steps);
    if (ProValue) {
        ProValue->setMaxValue(static_cast<float>(Steps));
        ProValue->setValue(static_cast<float>(progress));
    }
    if (SliderValueText) SliderValueText->setText(std::to_string(progress) + " / " + std::to_string(Steps));

    if (OverBtn) {
        // True from stage 11 on: 10 > 9 holds, while stage 10 gives 9 > 9. The button thus opens
        // just when the progress shows 10 / 10.
        const bool open = stageNo - 1 > Steps - 1;
        OverBtn->setInteractable(open);
        if (auto* image = OverBtn->gameObject()->GetComponent<engine::Image>()) {
            // The button's own material is kept once, before the first swap. Reading it again on a
            // later refresh could pick up the grey one and lose the original. The flag also covers
            // a button whose own material is null.
            if (!_materialKept) {
                _ownMaterial = image->material();
                _materialKept = true;
            }
            image->setMaterial(open ? _ownMaterial : borw);
        }
    }

    if (PowerValue) {
        const auto* weapon = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weapondata);
        PowerValue->setText(weapon ? std::to_string(weapon->fire) : "");
    }
    if (Yuanjia) {
        // Weapon goods carry the weapon's id, so the same number finds both rows; a missing row
        // blanks its text.
        const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weapondata);
        Yuanjia->setText(goods ? std::to_string(goods->price) : "");
    }
}

void VipTaskObj::Buy() {
    gameObject()->SetActive(false);
    EventDispatcher::SendEvent("WeaponDisplayPage_CloseFreeVipWeapon", Options{});
    BuyFreeVip::PopVipNotice();
}

void VipTaskObj::CloseClick() {
    Close();
}

void VipTaskObj::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Field("weapondata", weapondata);
    fields.Ref("ProValue", ProValue);
    fields.Ref("SliderValueText", SliderValueText);
    fields.Ref("OverBtn", OverBtn);
    // Only the path is bound here; OnAwake turns it into the material, so the fields must be read
    // before that.
    fields.Asset("borw", borwPath);
    fields.Ref("PowerValue", PowerValue);
    fields.Ref("Yuanjia", Yuanjia);
    fields.Ref("_WeaponIcon", _WeaponIcon);
    fields.Ref("Viptaskbtn", Viptaskbtn);
    fields.Ref("mTextVipBtn", mTextVipBtn);
}
