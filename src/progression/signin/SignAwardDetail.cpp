/*
 * Fills the gift detail from one accumulated-gift row. Refresh sets the take button from the flag,
 * looks the row up again by id, gathers its items into _awardList and builds one widget for each
 * from the template. Old widgets are destroyed on each refresh rather than reused.
 */
#include "progression/signin/SignAwardDetail.h"

#include <string>

#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Templates.h"

namespace {
const bool registered_SignAwardDetail =
    engine::ComponentRegistry::Register<SignAwardDetail>("SignAwardDetail");

// The n-th item of a gift row (1 to 5); none past the record's last item.
const int* ItemField(const Wexlo::SignAccAward& row, int n, int part) {
    // part selects the column: 0 the id, 1 the count, 2 the rev id. The pointers lead into row, so
    // they hold only as long as it does.
    const int* items[][3] = {{&row.item1_id, &row.item1_num, &row.item1_rev_id},
                             {&row.item2_id, &row.item2_num, &row.item2_rev_id},
                             {&row.item3_id, &row.item3_num, &row.item3_rev_id},
                             {&row.item4_id, &row.item4_num, &row.item4_rev_id},
                             {&row.item5_id, &row.item5_num, &row.item5_rev_id}};
    return n >= 1 && n <= 5 ? items[n - 1][part] : nullptr;
}
}  // namespace

SignAwardDetail::SignAwardDetail() {
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void SignAwardDetail::Refresh(const Wexlo::SignAccAward* row, int flag) {
    const bool ready = flag == 1;
    if (btnBlack) btnBlack->SetActive(!ready);
    if (_giftButton) _giftButton->setInteractable(ready);
    // Only the id of the passed row is used, so _awardItem never points into the caller's list. A
    // null row or unknown id leaves the award list empty and the old days text in place.
    _awardItem = row ? Wexlo::DAO<Wexlo::SignAccAward>::GetById(row->id) : nullptr;
    _awardList.clear();
    if (_awardItem) {
        if (_signTime)
            _signTime->setText(
                Assert::Format(Wexlo::Localization::GetText("sign007"), {std::to_string(_awardItem->days)}));
        for (int n = 1; n <= 10; ++n) {
            const int* id = ItemField(*_awardItem, n, 0);
            // Stops at the first empty slot: with items 1, 2 and 4 set and 3 zero, two awards are
            // listed. The null from n = 6 on ends the loop for a full row.
            if (!id || *id == 0) break;
            _awardList.push_back({*id, *ItemField(*_awardItem, n, 1), *ItemField(*_awardItem, n, 2)});
        }
    }
    // Clearing comes before the template check, so a missing template shows no awards instead of
    // the previous gift's.
    for (auto& widget : _awardWidgets)
        if (widget) engine::SceneObject::Destroy(widget->gameObject());
    _awardWidgets.clear();
    if (!awardWidget || !giftContent) return;
    for (const AwardData& award : _awardList) {
        engine::SceneObject* obj = engine::Instantiate(awardWidget.get(), giftContent.get(), false);
        obj->SetActive(true);
        auto* widget = obj->GetComponent<AwardWidget>();
        if (!widget) continue;
        widget->Init(Options{std::any(award)});
        _awardWidgets.emplace_back(widget);
    }
}

void SignAwardDetail::CloseBtnClicked() {
    engine::SceneObject::Destroy(gameObject());
}

void SignAwardDetail::OnClose() {
    // The widgets stay until the next Refresh replaces them.
    gameObject()->SetActive(false);
}

void SignAwardDetail::Serialize(engine::Fields& fields) {
    fields.Ref("giftContent", giftContent);
    fields.Ref("awardWidget", awardWidget);
    fields.Ref("_giftButton", _giftButton);
    fields.Ref("_signTime", _signTime);
    fields.Ref("btnBlack", btnBlack);
}
