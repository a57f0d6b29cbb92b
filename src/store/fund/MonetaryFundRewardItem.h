#pragma once
// One day of a fund's reward list: its amount and day number, and a look for days to come, days
// past (collected or missed) and today.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/PackageMonetaryFund.h"

namespace fundview {
using FundType = Package::PackageMonetaryFund::MonetaryFundType;
// The fund's currency image and "X" + its daily amount.
void ShowDaily(const Package::PackageMonetaryFund& fund, FundType type, engine::Image* icon, engine::Text* num);
// Shows or hides a part a template may lack.
inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace fundview

class MonetaryFundRewardItem : public engine::Behaviour {
public:
    void RefreshRewardUI(fundview::FundType type, int index);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Num, Day;
    engine::Ref<engine::SceneObject> Grey, TodayImg, NotSign, Finished;

    Package::PackageMonetaryFund* fundPackage = nullptr;
    int DayIndex = 0;
    int TodayIndex = 0;
    bool isSigned = false;
};
