/*
 * Builds one entry of a reward list by copying a template, then fills in its icon and count. AddTo
 * makes the copy and hands the reward to Init, which stores it, finds the enclosing award page and
 * calls RefreshUI. The page has to be found before the redraw, because ShownAmount reads it to
 * decide whether gold is scaled.
 */
#include "progression/achievements/VipRewardsItemWidget.h"

#include "armory/StorageManager.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Templates.h"
#include "progression/achievements/AchievementsPopPage.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_VipRewardsItemWidget =
    engine::ComponentRegistry::Register<VipRewardsItemWidget>("VipRewardsItemWidget");
constexpr int kGold_VipRewardsItemWidget = 900001;
}  // namespace

VipRewardsItemWidget* VipRewardsItemWidget::AddTo(engine::SceneObject* item, engine::SceneObject* list, int id,
                                                  int revId, int num, bool isPopWeaponBuy) {
    if (!item || !list) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(item, list, false);
    copy->SetActive(true);
    auto* widget = copy->GetComponent<VipRewardsItemWidget>();
    if (widget) widget->Init(id, revId, num, isPopWeaponBuy);
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Getcoin, true, 1, false);
    return widget;
}

void VipRewardsItemWidget::Init(int id, int revId, int num, bool isPopWeaponBuy) {
    _id = id;
    _revId = revId;
    _num = num;
    Parent = nullptr;
    // The nearest AchievementsPopPage above the widget wins. Parent was reset first, so a widget
    // initialised again outside such a page doesn't keep the old one.
    for (engine::Transform* t = transform().parent(); t; t = t->parent())
        if (auto* page = t->gameObject()->GetComponent<AchievementsPopPage>()) {
            Parent = page;
            break;
        }
    _prop = StorageManager::Instance().GetProps(id);
    RefreshUI(isPopWeaponBuy);
}

int VipRewardsItemWidget::ShownAmount() const {
    // Four conditions must hold together; any other item, even in the same pop-up, shows _num
    // unchanged.
    if (_id == kGold_VipRewardsItemWidget && Parent && Parent->IsChapterMoney && Parent->_DailyData)
        return StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(_num));
    return _num;
}

void VipRewardsItemWidget::RefreshUI(bool isPopWeaponBuy) {
    if (_lbNum) _lbNum->setText(TopMenu::ConverInfo(TopMenu::ConvertInt(ShownAmount())));
    // The weapon record doubles as the weapon test: an id without one passes false to the icon
    // lookup and opens no pop-up.
    const Wexlo::WeaponInfo* weapon = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_id);
    if (_imgIcon) _imgIcon->setSprite(Wexlo::ResUtil::GetBigPropIconByProp(_prop, weapon != nullptr));
    // The option holds a pointer to a const WeaponInfo, and a receiver has to any_cast to exactly
    // that type.
    if (weapon && isPopWeaponBuy) PageManager::Instance().PopPage("WeaponBuySuc", Options{std::any(weapon)});
}

void VipRewardsItemWidget::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("_imgIcon", _imgIcon);
    fields.Ref("_lbNum", _lbNum);
}
