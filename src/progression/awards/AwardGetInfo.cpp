/*
 * Turns one sign-in award row into filled award slots and holds back a button for a moment. Init
 * flattens the row into AwardList, and RefreshUI reads the same layout back slot by slot. Awake
 * and Update together run the button's delay, and the click methods act on the sign-in pop-ups
 * that Awake found.
 */
#include "progression/awards/AwardGetInfo.h"

#include "common/StaticVoidCtrl.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_AwardGetInfo = engine::ComponentRegistry::Register<AwardGetInfo>("AwardGetInfo");

constexpr int kGold_AwardGetInfo = 900001;
}  // namespace

void AwardGetInfo::Awake() {
    PopPageBase::Awake();
    // Both pop-ups are looked up once, here. Either may be absent, so each use checks its own
    // reference.
    sign7Page = engine::SceneObject::Find("Sign7PopPage");
    nationalDaySignPage = engine::SceneObject::Find("NationalDaySign7PopPage");
    if (Image_bla) Image_bla->setInteractable(false);
    RegisterMethod("OnClickCancel", [this] { OnClickCancel(); });
    RegisterMethod("OnClickClose7", [this] { OnClickClose7(); });
    RegisterMethod("OnClickCloseA7", [this] { OnClickCloseA7(); });
}

void AwardGetInfo::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (options && !options->empty()) {
        // any_cast matches exact types, so the value and the pointer to const are tried
        // separately; a pointer to a non-const row would match neither. With no match, _nsa keeps
        // its former content.
        if (const auto* row = std::any_cast<Wexlo::NewbieSignAward>(&options->front()))
            _nsa = *row;
        else if (const auto* ptr = std::any_cast<const Wexlo::NewbieSignAward*>(&options->front());
                 ptr && *ptr)
            _nsa = **ptr;
    }
    AwardList.clear();
    const int items[kSlots][3] = {{_nsa.item1_id, _nsa.item1_rev_id, _nsa.item1_num},
                                  {_nsa.item2_id, _nsa.item2_rev_id, _nsa.item2_num},
                                  {_nsa.item3_id, _nsa.item3_rev_id, _nsa.item3_num},
                                  {_nsa.item4_id, _nsa.item4_rev_id, _nsa.item4_num},
                                  {_nsa.item5_id, _nsa.item5_rev_id, _nsa.item5_num},
                                  {_nsa.item6_id, _nsa.item6_rev_id, _nsa.item6_num}};
    // Empty awards are pushed too, which keeps the positions fixed: six awards make 18 entries,
    // and the third starts at index 6.
    for (const auto& item : items) {
        AwardList.push_back(item[0]);
        AwardList.push_back(item[1]);
        AwardList.push_back(GetAwardNum(item[0], item[2]));
    }
    RefreshUI();
}

int AwardGetInfo::GetAwardNum(int id, int rawNum) {
    return id == kGold_AwardGetInfo ? StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(rawNum)) : rawNum;
}

void AwardGetInfo::RefreshUI() {
    for (size_t k = 0; k < alaiw.size(); ++k) {
        AllGameAwardItemWidgets* slot = alaiw[k].get();
        if (!slot) continue;
        const size_t at = 3 * k;
        // The whole triple must exist and the id must not be 0. The sixth slot reads entries 15 to
        // 17; a seventh would start at 18 and stay hidden.
        const bool shown = at + 2 < AwardList.size() && AwardList[at] != 0;
        slot->gameObject()->SetActive(shown);
        if (shown) slot->init(AwardList[at], AwardList[at + 1], AwardList[at + 2]);
    }
}

void AwardGetInfo::Update() {
    // Once the time is used up this returns early, so the button is enabled a single time. With
    // frames of 0.3 seconds that happens on the fourth, at about -0.2.
    if (time <= 0) return;
    time -= engine::Time::deltaTime();
    if (time <= 0 && Image_bla) Image_bla->setInteractable(true);
}

void AwardGetInfo::OnClickCancel() {
    if (sign7Page) EventDispatcher::SendEvent("Sign7PopPage_ClosePage", std::nullopt);
    if (nationalDaySignPage) EventDispatcher::SendEvent("NationalDaySign7PopPage_ClosePage", std::nullopt);
    Close();
}

void AwardGetInfo::OnClickClose7() {
    if (sign7Page) sign7Page->SetActive(false);
}

void AwardGetInfo::OnClickCloseA7() {
    if (nationalDaySignPage) nationalDaySignPage->SetActive(false);
}

void AwardGetInfo::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.RefList("alaiw", alaiw);
    fields.Ref("Image_bla", Image_bla);
}
