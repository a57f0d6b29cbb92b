#pragma once
// The quick top-up over another screen: the pop-up template "StorePageLS" shows the diamond packs.
// Its gold cells are made as well but never shown.
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "ui/navigation/PopPageBase.h"

class StorePopPage : public PopPageBase {
public:
    StorePopPage();

    // [tab]; 1 without one.
    void Init(const MaybeOptions& options) override;
    void Show(int tab);
    // Only hides a copy placed inside the lose page.
    void Close() override;

    // --- bus handlers ---
    MaybeOptions OnPlayJewel(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnPlayCoin(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnOpenPopPage(bool hasCallBack, const MaybeOptions& options);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<const Wexlo::Recharge*> _Recharge;  // by id, in table order
    engine::Ref<engine::SceneObject> COIN, Domin;
    engine::TemplatePtr _goldcell, _dimondcell;
};
