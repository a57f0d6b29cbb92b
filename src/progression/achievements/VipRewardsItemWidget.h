#pragma once
// One award in a reward pop-up's list: the item's big icon and its count in the short form; a
// weapon also opens its weapon-got pop-up when asked. A daily task's gold in the award pop-up is
// shown scaled to the newest chapter.
#include "data/records/ItemRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementsPopPage;

class VipRewardsItemWidget : public engine::Behaviour {
public:
    // A shown copy of the entry template `item` under `list`, initialised with the reward, and the
    // coin sound; none without a template or a list.
    static VipRewardsItemWidget* AddTo(engine::SceneObject* item, engine::SceneObject* list, int id, int revId,
                                       int num, bool isPopWeaponBuy);

    void Init(int id, int revId, int num, bool isPopWeaponBuy);
    void RefreshUI(bool isPopWeaponBuy);
    void Serialize(engine::Fields& fields) override;

    // The count as shown: a daily task's gold in an award pop-up with chapter money set is scaled.
    int ShownAmount() const;

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _lbNum;
    int _id = 0;     // prop id of the reward
    int _revId = 0;  // "PropsRev" id
    int _num = 0;    // amount
    const Wexlo::Props* _prop = nullptr;
    engine::Ref<AchievementsPopPage> Parent;  // the award pop-up holding the widget, or none
};
